/*
 * Shows message boxes on top of QMessageBox, taking Windows-style type bits and giving back button
 * ids. Each message first becomes a MessageBoxCall; a hook, when set, gets that call and no box is
 * shown, for the blocking and the modeless kind alike. Other dialogs can go through RunModal,
 * which has a hook of its own. ScriptedMessageBoxes is the message hook while it lives: it records
 * the calls and answers them from a list.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include "Strings.h"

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

// Yes for boxes with a Yes button, OK for the rest, so an unscripted question counts as agreed to.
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

MessageBoxCall CallOf(const QString& strText, const QString& strCaption, unsigned nType)
{
  // An empty caption becomes the application title here, so a hook sees the title too.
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
                  pParent ? pParent : QApplication::activeWindow());
  // The second button is Cancel beside OK, but No in both kinds of Yes box.
  if ((nType & MB_DEFMASK) == MB_DEFBUTTON2) {
    const int nType2 = nType & MB_TYPEMASK;
    box.setDefaultButton(nType2 == MB_OKCANCEL ? QMessageBox::Cancel : QMessageBox::No);
  }
  switch (box.exec()) {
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

void ShowMessage(QWidget* pParent, const QString& strText, const QString& strCaption,
                 unsigned nType)
{
  MessageBoxCall call = CallOf(strText, strCaption, nType);
  call.bModeless = true;
  if (BoxHook()) {
    BoxHook()(call);
    return;
  }
  auto* pBox = new QMessageBox(IconOf(nType), call.strCaption, strText, ButtonsOf(nType), pParent);
  // Nobody waits for this box, so it deletes itself when closed and its answer goes nowhere.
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

int RunModal(QDialog& dlg)
{
  if (DialogHook())
    return DialogHook()(dlg);
  return dlg.exec();
}

void SetModalHook(ModalHook hook)
{
  DialogHook() = std::move(hook);
}

ScriptedMessageBoxes::ScriptedMessageBoxes()
{
  // The hook holds this object's address, so the destructor must take it out. With only IDNO in
  // the list, a first Yes/No box gets IDNO and a second one IDYES.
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
  // Leaves no hook at all, even if another was set before this object.
  SetMessageBoxHook({});
}

}  // namespace platform
