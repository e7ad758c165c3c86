// The list commands of menus, toolbar, context menu and tray menu, and
// printing.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextLayout>

#include "CommandIds.h"

#include <QCoreApplication>
#include "Menus.h"
#include "actions/CDlgAction.h"
#include "platform/AddressTable.h"
#include "clocksync/CClockSync.h"
#include "dialogs/CDlgFind.h"
#include "dialogs/CDlgNote.h"
#include "dialogs/COptionsPropSheet.h"
#include "editing/AlarmDialogMapping.h"
#include "editing/CCalendarWnd.h"
#include "editing/CCountDownDlg.h"
#include "editing/CModifyTimerDlg.h"
#include "editing/CNewAlarmDlg.h"
#include "model/AppServices.h"
#include "model/CAlarmRegValues.h"
#include "desktop/MessageBox.h"
#include "platform/Profile.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/COptionsTarget.h"
#include "schedule/CRingloxView.h"
#include "schedule/CScheduler.h"
#include "schedule/CViewFiring.h"
#include "schedule/CalendarSync.h"
#include "schedule/IViewFrame.h"
#include "schedule/TaskbarCommands.h"

namespace {
const QString kSettings = QStringLiteral("Settings");
// Made when shown, in the language installed by then.
QString DeleteCaption()
{
  return QCoreApplication::translate("CViewCommands", "Delete Alarm");
}

// Dialog values that cannot be placed in time (a date before 1900) leave the
// item as it was.
template <class F>
bool TryTime(F f)
{
  // Only CTimeError is caught here; any other exception passes through to the caller. The result
  // tells the caller whether f ran to its end, which OnModify uses to decide on saving.
  try {
    f();
    return true;
  } catch (const CTimeError&) {
    platform::MessageBox(nullptr,
                         QCoreApplication::translate("CViewCommands", "Unable to scheudle alarm!"),
                         QCoreApplication::translate("CViewCommands", "Error!"),
                         platform::MB_OK | platform::MB_ICONSTOP);
    return false;
  }
}
}  // namespace

// When a list command may run.
enum class CRingloxView::CommandRule {
  Always,
  CanModify,  // one item whose dialog can open
  Selection,  // at least one item selected
  One,        // exactly one item selected
  // The three timer rules also require exactly one selected item. A timer counts as stopped when
  // IsComplete() is true, so the first two never hold together.
  StoppedTimer,
  RunningTimer,
  Timer,
};

// Every list command: its id, what it does and when it may run. The menu,
// toolbar, context menu and tray menu all go through here.
struct CRingloxView::Command {
  unsigned nId;
  CommandRule rule;
  void (*run)(CRingloxView& view);
};

// The table is static, so the pointer returned stays valid. A new list command needs a row here:
// without one HandlesCommand refuses its id, and the menus cannot run it. The lookup is linear and
// gives null for an unknown id, which callers then try as a taskbar command.
const CRingloxView::Command* CRingloxView::FindCommand(unsigned nId)
{
  using R = CommandRule;
  static const Command kCommands[] = {
      {ID_NEW_ALARM, R::Always, [](CRingloxView& v) { v.OnNewAlarm(); }},
      {ID_NEW_COUNTDOWN, R::Always, [](CRingloxView& v) { v.OnNewCountdown(); }},
      {ID_NEW_TIMER, R::Always, [](CRingloxView& v) { v.OnNewTimer(); }},
      {ID_NEW_NOTE, R::Always, [](CRingloxView& v) { v.OnNewNote(); }},
      {ID_MODIFY, R::CanModify, [](CRingloxView& v) { v.OnModify(); }},
      {ID_DELETE, R::Selection, [](CRingloxView& v) { v.OnDelete(); }},
      {ID_EDIT_COPY, R::Selection, [](CRingloxView& v) { v.OnCopy(); }},
      {ID_EDIT_CUT, R::Selection,
       [](CRingloxView& v) {
         // Copying has to come first, because OnDelete empties the selection. OnDelete still asks,
         // so after a No the items stay and their text is on the clipboard.
         v.OnCopy();
         v.OnDelete();
       }},
      {ID_TEST, R::One,
       [](CRingloxView& v) {
         v.FireAlarm(v.SelectedItem(), false,
                     QCoreApplication::translate("CViewCommands", "TEST - Changes have no effect"));
       }},
      {ID_START_TIMER, R::StoppedTimer, [](CRingloxView& v) { v.OnStartTimer(); }},
      {ID_STOP_TIMER, R::RunningTimer, [](CRingloxView& v) { v.OnStopTimer(); }},
      {ID_RESET_TIMER, R::Timer, [](CRingloxView& v) { v.OnResetTimer(); }},
      {ID_MARK_COMPLETE, R::Selection, [](CRingloxView& v) { v.OnMark(true); }},
      {ID_NOT_COMPLETE, R::Selection, [](CRingloxView& v) { v.OnMark(false); }},
      {ID_EDIT_FIND, R::Always, [](CRingloxView& v) { v.OnFind(); }},
      {ID_FIND_NEXT, R::Always, [](CRingloxView& v) { v.OnFindNext(); }},
      {ID_VIEW_TODAY, R::Always, [](CRingloxView& v) { v.SetViewRange(ID_VIEW_TODAY); }},
      {ID_VIEW_THISWEEK, R::Always, [](CRingloxView& v) { v.SetViewRange(ID_VIEW_THISWEEK); }},
      {ID_VIEW_THISMONTH, R::Always, [](CRingloxView& v) { v.SetViewRange(ID_VIEW_THISMONTH); }},
      {ID_VIEW_THISYEAR, R::Always, [](CRingloxView& v) { v.SetViewRange(ID_VIEW_THISYEAR); }},
      {ID_VIEW_ALL, R::Always, [](CRingloxView& v) { v.SetViewRange(ID_VIEW_ALL); }},
      {ID_NOTES_ONLY, R::Always, [](CRingloxView& v) { v.OnNotesOnly(); }},
      {ID_ALWAYS_ON_TOP, R::Always, [](CRingloxView& v) { v.OnAlwaysOnTop(); }},
      {ID_DEFAULT_ACTION, R::Always, [](CRingloxView& v) { v.OnDefaultAction(); }},
      {ID_OPTIONS, R::Always, [](CRingloxView& v) { v.ShowOptions(0); }},
      {ID_SYNC_CLOCK, R::Always, [](CRingloxView& v) { v.OnSyncClock(); }},
      {ID_CALENDAR, R::Always, [](CRingloxView& v) { v.OnCalendar(); }},
      {ID_FILE_PRINT, R::Always, [](CRingloxView& v) { v.OnFilePrint(); }},
      {ID_FILE_PRINT_PREVIEW, R::Always, [](CRingloxView& v) { v.OnFilePrintPreview(); }},
      {ID_FILE_PRINT_SETUP, R::Always, [](CRingloxView& v) { v.OnFilePrintSetup(); }},
      {ID_IMPORT_ICALENDAR, R::Always, [](CRingloxView& v) { v.OnImportICalendar(); }},
      {ID_EXPORT_ICALENDAR, R::Always, [](CRingloxView& v) { v.OnExportICalendar(); }},
      {ID_SYNC_CALENDAR, R::Always, [](CRingloxView& v) { v.CalendarSync().SyncNow(true); }},
  };
  for (const Command& c : kCommands) {
    if (c.nId == nId)
      return &c;
  }
  return nullptr;
}

bool CRingloxView::HandlesCommand(unsigned nId) const
{
  // The taskbar commands of the clock's menu are a range, not table rows.
  return FindCommand(nId) != nullptr || TaskbarCodeOfCommand(nId) != 0;
}

// Besides telling whether a command may run now, this is the guard the handlers rely on:
// OnStartTimer, OnStopTimer and OnResetTimer use SelectedItem() without a null check because their
// rules let them run only with one timer selected.
bool CRingloxView::IsCommandEnabled(unsigned nId) const
{
  const Command* pCommand = FindCommand(nId);
  if (!pCommand) {
    const int nCode = TaskbarCodeOfCommand(nId);
    return nCode != 0 && TaskbarCommandUnavailableReason(nCode).isEmpty();
  }
  const QList<CAlarmInfo*>& selected = SelectedItems();
  // Null for an empty selection as well as for several items, so every rule built on pOne fails in
  // both cases.
  const CAlarmInfo* pOne = selected.size() == 1 ? selected.front() : nullptr;
  const bool bTimer = pOne && pOne->GetType() == TYPE_TIMER;
  switch (pCommand->rule) {
    case CommandRule::Always:
      return true;
    case CommandRule::CanModify:
      return CanModify();
    case CommandRule::Selection:
      return !selected.isEmpty();
    case CommandRule::One:
      return pOne != nullptr;
    case CommandRule::StoppedTimer:
      return bTimer && pOne->IsComplete();
    case CommandRule::RunningTimer:
      return bTimer && !pOne->IsComplete();
    case CommandRule::Timer:
      return bTimer;
  }
  return false;
}

// The result says whether the id belongs to this view, not whether anything ran: a known but
// disabled command returns true and does nothing. The order matters. Timers are brought up to date
// before the handler reads them, and the document is told of a change before commandStateChanged
// goes out.
bool CRingloxView::OnCommand(unsigned nId)
{
  if (!HandlesCommand(nId))
    return false;
  if (!IsCommandEnabled(nId))
    return true;
  // Commands read the items whole: the running timers at the last heartbeat.
  if (m_pDoc)
    m_pDoc->BringTimersUpToDate();
  if (const Command* pCommand = FindCommand(nId))
    pCommand->run(*this);
  else
    PostTaskbarCommand(TaskbarCodeOfCommand(nId));
  // A command may have changed an item in place: the next tick walks the list.
  if (m_pDoc)
    m_pDoc->NoteChanged();
  emit commandStateChanged();
  return true;
}

// The dialog opens on a sample item placed by the default countdown span and carrying the default
// actions. After OK a new item is made from the dialog, and adding it is the last step, so a time
// that cannot be placed leaves nothing behind in the list.
void CRingloxView::OnNewAlarm()
{
  CAlarmInfo item;
  item.AddSpan(m_pDoc->m_nDefCountdownAmt, m_pDoc->m_nDefCountdownUnits);
  item.m_actions = m_pDoc->m_actionsDefault;
  CNewAlarmDlg dlg(window());
  FillAlarmDialog(dlg, item);
  if (dlg.DoModal() != platform::IDOK)
    return;
  TryTime([&] {
    CAlarmInfo made = MakeAlarmFromDialog(dlg);
    ReadAlarmDialog(dlg, made);
    m_pDoc->AddAlarm(made);
  });
}

void CRingloxView::OnNewCountdown()
{
  CCountDownDlg dlg(window(), m_pDoc->m_nDefCountdownUnits);
  dlg.m_nAmount = static_cast<unsigned>(m_pDoc->m_nDefCountdownAmt);
  dlg.m_actions = m_pDoc->m_actionsDefault;
  dlg.m_strActionSummary = dlg.m_actions.GetSummary();
  if (dlg.DoModal() != platform::IDOK)
    return;
  CAlarmInfo item(dlg.m_strDescription, TYPE_COUNTDOWN);
  // A countdown reports a span it cannot place through the result of AddSpan, not by an exception,
  // so TryTime is not needed here. The item is added only when the span was accepted.
  if (item.AddSpan(static_cast<int>(dlg.m_nAmount), dlg.m_nUnits)) {
    item.m_actions = dlg.m_actions;
    m_pDoc->AddAlarm(item);
  } else {
    platform::MessageBox(window(),
                         QCoreApplication::translate("CViewCommands", "Unable to scheudle alarm!"),
                         QCoreApplication::translate("CViewCommands", "Error!"),
                         platform::MB_OK | platform::MB_ICONSTOP);
  }
}

void CRingloxView::OnNewTimer()
{
  CTimerDlg dlg(window());
  if (dlg.DoModal() != platform::IDOK)
    return;
  m_pDoc->AddAlarm(CAlarmInfo(dlg.m_strDescription, TYPE_TIMER));
  UpdateTimerButton();
}

void CRingloxView::OnNewNote()
{
  CDlgNote dlg(window());
  if (dlg.DoModal() != platform::IDOK)
    return;
  CAlarmInfo item(dlg.m_strNote, TYPE_NOTE);
  item.SetComplete(dlg.m_bNoteComplete != 0);
  m_pDoc->AddAlarm(item);
}

// Changes one item in place through its pointer, by a dialog that depends on its type. A call that
// arrives while the view is busy is dropped, so a second dialog cannot open over the first. Saving
// and refilling the list happen only after an accepted change.
void CRingloxView::OnModify()
{
  if (IsBusy())
    return;
  CAlarmInfo* pItem = SelectedItem();
  if (!pItem)
    return;
  bool bAccepted = false;
  {
    // Held while the dialog is open, which keeps the due check away from the item being edited.
    // The block ends before CheckDue, so the flag is released by then.
    const platform::CBusyScope busy(State().m_busy);
    if (pItem->GetType() == TYPE_TIMER) {
      CModifyTimerDlg dlg(window());
      dlg.m_dateStart = pItem->GetAlarmDate();
      dlg.m_timeStart = pItem->m_timeAlarm;
      dlg.m_dateEnd = pItem->GetOccurrenceDate();
      dlg.m_timeEnd = pItem->m_timeOccurrence;
      // The elapsed time is the end less the start: 10:00:00 to 10:05:30 shows five and a half
      // minutes. It is only shown; what goes back into the item are the two dates and times and
      // the description.
      dlg.m_strElapsed = AppServices().FormatDuration(pItem->m_timeOccurrence - pItem->m_timeAlarm);
      dlg.m_strDescription = pItem->GetDescription();
      if (dlg.DoModal() == platform::IDOK) {
        bAccepted = TryTime([&] {
          // The changes are made on a copy. If the start is accepted and the end then throws, the
          // item still has both of its old times.
          CAlarmInfo changed = *pItem;
          changed.SetAlarmTime(dlg.m_dateStart, dlg.m_timeStart);
          changed.SetOccurrenceTime(dlg.m_dateEnd, dlg.m_timeEnd);
          changed.SetDescription(dlg.m_strDescription);
          *pItem = changed;
        });
      }
    } else if (pItem->GetType() == TYPE_NOTE) {
      CDlgNote dlg(window());
      dlg.m_strNote = pItem->GetDescription();
      dlg.m_bNoteComplete = pItem->IsComplete();
      if (dlg.DoModal() == platform::IDOK) {
        pItem->SetDescription(dlg.m_strNote);
        pItem->SetComplete(dlg.m_bNoteComplete != 0);
        bAccepted = true;
      }
    } else {
      CNewAlarmDlg dlg(window());
      dlg.m_strCaption = QCoreApplication::translate("CViewCommands", "Modify");
      FillAlarmDialog(dlg, *pItem);
      if (dlg.DoModal() == platform::IDOK) {
        bAccepted = TryTime([&] {
          CAlarmInfo made = MakeAlarmFromDialog(dlg);
          // The whole record is replaced, so a complete alarm becomes active.
          *pItem = made;
          ReadAlarmDialog(dlg, *pItem);
        });
      }
    }
  }
  // Runs after a cancel too, since something may have come due while the dialog kept the check
  // off.
  CheckDue();
  if (bAccepted) {
    m_pDoc->SaveAlarms();
    FillList(nullptr, LIST_ALL_KINDS);
  }
}

// Asks once for the whole selection, then again for each reminder and recurring alarm. The outer
// braces release the busy flag before the closing CheckDue, and by then the batch has ended too.
void CRingloxView::OnDelete()
{
  {
    const platform::CBusyScope busy(State().m_busy);
    const int nCount = static_cast<int>(SelectedItems().size());
    const QString strAsk =
        nCount == 1 ? QCoreApplication::translate("CViewCommands",
                                                  "Are you sure you want to delete this item?")
                    : QCoreApplication::translate("CViewCommands",
                                                  "Are you sure you want to delete these %1 items?")
                          .arg(nCount);
    if (platform::MessageBox(window(), strAsk, DeleteCaption(),
                             platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES) {
      // One save for all the items removed or moved on.
      const CRingloxDoc::SaveBatch batch(*m_pDoc);
      // Each pass must either remove the item or deselect it, or the loop would meet the same item
      // again and never end. With a plain alarm, a recurring one answered No and a note selected,
      // the first is removed, the second deselected and the third removed, and the fourth look
      // finds nothing.
      while (CAlarmInfo* pItem = SelectedItem()) {
        switch (pItem->GetType()) {
          case TYPE_REMINDER: {
            const QString strText =
                QCoreApplication::translate(
                    "CViewCommands",
                    "Alarm set for %1 is a \"Remind me again\" alarm for a recurring alarm. "
                    "Deleting it removes ONLY this \"Remind me again\" alarm.  All recurring "
                    "alarms will continue to be scheduled.")
                    .arg(pItem->GetTimeDateText());
            if (platform::MessageBox(window(), strText, DeleteCaption(),
                                     platform::MB_OKCANCEL | platform::MB_ICONINFORMATION) ==
                platform::IDOK) {
              // Moved on as a dismissed reminder is.
              pItem->EndOccurrence(State().m_timeLastTick);
              // Removing saves the list itself.
              if (m_pDoc->m_bAutoDelete && pItem->IsComplete()) {
                // The break leaves the switch at once, so the deselection below is not asked for
                // an item already removed. A reminder that is not complete, or is kept because
                // automatic deletion is off, goes on to that deselection instead.
                m_pDoc->RemoveAlarm(pItem);
                break;
              }
              m_pDoc->SaveAlarms();
            }
            SetRowSelected(pItem, false);
            break;
          }
          case TYPE_RECURRING: {
            const QString strText =
                QCoreApplication::translate(
                    "CViewCommands",
                    "Alarm set for %1 is recurring.  Deleting it removes all of its "
                    "subsequent alarms.\n\nDelete this alarm?")
                    .arg(pItem->GetTimeDateText());
            if (platform::MessageBox(window(), strText, DeleteCaption(),
                                     platform::MB_YESNO | platform::MB_ICONWARNING) ==
                platform::IDYES)
              m_pDoc->RemoveAlarm(pItem);
            else
              SetRowSelected(pItem, false);
            break;
          }
          default:
            m_pDoc->RemoveAlarm(pItem);
            break;
        }
      }
    }
  }
  RedrawRows();
  CheckDue();
}

// Puts one line per selected item on the clipboard: the time text, two spaces, the description and
// a line end.
void CRingloxView::OnCopy()
{
  QClipboard* pClipboard = QGuiApplication::clipboard();
  if (!pClipboard) {
    platform::MessageBox(
        window(),
        QCoreApplication::translate(
            "CViewCommands",
            "Sorry, unable to copy this alarm to the Clipboard. I can't get it open."),
        QCoreApplication::translate("CViewCommands", "Error"),
        platform::MB_OK | platform::MB_ICONWARNING);
    return;
  }
  QString strText;
  for (const CAlarmInfo* pItem : SelectedItems())
    strText += pItem->GetTimeDateText() + QStringLiteral("  ") + pItem->GetDescription() +
               QStringLiteral("\r\n");
  pClipboard->setText(strText);
  // setText returns no result, so reading the text back is how a failed copy is noticed.
  if (pClipboard->text() != strText)
    platform::MessageBox(window(),
                         QCoreApplication::translate(
                             "CViewCommands", "Sorry, unable to copy this alarm to the Clipboard."),
                         QCoreApplication::translate("CViewCommands", "Error"),
                         platform::MB_OK | platform::MB_ICONWARNING);
}

// The toolbar button shows what the next click will do, so after a start it carries the Stop
// command and its image; OnStopTimer sets the reverse.
void CRingloxView::OnStartTimer()
{
  CAlarmInfo* pItem = SelectedItem();
  pItem->StartTimer(CTime::GetCurrentTime());
  m_pDoc->SaveAlarms();
  RedrawRows();
  if (m_pFrame)
    m_pFrame->SetTimerButton(ID_STOP_TIMER, kStopTimerImage);
}

void CRingloxView::OnStopTimer()
{
  CAlarmInfo* pItem = SelectedItem();
  // The elapsed time stays as the last refresh showed it.
  pItem->StopTimer(CTime::GetCurrentTime());
  m_pDoc->SaveAlarms();
  RedrawRows();
  if (m_pFrame)
    m_pFrame->SetTimerButton(ID_START_TIMER, kStartTimerImage);
}

void CRingloxView::OnResetTimer()
{
  SelectedItem()->ResetTimer(CTime::GetCurrentTime());
  m_pDoc->SaveAlarms();
  FillList(nullptr, LIST_ALL_KINDS);
  // The reset timer is stopped: the toolbar offers Start, not a greyed Stop.
  UpdateTimerButton();
}

// Only notes take the mark; other selected items merely lose their selection. With an alarm, an
// open note and a completed note selected, OnMark(true) changes the open note alone and saves
// once. If no note differs from the wanted state, nothing is saved.
void CRingloxView::OnMark(bool bComplete)
{
  // Every selected row ends deselected: one change of the selection, not
  // one per row.
  bool bChanged = false;
  // The selection is cleared only after this loop, which still needs it to find the notes.
  for (CAlarmInfo* pItem : SelectedItems()) {
    if (pItem->GetType() == TYPE_NOTE && pItem->IsComplete() != bComplete) {
      pItem->SetComplete(bComplete);
      bChanged = true;
    }
  }
  clearSelection();
  RedrawRows();
  // Saved once for all the notes, so that no later open can drop the marks.
  if (bChanged)
    m_pDoc->SaveAlarms();
}

// Puts the selection back on the row remembered before the search, then tells the user. Callers
// must take that row before they call FindText.
void CRingloxView::NotFound(int nRemembered)
{
  SelectRow(nRemembered);
  platform::MessageBox(
      window(), QCoreApplication::translate("CViewCommands", "'%1' not found.").arg(m_strFindText),
      QCoreApplication::translate("CViewCommands", "Not Found"));
}

void CRingloxView::OnFind()
{
  CDlgFind dlg(window());
  dlg.m_strFind = m_strFindText;
  dlg.m_bMatchCase = m_bFindMatchCase;
  dlg.m_bIncludeHidden = m_bFindHidden;
  if (dlg.DoModal() != platform::IDOK)
    return;
  m_strFindText = dlg.m_strFind;
  m_bFindMatchCase = dlg.m_bMatchCase != 0;
  m_bFindHidden = dlg.m_bIncludeHidden != 0;
  // The row is remembered only for NotFound. The search itself is given -1, whatever is selected,
  // whereas OnFindNext passes the selected row as its starting point.
  const int nRemembered = RowIndexOf(SelectedItem());
  if (!FindText(m_strFindText, m_bFindMatchCase, -1))
    NotFound(nRemembered);
}

void CRingloxView::OnFindNext()
{
  const int nRemembered = RowIndexOf(SelectedItem());
  if (!FindText(m_strFindText, m_bFindMatchCase, nRemembered))
    NotFound(nRemembered);
}

// The menu's check mark is the state that gets toggled. CheckCommand therefore has to follow each
// change, or the next click would work out the same value again.
void CRingloxView::OnNotesOnly()
{
  const bool bNew = !IsCommandChecked(ID_NOTES_ONLY);
  m_bNotesOnly = bNew;
  platform::WriteProfileInt(kSettings, QStringLiteral("NotesOnly"), bNew ? 1 : 0);
  CheckCommand(ID_NOTES_ONLY, bNew);
  FillList(nullptr, LIST_ALL_KINDS);
}

void CRingloxView::OnAlwaysOnTop()
{
  const bool bNew = !IsCommandChecked(ID_ALWAYS_ON_TOP);
  State().m_bAppOnTop = bNew;
  platform::WriteProfileInt(kSettings, QStringLiteral("AppOnTop"), bNew ? 1 : 0);
  ApplyOnTop(bNew);
}

void CRingloxView::OnDefaultAction()
{
  CDlgAction dlg(window());
  // The dialog works on a copy, so a cancel leaves the defaults alone. The new defaults are what
  // OnNewAlarm and OnNewCountdown offer next time; the items in the list are not touched here.
  CActions actions = m_pDoc->m_actionsDefault;
  dlg.SetActions(actions);
  if (dlg.DoModal() != platform::IDOK)
    return;
  dlg.GetActions(actions);
  m_pDoc->m_actionsDefault = actions;
  m_pDoc->SaveAlarms();
}

void CRingloxView::ShowOptions(int nPage)
{
  // The due check stays off while the sheet is open; the next tick runs it.
  const platform::CBusyScope busy(State().m_busy);
  COptionsTarget target(*this, m_pFrame);
  ::ShowOptions(target, this, nPage);
  OnDocumentChanged();
}

// Each pass reads the settings afresh. With no time server set the user may open the options, and
// the loop then looks again; it ends when a server is found, the user answers No, or a later check
// fails. A name of blanks only counts as none.
void CRingloxView::OnSyncClock()
{
  for (;;) {
    CAlarmRegValues values;
    LoadSettings(values);
    if (values.m_strTimeServer.trimmed().isEmpty()) {
      if (platform::MessageBox(
              window(),
              QCoreApplication::translate(
                  "CViewCommands", "No Time Server selected. Would you like to do this now?"),
              QCoreApplication::translate("CViewCommands", "Invalid Time Server"),
              platform::MB_YESNO | platform::MB_ICONWARNING) != platform::IDYES)
        return;
      ShowOptions(0);
      continue;
    }
    if (!platform::IsConnected()) {
      platform::MessageBox(window(), QCoreApplication::translate(
                                         "CViewCommands", "Unable to Sync Clock - not connected"));
      return;
    }
    if (!CClockSync::CheckTimeZone())
      return;
    // The exchange runs off the interface thread, so alarms ring and the
    // window answers while a server takes its time; its outcome is shown
    // when it comes. A second Sync Clock meanwhile starts nothing.
    static const char kSyncKey = 0;
    // Copied into the background task, which thus reads no settings and nothing of the view while
    // it waits for the server. The function it returns is the second half: it applies the reply
    // and refreshes the view.
    const QString strHost = values.m_strTimeServer;
    Firing().Actions().RunInBackground(&kSyncKey, [this, strHost]() -> std::function<void()> {
      const CClockSync::Reply reply = CClockSync().FetchTime(strHost);
      return [this, reply] {
        CClockSync::ApplyTime(reply);
        OnDocumentChanged();
      };
    });
    return;
  }
}

void CRingloxView::OnCalendar()
{
  CCalendarWnd calendar;
  calendar.ShowModal(window());
}

// Printing

QPrinter& CRingloxView::Printer()
{
  // Made on first use and then shared by print, preview and page setup, so choices made in one of
  // them hold for the others while the view lives.
  if (!m_pPrinter)
    m_pPrinter = std::make_unique<QPrinter>();
  return *m_pPrinter;
}

// Prints the document's whole list, whatever is selected or filtered in the view, and over several
// pages if need be. All distances come from the font as measured on the target device, so the
// layout follows the printer's resolution.
void CRingloxView::PrintPage(QPainter& painter) const
{
  const QFontMetrics fm(painter.font(), painter.device());
  const int x = 4 * fm.maxWidth();
  const int nLine = fm.height();
  const int yTop = 4 * nLine;
  // The same margins all round; a page too small for them still gets text.
  const int nWidth = std::max(painter.device()->width() - 2 * x, 8 * fm.maxWidth());
  // At least one line below the top margin, so the first line of a page fits even on a very low
  // one.
  const int yBottom = std::max(painter.device()->height() - yTop, yTop + nLine);
  // Null when the device has no pages; the text then simply runs on downwards.
  auto* pPages = dynamic_cast<QPagedPaintDevice*>(painter.device());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  int y = yTop;
  for (const auto& pItem : m_pDoc->GetAlarms()) {
    QString strText = pItem->IsComplete()
                          ? QCoreApplication::translate("CViewCommands", "*Occurred* ")
                          : QString();
    if (pItem->GetType() == TYPE_TIMER)
      // The print dialog may have stood open while the timers ran on.
      strText += AppServices().FormatDuration(m_pDoc->RunningElapsed(*pItem));
    else
      strText += pItem->GetTimeDateText();
    strText += QLatin1Char(' ') + pItem->GetDescription();
    // Splitting on the newline alone would otherwise leave a carriage return at the end of each
    // line.
    strText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Each line of the description on its own, wrapped within the page,
    // and the list goes on over as many pages as it needs.
    for (const QString& strParagraph : strText.split(QLatin1Char('\n'))) {
      QTextLayout layout(strParagraph, painter.font(), painter.device());
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(nWidth);
      layout.endLayout();
      for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // With the numbers above, 58 lines fit: the last starts at 915 and ends at 930, and the
        // next would end at 945, past 940. y goes back to the top only if newPage succeeded.
        if (y + nLine > yBottom && y > yTop && pPages && pPages->newPage())
          y = yTop;
        // draw adds the line's own position to the point it is given. Taking line.y() off makes y
        // alone decide the height, which is needed once a paragraph continues on a new page.
        line.draw(&painter, QPointF(x, y - line.y()));
        y += nLine;
      }
    }
  }
}

// If the printer cannot be opened, this returns without a message and nothing is printed.
void CRingloxView::PrintTo(QPrinter& printer) const
{
  QPainter painter;
  if (!painter.begin(&printer))
    return;
  PrintPage(painter);
  painter.end();
}

void CRingloxView::OnFilePrint()
{
  QPrintDialog dlg(&Printer(), window());
  if (platform::RunModal(dlg) == QDialog::Accepted)
    PrintTo(Printer());
}

void CRingloxView::OnFilePrintPreview()
{
  QPrintPreviewDialog dlg(&Printer(), window());
  // The preview can ask for its pages more than once, and each request draws the whole list again,
  // on the printer that the signal hands over.
  connect(&dlg, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* pPrinter) { PrintTo(*pPrinter); });
  platform::RunModal(dlg);
}

void CRingloxView::OnFilePrintSetup()
{
  QPageSetupDialog dlg(&Printer(), window());
  platform::RunModal(dlg);
}
