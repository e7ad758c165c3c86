/*
 * Edits a note's text unwrapped beside its complete mark, and drops the text's selection when the
 * edit gains the focus.
 */
#include "dialogs/CDlgNote.h"

#include <QEvent>
#include <QPlainTextEdit>

#include "DialogFindNote.h"

using namespace platform;

CDlgNote::CDlgNote(QWidget* pParent) : CDialog(g_dlgNote, pParent)
{
  if (auto* p = Item<QPlainTextEdit>(IDC_NOTE_TEXT)) {
    p->setLineWrapMode(QPlainTextEdit::NoWrap);
    p->installEventFilter(this);
  }
}

void CDlgNote::DoDataExchange(CDataExchange& dx)
{
  DDX_Text(dx, IDC_NOTE_TEXT, m_strNote);
  DDX_Check(dx, IDC_NOTE_COMPLETE, m_bNoteComplete);
}

bool CDlgNote::eventFilter(QObject* pWatched, QEvent* pEvent)
{
  // The base class filters first and its answer is returned unchanged, so clearing the selection
  // never decides whether the event goes on to the edit.
  const bool bHandled = CDialog::eventFilter(pWatched, pEvent);
  if (pEvent->type() == QEvent::FocusIn) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(pWatched)) {
      // Tabbing in must not leave the whole note selected, ready to be typed over.
      QTextCursor c = p->textCursor();
      c.clearSelection();
      p->setTextCursor(c);
      p->ensureCursorVisible();
    }
  }
  return bHandled;
}
