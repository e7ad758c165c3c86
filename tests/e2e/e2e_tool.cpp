// Helper of the end-to-end test: prepares a fresh profile and reads the
// alarm file back.
//   ringlox_e2e_tool seed         short default amounts, no sound
//   ringlox_e2e_tool read FILE    one line per item
//   ringlox_e2e_tool add FILE SECONDS FLAGS DESCRIPTION [TO]
//                                 a one-time alarm due SECONDS from now with
//                                 the action flags (1 popup, 32 e-mail to TO)
//   ringlox_e2e_tool addkind FILE KIND SECONDS DESCRIPTION
//                                 a popup item of KIND (once, every15, daily,
//                                 countdown) first due SECONDS from now
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "Strings.h"
#include "model/CAlarmInfo.h"
#include "platform/Profile.h"
#include "schedule/CRingloxDoc.h"

namespace {

int Seed()
{
  // A new alarm is proposed one minute ahead and "remind me again" offers
  // one minute, so the whole run takes about two minutes.
  const QString s = QStringLiteral("Settings");
  platform::WriteProfileInt(s, QStringLiteral("DefCountdownAmt"), 1);
  platform::WriteProfileInt(s, QStringLiteral("DefCountdownUnits"), 0);
  platform::WriteProfileInt(s, QStringLiteral("DefRemindAmt"), 1);
  platform::WriteProfileInt(s, QStringLiteral("DefRemindUnits"), 0);
  // Both sound events exist with no sound: a machine without audio output
  // would otherwise answer the first ring with a message box.
  const QString strApp =
      QStringLiteral("AppEvents\\Schemes\\Apps\\") + LoadString(AFX_IDS_APP_TITLE);
  for (const QString& strKey :
       {QStringLiteral("AppEvents\\Schemes\\Apps"), strApp, strApp + QStringLiteral("\\Alarm"),
        strApp + QStringLiteral("\\Alarm\\.Current"), strApp + QStringLiteral("\\Countdown"),
        strApp + QStringLiteral("\\Countdown\\.Current")}) {
    if (!platform::soundscheme::CreateKey(strKey, nullptr))
      return 1;
  }
  return 0;
}

int Read(const QString& strPath)
{
  CRingloxDoc doc;
  if (!doc.OpenFile(strPath)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(strPath));
    return 1;
  }
  for (const auto& p : doc.GetAlarms())
    std::printf("type=%d complete=%d time=%lld description=%s\n", p->GetType(),
                p->IsComplete() ? 1 : 0, static_cast<long long>(p->m_timeAlarm.GetTime()),
                p->GetDescription().toUtf8().constData());
  return 0;
}

int Add(const QStringList& args)
{
  CRingloxDoc doc;
  if (QFile::exists(args[2]) && !doc.OpenFile(args[2]))
    return 1;
  doc.m_nFileVersion = 3;
  doc.SetPathName(args[2]);
  CAlarmInfo item(args[5], TYPE_ALARM);
  item.m_timeAlarm = CTime(CTime::GetCurrentTime().GetTime() + args[3].toLongLong());
  item.m_actions.m_dwFlags = args[4].toUInt();
  if (args.size() > 6)
    item.m_actions.m_msg->m_strToAddress = args[6];
  doc.m_listAlarms.push_back(std::make_unique<CAlarmInfo>(item));
  return doc.SaveAlarms() ? 0 : 1;
}

int AddKind(const QStringList& args)
{
  CRingloxDoc doc;
  if (QFile::exists(args[2]) && !doc.OpenFile(args[2]))
    return 1;
  doc.m_nFileVersion = 3;
  doc.SetPathName(args[2]);
  const QString& kind = args[3];
  const int nType = kind == QLatin1String("countdown") ? TYPE_COUNTDOWN
                    : kind == QLatin1String("once")    ? TYPE_ALARM
                                                       : TYPE_RECURRING;
  CAlarmInfo item(args[5], nType);
  item.m_timeAlarm = CTime(CTime::GetCurrentTime().GetTime() + args[4].toLongLong());
  item.m_timeOccurrence = item.m_timeAlarm;
  item.SetRecurDefaults();
  if (kind == QLatin1String("every15")) {
    item.m_nRecurType = RECUR_MINUTES;
    item.m_nEvery = 15;
  }
  item.m_actions.m_dwFlags = ACTION_POPUP;
  doc.m_listAlarms.push_back(std::make_unique<CAlarmInfo>(item));
  return doc.SaveAlarms() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName(LoadString(IDS_COMPANY));
  QCoreApplication::setApplicationName(LoadString(AFX_IDS_APP_TITLE));
  const QStringList args = QCoreApplication::arguments();
  if (args.size() == 2 && args[1] == QLatin1String("seed"))
    return Seed();
  if (args.size() == 3 && args[1] == QLatin1String("read"))
    return Read(args[2]);
  if (args.size() >= 6 && args[1] == QLatin1String("add"))
    return Add(args);
  if (args.size() == 6 && args[1] == QLatin1String("addkind"))
    return AddKind(args);
  std::fprintf(stderr, "usage: %s seed | read FILE\n", argv[0]);
  return 2;
}
