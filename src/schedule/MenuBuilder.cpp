#include "schedule/MenuBuilder.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Fills pMenu from the entries after a popup up to its matching end; returns
// the index after that end.
std::size_t FillPopup(QMenu& menu, const MenuResource& res, std::size_t i,
                      const MenuActionFactory& factory)
{
  while (i < res.nEntries) {
    const MenuDef& e = res.pEntries[i++];
    switch (e.kind) {
      case MENU_END:
        return i;
      case MENU_SEPARATOR:
        menu.addSeparator();
        break;
      case MENU_POPUP: {
        QMenu* pSub = menu.addMenu(MenuText(e));
        i = FillPopup(*pSub, res, i, factory);
        break;
      }
      case MENU_ITEM:
        if (QAction* pAction = factory(e.nId, MenuText(e)))
          menu.addAction(pAction);
        break;
    }
  }
  return i;
}

}  // namespace

void BuildMenuBar(QMenuBar& bar, const MenuResource& res, const MenuActionFactory& factory)
{
  std::size_t i = 0;
  while (i < res.nEntries) {
    const MenuDef& e = res.pEntries[i++];
    if (e.kind != MENU_POPUP)
      continue;
    QMenu* pMenu = bar.addMenu(MenuText(e));
    i = FillPopup(*pMenu, res, i, factory);
  }
}

bool BuildFirstSubmenu(QMenu& menu, const MenuResource& res, const MenuActionFactory& factory)
{
  if (res.nEntries == 0 || res.pEntries[0].kind != MENU_POPUP)
    return false;
  FillPopup(menu, res, 1, factory);
  return true;
}
