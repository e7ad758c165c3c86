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

int MessageBox(QWidget* pParent, const QString& strText, const QString& strCaption, unsigned nType)
{
  MessageBoxCall call{strText, strCaption.isEmpty() ? LoadString(AFX_IDS_APP_TITLE) : strCaption,
                      nType};
  if (BoxHook())
    return BoxHook()(call);

  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (nType & MB_ICONMASK) {
    case MB_ICONSTOP:
      icon = QMessageBox::Critical;
      break;
    case MB_ICONQUESTION:
      icon = QMessageBox::Question;
      break;
    case MB_ICONEXCLAMATION:
      icon = QMessageBox::Warning;
      break;
    case MB_ICONINFORMATION:
      icon = QMessageBox::Information;
      break;
    default:
      break;
  }
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
      buttons = QMessageBox::Ok | QMessageBox::Cancel;
      break;
    case MB_YESNO:
      buttons = QMessageBox::Yes | QMessageBox::No;
      break;
    case MB_YESNOCANCEL:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
    default:
      break;
  }
  QMessageBox box(icon, call.strCaption, strText, buttons,
                  pParent ? pParent : QApplication::activeWindow());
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
  SetMessageBoxHook({});
}

}  // namespace platform
