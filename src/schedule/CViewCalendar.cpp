// The iCalendar commands of the list: export and import.
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "calendar/ICalendar.h"

#include <QCoreApplication>
#include "desktop/FileChooser.h"
#include "desktop/MessageBox.h"
#include "schedule/CRingloxDoc.h"
#include "schedule/CRingloxView.h"

namespace {

// Text and pattern alternate between single bars, and a double bar ends the list.
QString Filter()
{
  return QCoreApplication::translate("CViewCalendar",
                                     "iCalendar Files (*.ics)|*.ics|All Files (*.*)|*.*||");
}
// Made when shown, in the language installed by then.
QString ImportCaption()
{
  return QCoreApplication::translate("CViewCalendar", "Import from iCalendar");
}
// Made when shown, in the language installed by then.
QString ExportCaption()
{
  return QCoreApplication::translate("CViewCalendar", "Export to iCalendar");
}
// Far above any real calendar file; the reader holds the whole text.
constexpr qint64 kMaxCalendarFile = 64 * 1024 * 1024;

}  // namespace

// Judges by the name alone and never opens the file. Only what follows the last dot counts, in
// either case: "plan.v2.ICS" passes through its suffix "ICS", while a name without a dot has an
// empty suffix and fails.
bool CRingloxView::IsICalendarFile(const QString& strPath)
{
  const QString strSuffix = QFileInfo(strPath).suffix();
  return strSuffix.compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0 ||
         strSuffix.compare(QLatin1String("ical"), Qt::CaseInsensitive) == 0 ||
         strSuffix.compare(QLatin1String("ifb"), Qt::CaseInsensitive) == 0;
}

// Exports the selected items, or the whole list when nothing is selected. Nothing in the document
// changes until the file is on disk, so a cancelled or failed export leaves the items without new
// UIDs.
void CRingloxView::OnExportICalendar()
{
  QList<CAlarmInfo*> chosen = SelectedItems();
  if (chosen.isEmpty())
    for (const auto& pItem : m_pDoc->GetAlarms()) chosen << pItem.get();
  // The exporter gets const pointers; the list "chosen" keeps the writable ones, in the same
  // order, for storing the UIDs afterwards.
  std::vector<const CAlarmInfo*> items(chosen.begin(), chosen.end());
  const int nTimers = static_cast<int>(std::count_if(
      items.begin(), items.end(), [](const CAlarmInfo* p) { return p->GetType() == TYPE_TIMER; }));
  // One test covers both cases with nothing to write: an empty list gives 0 == 0, three timers
  // alone give 3 == 3. One alarm and two timers give 3 against 2 and go on.
  if (items.size() == static_cast<size_t>(nTimers)) {
    platform::MessageBox(
        this,
        nTimers ? QCoreApplication::translate("CViewCalendar",
                                              "Timers are not exported: iCalendar has no "
                                              "stopwatch. There is nothing else to export.")
                : QCoreApplication::translate("CViewCalendar", "There are no items to export."),
        ExportCaption(), platform::MB_OK | platform::MB_ICONINFORMATION);
    return;
  }

  platform::OpenFileRequest request;
  request.strTitle = nTimers ? ExportCaption() + QCoreApplication::translate(
                                                     "CViewCalendar", " (timers are not exported)")
                             : ExportCaption();
  request.strDefaultExt = QStringLiteral("ics");
  request.strFilter = Filter();
  request.bSave = true;
  const QString strPath = platform::GetSaveFileName(this, request);
  if (strPath.isEmpty())
    return;

  const CExportResult r = ExportICalendar(items);
  QSaveFile file(strPath);
  // QSaveFile puts its data in place only on commit, so a failed open, a short write or a failed
  // commit leaves an existing file of that name as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(r.data) != r.data.size() || !file.commit()) {
    platform::MessageBox(
        this,
        QCoreApplication::translate("CViewCalendar", "Unable to write the iCalendar file %1.")
            .arg(QFileInfo(strPath).fileName()),
        ExportCaption(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return;
  }
  // The items keep the UIDs they went out with, so importing the file
  // elsewhere and back updates them.
  bool bNewUids = false;
  // The UID list runs parallel to the exported items, so one index serves both. An item that
  // already has a UID keeps it, and an item whose entry came back empty stays without one.
  for (size_t i = 0; i < items.size(); ++i) {
    CAlarmInfo* pItem = chosen[static_cast<int>(i)];
    if (pItem->m_strUid.isEmpty() && !r.listUids[static_cast<int>(i)].isEmpty()) {
      pItem->m_strUid = r.listUids[static_cast<int>(i)];
      bNewUids = true;
    }
  }
  if (bNewUids)
    m_pDoc->SaveAlarms();

  QString strNote = QCoreApplication::translate("CViewCalendar", "%1 exported to %2.")
                        .arg(r.nExported)
                        .arg(QFileInfo(strPath).fileName());
  if (r.nTimers)
    strNote += QCoreApplication::translate("CViewCalendar",
                                           " %1 not exported: timers have no form in iCalendar.")
                   .arg(r.nTimers);
  if (!r.listApprox.isEmpty())
    strNote += QCoreApplication::translate("CViewCalendar",
                                           "\n\nWritten in the nearest form iCalendar has:\n") +
               r.listApprox.join(QLatin1Char('\n'));
  platform::MessageBox(this, strNote, ExportCaption(),
                       platform::MB_OK | (r.listApprox.isEmpty() ? platform::MB_ICONINFORMATION
                                                                 : platform::MB_ICONEXCLAMATION));
}

void CRingloxView::OnImportICalendar()
{
  platform::OpenFileRequest request;
  request.strTitle = ImportCaption();
  request.strDefaultExt = QStringLiteral("ics");
  request.strFilter = Filter();
  const QString strPath = platform::GetOpenFileName(this, request);
  if (!strPath.isEmpty())
    ImportICalendarFile(strPath);
}

// Returns true once the file has been read, even if it held nothing to merge; false comes after
// the user has seen the reason. A file of exactly the size limit is still read. When the reader is
// not reached, the failure shows only because r.bOk is still false in a fresh result.
bool CRingloxView::ImportICalendarFile(const QString& strPath)
{
  const QString strName = QFileInfo(strPath).fileName();
  QFile file(strPath);
  QString strError;
  CImportResult r;
  if (!file.open(QIODevice::ReadOnly)) {
    strError = file.errorString();
  } else if (file.size() > kMaxCalendarFile) {
    strError = QCoreApplication::translate("CViewCalendar", "The file is too large.");
  } else {
    r = ImportICalendar(file.readAll(), CTime::GetCurrentTime());
    strError = r.strError;
  }
  if (!r.bOk) {
    // Both texts go in with one arg call, so a "%2" inside the file name is not taken for the
    // place of the error.
    platform::MessageBox(
        this,
        QCoreApplication::translate("CViewCalendar", "Unable to read the iCalendar file %1.\n%2")
            .arg(strName, strError),
        ImportCaption(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return false;
  }
  // With no items the document is not touched, and the summary still tells what was skipped.
  const int nUpdated = r.items.empty() ? 0 : m_pDoc->MergeCalendarItems(r.items);
  const bool bClean = r.listSimplified.isEmpty() && r.listSkipped.isEmpty();
  platform::MessageBox(
      this, ImportSummary(r, nUpdated), ImportCaption(),
      platform::MB_OK | (bClean ? platform::MB_ICONINFORMATION : platform::MB_ICONEXCLAMATION));
  return true;
}
