#pragma once
#include <QString>
#include <functional>

#include "Menus.h"

class QAction;
class QMenu;
class QMenuBar;

// Builds widgets from a menu resource. The callback makes (or finds) the
// action of one command for the menu being built; returning null leaves the
// item out.
using MenuActionFactory = std::function<QAction*(unsigned nId, const QString& strText)>;

// The resource's top-level popups become the bar's menus.
void BuildMenuBar(QMenuBar& bar, const MenuResource& res, const MenuActionFactory& factory);
// The resource's first submenu (as the context and clock menus are used)
// filled into pMenu; false when the resource has none.
bool BuildFirstSubmenu(QMenu& menu, const MenuResource& res, const MenuActionFactory& factory);
