/*
 * Shows message boxes and modal dialogs, and gives each dialog window its flags and its owner.
 * MessageBox and ShowMessage first offer the call to the box hook and build a QMessageBox only
 * without one; RunModal prepares the dialog and then lets the modal hook stand in for exec.
 * MakeDialogWindow is the common step for both kinds of window. The two hooks and the main owner
 * are shared by the whole process, and ScriptedMessageBoxes occupies the box hook for as long as
 * it lives.
 */
#include "desktop/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include "Strings.h"
#include "platform/ScreenStrut.h"

namespace platform {
namespace {
MessageBoxHook& BoxHook()
{
  static MessageBoxHook hook;
  return hook;
}

ModalHook& DialogHook()
{
  static ModalHook hook;
  return hook;
}

// A QPointer, so the main owner reads as null once that widget is destroyed.
QPointer<QWidget>& MainOwner()
{
  static QPointer<QWidget> p;
  return p;
}

// Some window managers minimise a dialog from their own menu or keys even
// without a minimise button, taking its owner along; a modal dialog that
// nobody can see blocks the program, so it comes straight back.
class CStayRestored : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override
  {
    auto* pWnd = qobject_cast<QWidget*>(pWatched);
    if (pWnd && pEvent->type() == QEvent::WindowStateChange && pWnd->isMinimized()) {
      QPointer<QWidget> guard(pWnd);
      // The restore waits for the event loop, so the state change has been fully handled by then.
      // The window may be gone or already restored when the timer fires, hence the second check.
      QTimer::singleShot(0, pWnd, [guard] {
        if (!guard || !guard->isMinimized())
          return;
        // Clears only the minimised bit, so a maximised window comes back maximised.
        guard->setWindowState(guard->windowState() & ~Qt::WindowMinimized);
        guard->show();
        guard->raise();
        guard->activateWindow();
      });
    }
    return false;
  }
};

// The affirmative answer for the type: IDYES for both yes/no forms, IDOK for the rest, OK/Cancel
// included.
int DefaultAnswer(unsigned nType)
{
  switch (nType & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
      return IDYES;
    default:
      return IDOK;
  }
}
}  // namespace

namespace {
QMessageBox::Icon IconOf(unsigned nType)
{
  switch (nType & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons ButtonsOf(unsigned nType)
{
  switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNO:
      return QMessageBox::Yes | QMessageBox::No;
    case MB_YESNOCANCEL:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default:
      return QMessageBox::Ok;
  }
}

// An empty caption becomes the application title here, so hooks see the same caption as the user
// would.
MessageBoxCall CallOf(const QString& strText, const QString& strCaption, unsigned nType)
{
  return MessageBoxCall{strText, strCaption.isEmpty() ? LoadString(AFX_IDS_APP_TITLE) : strCaption,
                        nType};
}
}  // namespace

int MessageBox(QWidget* pParent, const QString& strText, const QString& strCaption, unsigned nType)
{
  const MessageBoxCall call = CallOf(strText, strCaption, nType);
  if (BoxHook())
    return BoxHook()(call);

  const QMessageBox::StandardButtons buttons = ButtonsOf(nType);
  QMessageBox box(IconOf(nType), call.strCaption, strText, buttons,
                  pParent ? pParent : DialogOwner(nullptr));
  MakeDialogWindow(box);
  // The second button is Cancel in an OK/Cancel box and No in both yes/no forms.
  if ((nType & MB_DEFMASK) == MB_DEFBUTTON2) {
    const int nType2 = nType & MB_TYPEMASK;
    box.setDefaultButton(nType2 == MB_OKCANCEL ? QMessageBox::Cancel : QMessageBox::No);
  }
  const int nResult = box.exec();
  // Still shown: its loop was ended from outside (the program is stopping),
  // not answered, so nothing is decided on the user's behalf.
  if (box.isVisible())
    return IDCANCEL;
  // A result that matches no button falls to the most cautious answer offered: a Yes/No/Cancel box
  // gives IDCANCEL, a Yes/No box IDNO, a plain OK box IDOK.
  switch (nResult) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Cancel:
      return IDCANCEL;
    case QMessageBox::Ok:
      return IDOK;
    default:
      // Closed with Escape or the close box: the box's cancelling answer.
      return (buttons & QMessageBox::Cancel) ? IDCANCEL : (buttons & QMessageBox::No) ? IDNO : IDOK;
  }
}

// Returns at once and reports no answer; whatever the hook returns is dropped.
void ShowMessage(QWidget* pParent, const QString& strText, const QString& strCaption,
                 unsigned nType)
{
  MessageBoxCall call = CallOf(strText, strCaption, nType);
  call.bModeless = true;
  if (BoxHook()) {
    BoxHook()(call);
    return;
  }
  auto* pBox = new QMessageBox(IconOf(nType), call.strCaption, strText, ButtonsOf(nType),
                               pParent ? pParent : DialogOwner(nullptr));
  MakeDialogWindow(*pBox);
  // Nobody keeps the pointer, so the box deletes itself when it is closed.
  pBox->setAttribute(Qt::WA_DeleteOnClose);
  pBox->setWindowModality(Qt::NonModal);
  pBox->show();
}

int AfxMessageBox(const QString& strText, unsigned nType)
{
  return MessageBox(nullptr, strText, QString(), nType);
}

void SetMessageBoxHook(MessageBoxHook hook)
{
  BoxHook() = std::move(hook);
}

// Prefers the visible active window, so a box opened from a dialog belongs to that dialog, then
// falls back to the main owner. pDialog itself is passed over, as a window cannot be its own
// owner; the result may be null.
QWidget* DialogOwner(const QWidget* pDialog)
{
  QWidget* pActive = QApplication::activeWindow();
  if (pActive && pActive != pDialog && pActive->isVisible())
    return pActive;
  return MainOwner() && MainOwner() != pDialog ? MainOwner().data() : nullptr;
}

void SetMainDialogOwner(QWidget* pOwner)
{
  MainOwner() = pOwner;
}

void MakeDialogWindow(QWidget& wnd, Qt::WindowFlags extra)
{
  const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | extra;
  // Setting the flags hides a window that is already shown, so equal flags are left alone.
  if (wnd.windowFlags() != flags)
    wnd.setWindowFlags(flags);
  // The property marks the widget, so repeated calls install one filter only. The filter is a
  // child of the widget and goes with it.
  if (!wnd.property("ringloxStaysRestored").toBool()) {
    wnd.setProperty("ringloxStaysRestored", true);
    wnd.installEventFilter(new CStayRestored(&wnd));
  }
  QWidget* pOwner = wnd.parentWidget() ? wnd.parentWidget()->window() : DialogOwner(&wnd);
  if (!pOwner || !pOwner->isVisible())
    return;
  wnd.winId();  // the native window must exist to take its owner
  if (QWindow* pOwnerWindow = pOwner->windowHandle(); pOwnerWindow && wnd.windowHandle())
    wnd.windowHandle()->setTransientParent(pOwnerWindow);
}

// Raises the visible dialogs of pOwner, found either by widget parent or by transient parent,
// since MakeDialogWindow can give an owner to a dialog that has no parent.
void RaiseOwnedDialogs(QWidget* pOwner)
{
  if (!pOwner || !pOwner->windowHandle())
    return;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == pOwner || !w->isVisible() || w->windowType() != Qt::Dialog || !w->windowHandle())
      continue;
    const bool bOwned = (w->parentWidget() && w->parentWidget()->window() == pOwner) ||
                        w->windowHandle()->transientParent() == pOwner->windowHandle();
    if (!bOwned)
      continue;
    // Cleared and set again, so the tie to the owner is made anew and not merely assigned its
    // present value.
    w->windowHandle()->setTransientParent(nullptr);
    w->windowHandle()->setTransientParent(pOwner->windowHandle());
    RenewTransientOwner(w->windowHandle());
    w->raise();
  }
}

int RunModal(QDialog& dlg)
{
  // The flags are built from scratch, so the context help button has to be carried over by hand.
  // This runs before the hook, which therefore receives a dialog already prepared.
  MakeDialogWindow(dlg, dlg.windowFlags() & Qt::WindowContextHelpButtonHint);
  if (DialogHook())
    return DialogHook()(dlg);
  return dlg.exec();
}

void SetModalHook(ModalHook hook)
{
  DialogHook() = std::move(hook);
}

// Records each call, then answers from the front of the list. With the single answer IDNO, a first
// Yes/No box gets IDNO and a second gets IDYES from DefaultAnswer. Boxes from ShowMessage use up
// an answer too.
ScriptedMessageBoxes::ScriptedMessageBoxes()
{
  SetMessageBoxHook([this](const MessageBoxCall& call) {
    m_calls.push_back(call);
    if (m_answers.empty())
      return DefaultAnswer(call.nType);
    const int n = m_answers.front();
    m_answers.erase(m_answers.begin());
    return n;
  });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
  // The hook holds a pointer to this object, so it must not outlast it. Any hook set before the
  // object was made does not come back.
  SetMessageBoxHook({});
}

}  // namespace platform
