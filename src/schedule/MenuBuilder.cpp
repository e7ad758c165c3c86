/*
 * Turns a flat table of menu entries into nested Qt menus and gives entries with a shortcut in
 * their text an accessible interface of their own. Both public functions hand a popup's entries to
 * FillPopup, which calls itself for submenus and returns the index where its caller goes on. The
 * first call to FillPopup also installs the accessibility factory, so the screen reader support
 * comes with the first menu built.
 */
#include "schedule/MenuBuilder.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// An item whose text carries its shortcut after a tab ("Copy\tCtrl+C"):
// the reader hears the words as its name and the shortcut as its key
// binding, where Qt would read the whole text as the name.
class CAccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CAccessibleMenuItem(QWidget* pOwner, QAction* pAction) : m_pOwner(pOwner), m_pAction(pAction) {}

  // Both pointers are QPointers and turn null when the menu or the action is destroyed. text(),
  // role() and state() use m_pAction without a check, so they may be called only while this holds.
  bool isValid() const override { return m_pOwner && m_pAction; }
  QObject* object() const override { return m_pAction; }
  QWindow* window() const override
  {
    if (!m_pOwner)
      return nullptr;
    QWidget* w = m_pOwner->window();
    return w->windowHandle()
               ? w->windowHandle()
               : (w->nativeParentWidget() ? w->nativeParentWidget()->windowHandle() : nullptr);
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override
  {
    return QAccessible::queryAccessibleInterface(m_pOwner.data());
  }
  QAccessibleInterface* child(int nIndex) const override
  {
    // A submenu is the item's one possible child, so index 0 is the only one answered.
    return nIndex == 0 && m_pAction && m_pAction->menu()
               ? QAccessible::queryAccessibleInterface(m_pAction->menu())
               : nullptr;
  }
  int childCount() const override { return m_pAction && m_pAction->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* pChild) const override
  {
    // Comparing pointers works because Qt caches one interface per object and returns the same one
    // for each query.
    return pChild && pChild == child(0) ? 0 : -1;
  }
  QString text(QAccessible::Text t) const override
  {
    const QString strText = m_pAction->text();
    const qsizetype nTab = strText.indexOf(u'\t');
    switch (t) {
      case QAccessible::Name: {
        // Without a tab nTab is -1, and left(-1) gives the whole text. Doubled ampersands are
        // parked as \x01 while the mnemonic marks are removed: "Save && &Close\tCtrl+W" becomes
        // "Save & Close".
        QString str = strText.left(nTab);
        str.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        str.remove(u'&');
        str.replace(u'\x01', u'&');
        return str;
      }
      case QAccessible::Accelerator:
        return nTab < 0 ? QString() : strText.mid(nTab + 1);
      case QAccessible::Description:
        return m_pAction->statusTip();
      default:
        return QString();
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override
  {
    QRect rc;
    if (auto* pMenu = qobject_cast<QMenu*>(m_pOwner.data()))
      rc = pMenu->actionGeometry(m_pAction);
    else if (auto* pBar = qobject_cast<QMenuBar*>(m_pOwner.data()))
      rc = pBar->actionGeometry(m_pAction);
    // actionGeometry is relative to the menu, while accessibility wants screen coordinates. A null
    // rectangle is passed on unmapped, as mapping would give it a false position.
    return rc.isNull() ? rc : QRect(m_pOwner->mapToGlobal(rc.topLeft()), rc.size());
  }
  QAccessible::Role role() const override
  {
    return m_pAction->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override
  {
    QAccessible::State s;
    if (!m_pOwner || !m_pOwner->isVisible() || !m_pAction->isVisible())
      s.invisible = true;
    if (auto* pMenu = qobject_cast<QMenu*>(m_pOwner.data());
        pMenu && pMenu->activeAction() == m_pAction)
      s.focused = true;
    if (!m_pAction->isEnabled())
      s.disabled = true;
    s.checkable = m_pAction->isCheckable();
    s.checked = m_pAction->isChecked();
    s.hasPopup = m_pAction->menu() != nullptr;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override
  {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }
  QStringList actionNames() const override
  {
    if (!m_pAction->isEnabled())
      return {};
    // An item offers one action: opening its submenu if it has one, otherwise being pressed.
    // doAction accepts the same two names.
    return {m_pAction->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& strAction) override
  {
    if (!m_pAction->isEnabled())
      return;
    // Triggering runs the command as a click does. An item with a submenu is made the menu's
    // active action instead, which opens the submenu.
    if (strAction == pressAction())
      m_pAction->trigger();
    else if (auto* pMenu = qobject_cast<QMenu*>(m_pOwner.data());
             pMenu && strAction == showMenuAction())
      pMenu->setActiveAction(m_pAction);
  }
  QStringList keyBindingsForAction(const QString&) const override
  {
    const QString str = text(QAccessible::Accelerator);
    return str.isEmpty() ? QStringList() : QStringList{str};
  }

 private:
  QPointer<QWidget> m_pOwner;
  QPointer<QAction> m_pAction;
};

// Returning null lets Qt go on to its other factories, so actions without a tab keep the standard
// interface. An action in several menus is given the first as its owner. Qt takes over the
// returned object and deletes it.
QAccessibleInterface* MenuItemAccessible(const QString& strClass, QObject* pObject)
{
  auto* pAction = qobject_cast<QAction*>(pObject);
  if (strClass != QLatin1String("QAction") || !pAction || !pAction->text().contains(u'\t'))
    return nullptr;
  for (QObject* p : pAction->associatedObjects()) {
    if (auto* pMenu = qobject_cast<QMenu*>(p))
      return new CAccessibleMenuItem(pMenu, pAction);
  }
  return nullptr;
}

// Fills pMenu from the entries after a popup up to its matching end; returns
// the index after that end.
std::size_t FillPopup(QMenu& menu, const MenuResource& res, std::size_t i,
                      const MenuActionFactory& factory)
{
  // The static's initialiser runs once per process, so building more menus does not install the
  // factory again.
  static const bool bFactory = (QAccessible::installFactory(MenuItemAccessible), true);
  Q_UNUSED(bFactory);
  while (i < res.nEntries) {
    // The index moves on before the kind is looked at, so MENU_END returns the entry after itself.
    const MenuDef& e = res.pEntries[i++];
    switch (e.kind) {
      case MENU_END:
        return i;
      case MENU_SEPARATOR:
        menu.addSeparator();
        break;
      case MENU_POPUP: {
        QMenu* pSub = menu.addMenu(MenuText(e));
        // Continues behind the submenu's end. With popup, item, popup, item, end, end at 0 to 5,
        // the outer call starts at 1 and the inner at 3; the inner returns 5, where the outer
        // finds its own end and returns 6.
        i = FillPopup(*pSub, res, i, factory);
        break;
      }
      case MENU_ITEM:
        if (QAction* pAction = factory(e.nId, MenuText(e)))
          menu.addAction(pAction);
        break;
    }
  }
  // A table that runs out before its MENU_END closes the popup as well.
  return i;
}

}  // namespace

void BuildMenuBar(QMenuBar& bar, const MenuResource& res, const MenuActionFactory& factory)
{
  std::size_t i = 0;
  while (i < res.nEntries) {
    const MenuDef& e = res.pEntries[i++];
    // Only popups can stand on the bar; an item or separator between them is skipped.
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
  // Entry 0 is the popup itself, so filling starts at 1 and its title is not used. Entries after
  // its matching end are ignored.
  FillPopup(menu, res, 1, factory);
  return true;
}
