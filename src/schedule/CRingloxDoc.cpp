#include "schedule/CRingloxDoc.h"
#include "platform/Prefetch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <system_error>

#include "calendar/CalendarIds.h"
#include "desktop/MessageBox.h"
#include "model/CArchive.h"
#include "model/CDateFormat.h"
#include "platform/DurableFile.h"
#include "platform/KeptThreads.h"
#include "platform/Profile.h"
#include "schedule/Logging.h"

namespace {

// Freeing 100,000 items takes tens of milliseconds; a worker does it for a
// long list (a short one costs less than a thread). The previous worker is
// waited for first, so at most one list is ever being freed.
void FreeAside(std::thread& worker, CAlarmList&& list)
{
  constexpr std::size_t kFreeAside = 4096;
  if (list.size() < kFreeAside) {
    list.clear();
    return;
  }
  if (worker.joinable())
    worker.join();
  try {
    worker = std::thread([old = std::move(list)]() mutable {
      // In pieces on the kept threads: one thread took 14 ms for 100,000
      // items, which the next open waited for.
      constexpr std::size_t kPieces = platform::kMaxKeptThreads;
      platform::RunOnKeptThreads(kPieces, [&old](std::size_t i) {
        const std::size_t nEnd = old.size() * (i + 1) / kPieces;
        for (std::size_t k = old.size() * i / kPieces; k < nEnd; ++k) old[k].reset();
      });
      old.clear();
    });
  } catch (const std::system_error&) {
    // No thread to be had: the list went with the failed start, freed here.
  }
}

}  // namespace

CRingloxDoc::CRingloxDoc()
    : m_nViewRange(platform::GetProfileInt(QStringLiteral("Settings"), QStringLiteral("ViewRange"),
                                           ID_VIEW_ALL))
{
}

CRingloxDoc::~CRingloxDoc()
{
  if (m_freeing.joinable())
    m_freeing.join();
}

QString CRingloxDoc::DefaultPathName()
{
  // The user's data directory: the program's own directory is not writable
  // in a normal install.
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return base + QStringLiteral("/Tarnwick/Ringlox Pro/Ringlox Pro.vuz");
}

void CRingloxDoc::UpdateAllViews()
{
  NoteChanged();
  if (m_pView != nullptr)
    m_pView->OnDocumentChanged();
}

CAlarmInfo* CRingloxDoc::AddAlarm(const CAlarmInfo& item)
{
  auto pNew = std::make_unique<CAlarmInfo>(item);
  CAlarmInfo* p = pNew.get();
  auto it = m_listAlarms.begin();
  while (it != m_listAlarms.end() && (*it)->m_timeAlarm < p->m_timeAlarm) ++it;
  m_listAlarms.insert(it, std::move(pNew));
  NoteChanged();
  ++m_nChangeCount;
  UpdateAllViews();
  SaveAlarms();
  if (m_pView != nullptr)
    m_pView->FillList(p, LIST_ALL_KINDS);
  return p;
}

void CRingloxDoc::RemoveAlarm(CAlarmInfo* pItem)
{
  auto it = m_listAlarms.begin();
  while (it != m_listAlarms.end() && it->get() != pItem) ++it;
  if (it == m_listAlarms.end())
    return;  // not ours: nothing to delete
  // One the calendar server has is deleted there with the next sync.
  NoteCalDavDeletion(m_calDav, *pItem);
  std::unique_ptr<CAlarmInfo> pOwned = std::move(*it);
  m_listAlarms.erase(it);
  NoteChanged();
  if (m_pView != nullptr)
    m_pView->DeleteRow(pItem);
  pOwned.reset();
  --m_nChangeCount;
  UpdateAllViews();
  SaveAlarms();
}

namespace {

constexpr std::size_t kScanAhead = 48;

bool CanRing(const CAlarmInfo& a)
{
  return !a.m_bComplete && a.m_nType != TYPE_TIMER && a.m_nType != TYPE_NOTE;
}

// A recurring alarm or reminder overdue at start-up: on to the first
// occurrence after now, or complete. Every step must move the time forward,
// so the loop ends whatever the rule's values are.
void CatchUp(CAlarmInfo& a, CTime now)
{
  bool bEndAhead = false;
  try {
    bEndAhead = a.m_dateEnd.IsAfter(now);
  } catch (const CTimeError&) {
    bEndAhead = false;  // an end date the calendar cannot place has passed
  }
  if (!bEndAhead) {
    a.SetType(TYPE_RECURRING);
    a.SetComplete(true);
    return;
  }
  // Minutes and hours, exact elapsed steps, jump close to now first, so that
  // a long absence does not cost one step per interval. Days keep the local
  // time of day, so they take their steps one by one (a few thousand for ten
  // years).
  const std::int64_t kUnit[] = {60, 3600};
  if (a.m_nRecurType >= RECUR_MINUTES && a.m_nRecurType <= RECUR_HOURS && a.m_nEvery > 0) {
    const std::int64_t nStep = a.m_nEvery * kUnit[a.m_nRecurType];
    std::int64_t nGap = 0;
    if (!__builtin_sub_overflow(now.GetTime(), a.m_timeOccurrence.GetTime(), &nGap) &&
        nGap > 2 * nStep)
      a.m_timeOccurrence = CTime(a.m_timeOccurrence.GetTime() + (nGap / nStep - 1) * nStep);
  }
  // Progress is judged on the occurrence: a reminder's delayed time may lie
  // after the next occurrence.
  constexpr int kMaxSteps = 1000000;
  for (int nSteps = 0;; ++nSteps) {
    const CTime before = a.m_timeOccurrence;
    bool bStepped = false;
    try {
      bStepped = a.ScheduleNext();
    } catch (const CTimeError&) {
      bStepped = false;
    }
    // Only after the first step: it reads a reminder's occurrence as it stands.
    a.SetType(TYPE_RECURRING);
    if (!bStepped || a.m_timeOccurrence <= before || nSteps >= kMaxSteps) {
      a.SetComplete(true);
      return;
    }
    if (!a.IsDue(now))
      break;
  }
  if (a.m_dateEnd.m_lJulian < a.GetAlarmDate().m_lJulian)
    a.SetComplete(true);
}

}  // namespace

CAlarmInfo* CRingloxDoc::UpdateTimersAndGetNextDue(CTime now)
{
  CAlarmInfo* pBest = nullptr;
  const std::size_t n = m_listAlarms.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kScanAhead < n)
      platform::PrefetchWrite(m_listAlarms[i + kScanAhead].get());
    CAlarmInfo* p = m_listAlarms[i].get();
    p->UpdateTimer(now);
    if (CanRing(*p) && (pBest == nullptr || p->m_timeAlarm < pBest->m_timeAlarm))
      pBest = p;
  }
  m_timeTimersAt = now;
  m_bTimersBehind = false;
  return pBest;
}

void CRingloxDoc::NoteTimersAt(CTime now)
{
  if (now < m_timeTimersAt) {
    BringTimersTo(now);
    return;
  }
  m_timeTimersAt = now;
  m_bTimersBehind = true;
}

void CRingloxDoc::BringTimersTo(CTime now)
{
  for (const auto& p : m_listAlarms) p->UpdateTimer(now);
  m_timeTimersAt = now;
  m_bTimersBehind = false;
}

void CRingloxDoc::BringTimersUpToDate()
{
  if (!m_bTimersBehind)
    return;
  m_bTimersBehind = false;
  for (const auto& p : m_listAlarms) {
    // A timer started since the moment was noted is ahead of it already.
    if (p->IsTimerRunning() && p->m_timeOccurrence < m_timeTimersAt)
      p->m_timeOccurrence = m_timeTimersAt;
  }
}

CTimeSpan CRingloxDoc::RunningElapsed(const CAlarmInfo& item) const
{
  if (item.IsTimerRunning() && m_bTimersBehind && item.m_timeOccurrence < m_timeTimersAt)
    return m_timeTimersAt - item.m_timeAlarm;
  return item.GetElapsed();
}

CAlarmInfo* CRingloxDoc::GetNextDue() const
{
  CAlarmInfo* pBest = nullptr;
  const std::size_t n = m_listAlarms.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Once a second over every item, which are far apart in memory: the
    // items ahead are asked for while this one is looked at.
    if (i + kScanAhead < n)
      platform::PrefetchRead(m_listAlarms[i + kScanAhead].get());
    CAlarmInfo* p = m_listAlarms[i].get();
    if (CanRing(*p) && (pBest == nullptr || p->m_timeAlarm < pBest->m_timeAlarm))
      pBest = p;
  }
  return pBest;
}

void CRingloxDoc::StepPastNow(CAlarmInfo& item, CTime now)
{
  CatchUp(item, now);
}

int CRingloxDoc::CountDue() const
{
  return CountDue(CTime::GetCurrentTime());
}

int CRingloxDoc::CountDue(CTime now) const
{
  int n = 0;
  for (const auto& p : m_listAlarms)
    if (CanRing(*p) && p->IsDue(now))
      ++n;
  return n;
}

void CRingloxDoc::SkipPastDue()
{
  SkipPastDue(CTime::GetCurrentTime());
}

void CRingloxDoc::SkipPastDue(CTime now)
{
  NoteChanged();
  bool bChanged = false;
  for (const auto& p : m_listAlarms) {
    if (!CanRing(*p) || !p->IsDue(now))
      continue;
    if (p->m_nType == TYPE_RECURRING || p->m_nType == TYPE_REMINDER)
      CatchUp(*p, now);
    else
      p->SetComplete(true);
    bChanged = true;
  }
  // One save for all changed items: the file ends the same, and a failing
  // disk shows its message once rather than once per item.
  if (bChanged)
    SaveAlarms();
}

bool CRingloxDoc::SaveAlarms()
{
  // Whatever is saved has changed, also when the save itself fails.
  NoteChanged();
  if (m_nSaveBatch > 0) {
    m_bSavePending = true;
    return true;
  }
  if (m_strPathName.isEmpty())
    m_strPathName = DefaultPathName();
  if (OnSaveDocument(m_strPathName))
    return true;
  platform::AfxMessageBox(QCoreApplication::translate("CRingloxDoc", "Unable to save data!"),
                          platform::MB_OK);
  return false;
}

CRingloxDoc::SaveBatch::SaveBatch(CRingloxDoc& doc) : m_doc(doc)
{
  ++m_doc.m_nSaveBatch;
}

CRingloxDoc::SaveBatch::~SaveBatch()
{
  if (--m_doc.m_nSaveBatch == 0 && m_doc.m_bSavePending) {
    m_doc.m_bSavePending = false;
    m_doc.SaveAlarms();
  }
}

bool CRingloxDoc::OnSaveDocument(const QString& strPath)
{
  QDir().mkpath(QFileInfo(strPath).absolutePath());
  // The room of the last save is written over: a long list saves after every
  // change, and fresh pages cost more than the bytes put in them.
  m_saveBuffer.resize(0);
  try {
    CArchive ar(&m_saveBuffer);
    Serialize(ar);
    ar.Flush();
  } catch (const CArchiveException& e) {
    qCWarning(lcSchedule).noquote() << "cannot save" << strPath << "-" << e.what();
    return false;
  }
  // The previous file stays until the new one is complete and on the disk.
  QString strError;
  if (!platform::WriteFileDurably(strPath, m_saveBuffer, &strError)) {
    qCWarning(lcSchedule).noquote() << "cannot save" << strPath << "-" << strError;
    return false;
  }
  if (!SaveCalendarIds(strPath, m_listAlarms, m_calDav, &strError)) {
    qCWarning(lcSchedule).noquote() << "cannot save the calendar ids beside" << strPath << "-"
                                    << strError;
    return false;
  }
  return true;
}

int CRingloxDoc::MergeCalendarItems(const std::vector<CImportedItem>& items)
{
  const int nUpdated = MergeImported(m_listAlarms, items, m_actionsDefault);
  NoteChanged();
  ++m_nChangeCount;
  UpdateAllViews();
  SaveAlarms();
  if (m_pView != nullptr)
    m_pView->FillList(nullptr, LIST_ALL_KINDS);
  return nUpdated;
}

std::vector<CAlarmInfo> CRingloxDoc::PrepareCalDavSync(const CCalDavAccount& account)
{
  NoteChanged();
  if (PrepareCalDavInput(m_listAlarms, m_calDav, account))
    SaveAlarms();
  std::vector<CAlarmInfo> copies;
  copies.reserve(m_listAlarms.size());
  for (const auto& p : m_listAlarms)
    if (p->GetType() != TYPE_TIMER)
      copies.push_back(*p);
  return copies;
}

CCalDavApplied CRingloxDoc::ApplyCalDavSync(const CCalDavSyncResult& result,
                                            const QString& strAccount)
{
  CCalDavApplied applied;
  {
    const SaveBatch batch(*this);
    applied = ApplyCalDavResult(m_listAlarms, m_calDav, strAccount, result, m_actionsDefault,
                                CTime::GetCurrentTime(), [this](CAlarmInfo* p) { RemoveAlarm(p); });
    NoteChanged();
    if (applied.bChanged) {
      ++m_nChangeCount;
      SaveAlarms();
    }
  }
  if (applied.bChanged) {
    UpdateAllViews();
    if (m_pView != nullptr)
      m_pView->FillList(nullptr, LIST_ALL_KINDS);
  }
  return applied;
}

void CRingloxDoc::ApplySettings(const CAlarmRegValues& values)
{
  m_bAutoDelete = values.m_bAutoDelete;
  m_bAutoMinimize = values.m_bAutoMinimize;
  m_bCycleSound = values.m_bCycleSound;
  m_nDefRemindAmt = values.m_nDefRemindAmt;
  m_nDefRemindUnits = values.m_nDefRemindUnits;
  m_nDefCountdownAmt = values.m_nDefCountdownAmt;
  m_nDefCountdownUnits = values.m_nDefCountdownUnits;
  m_nDateFormat = values.m_nDateFormat;
  m_nTimeFormat = values.m_nTimeFormat;
  // What the dialogs read must be what the list shows.
  CDateFormat::Instance().LoadForDateSetting(m_nDateFormat);
}

void CRingloxDoc::ReloadSettings()
{
  m_nChangeCount = 0;
  CAlarmRegValues values;
  LoadSettings(values);
  ApplySettings(values);
}

bool CRingloxDoc::OnNewDocument()
{
  DeleteContents();
  m_strPathName.clear();
  ReloadSettings();
  return true;
}

bool CRingloxDoc::OnOpenDocument(const QString& strPath)
{
  // The replaced list is freed once the new one is read: freed meanwhile,
  // it would contend with the reading for the allocator, and a list still
  // being freed is waited for so that the reading reuses its memory.
  if (m_freeing.joinable())
    m_freeing.join();
  CAlarmList old;
  old.swap(m_listAlarms);
  const auto freeOld = qScopeGuard([&] { FreeAside(m_freeing, std::move(old)); });
  DeleteContents();
  QFile file(strPath);
  const auto readFailed = [&] {
    qCWarning(lcSchedule).noquote() << "cannot read" << strPath << "-" << file.errorString();
    return false;
  };
  if (!file.open(QIODevice::ReadOnly))
    return readFailed();
  QByteArray data;
  if (!platform::ReadFileWhole(file, &data))
    return readFailed();
  CAlarmFileContents contents;
  contents.actionsDefault = m_actionsDefault;
  try {
    m_nFileVersion = LoadAlarmFileAnyVersion(data, m_nFileVersion, contents);
  } catch (const CArchiveException& e) {
    qCWarning(lcSchedule).noquote() << "cannot read" << strPath << "- not an alarm file:"
                                    << e.what();
    return false;
  }
  m_nChangeCount = contents.nChangeCount;
  m_listAlarms = std::move(contents.list);
  NoteChanged();
  m_actionsDefault = contents.actionsDefault;
  LoadCalendarIds(strPath, m_listAlarms, &m_calDav);
  m_strPathName = strPath;
  ReloadSettings();
  return true;
}

bool CRingloxDoc::OpenFile(const QString& strPath)
{
  m_nFileVersion = SniffFileVersion(strPath);
  return OnOpenDocument(strPath);
}

void CRingloxDoc::DeleteContents()
{
  NoteChanged();
  m_bTimersBehind = false;
  CAlarmList old;
  old.swap(m_listAlarms);
  FreeAside(m_freeing, std::move(old));
  m_calDav = CCalDavState();
}

void CRingloxDoc::Serialize(CArchive& ar)
{
  if (ar.IsStoring()) {
    BringTimersUpToDate();
    StoreAlarmFile(ar, m_nChangeCount, m_listAlarms, m_actionsDefault);
    return;
  }
  CAlarmFileContents contents;
  contents.actionsDefault = m_actionsDefault;
  LoadAlarmFile(ar, m_nFileVersion, contents);
  DeleteContents();
  m_nChangeCount = contents.nChangeCount;
  m_listAlarms = std::move(contents.list);
  NoteChanged();
  m_actionsDefault = contents.actionsDefault;
}
