#pragma once
#include <QString>
#include <Qt>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

// Message boxes and modal dialogs go through one function each, so that tests
// can answer them and see what was asked.
namespace platform {

// Button sets, icons and answers as the program's texts name them.
enum : unsigned {
  MB_OK = 0x0000,
  MB_OKCANCEL = 0x0001,
  MB_YESNOCANCEL = 0x0003,
  MB_YESNO = 0x0004,
  MB_ICONSTOP = 0x0010,
  MB_ICONERROR = MB_ICONSTOP,
  MB_ICONQUESTION = 0x0020,
  MB_ICONEXCLAMATION = 0x0030,
  MB_ICONWARNING = MB_ICONEXCLAMATION,
  MB_ICONINFORMATION = 0x0040,
  MB_TYPEMASK = 0x000F,
  MB_ICONMASK = 0x00F0,
  MB_DEFBUTTON2 = 0x0100,  // the second button is the default
  MB_DEFMASK = 0x0F00,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct MessageBoxCall {
  QString strText;
  QString strCaption;
  unsigned nType = MB_OK;
  bool bModeless = false;  // ShowMessage: nobody waits for the answer
};

// Shows a message box and returns the button pressed. An empty caption means
// the application title.
int MessageBox(QWidget* pParent, const QString& strText, const QString& strCaption = QString(),
               unsigned nType = MB_OK);
// The same without a parent window (the active window is used).
int AfxMessageBox(const QString& strText, unsigned nType = MB_OK);

// The same box without a modal loop: it returns at once and the box stays
// until the user closes it, so nothing that runs meanwhile waits for it.
void ShowMessage(QWidget* pParent, const QString& strText, const QString& strCaption = QString(),
                 unsigned nType = MB_OK);

// While a hook is set it answers every box instead of the user. An empty
// function restores the real boxes.
using MessageBoxHook = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxHook(MessageBoxHook hook);

// Runs a dialog modally and returns its result (QDialog's exec). While a hook
// is set, the hook runs instead of exec: it may set fields, press buttons or
// call done() on the dialog and returns the result to report.
using ModalHook = std::function<int(QDialog&)>;
int RunModal(QDialog& dlg);

// Makes a window a dialog window to the window manager: a title and a close
// box but no minimise or maximise buttons, and transient for its owner (its
// parent's window, else the active window), so that it stays above the
// owner and out of the taskbar. A minimised modal dialog would leave its
// owner blocked with nothing on screen to answer. RunModal and the message
// boxes do this; windows shown without them call it before showing.
void MakeDialogWindow(QWidget& wnd, Qt::WindowFlags extra = {});
// The window a parentless dialog is owned by: the active window, else the
// program's main window (see SetMainDialogOwner).
QWidget* DialogOwner(const QWidget* pDialog);
void SetMainDialogOwner(QWidget* pOwner);
// Puts the shown dialog windows of pOwner back above it and renews their
// owner: a window manager may forget both when the owner's window is
// mapped anew (as a change of its stay-on-top flag does).
void RaiseOwnedDialogs(QWidget* pOwner);
void SetModalHook(ModalHook hook);

// Test helper: answers message boxes from a queue and records every call.
// Without queued answers a box is answered with its default button (OK/Yes).
class ScriptedMessageBoxes {
 public:
  ScriptedMessageBoxes();
  ~ScriptedMessageBoxes();
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

  void Answer(int nId) { m_answers.push_back(nId); }
  const std::vector<MessageBoxCall>& Calls() const { return m_calls; }

 private:
  std::vector<int> m_answers;
  std::vector<MessageBoxCall> m_calls;
};

}  // namespace platform
