/*
 * Reads and writes settings through QSettings objects that look at one store only, with fallbacks
 * switched off. Profile calls go through UserStore, which borrows the store of the ProfileBatch
 * open on the same thread or opens one for that single call; Written then syncs at once or leaves
 * that to the batch. The machine-wide, previous-edition and sound-scheme functions open stores of
 * their own and take no part in a batch. The recent file list is built on the profile string
 * calls, so a batch covers it too.
 */
#include "platform/Profile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

#include "Strings.h"

namespace platform {
namespace {

// Only the user's own values: like the registry key, the store has no
// machine-wide fallback.
std::unique_ptr<QSettings> MakeUserStore()
{
  auto s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       LoadString(IDS_COMPANY), LoadString(AFX_IDS_APP_TITLE));
  s->setFallbacksEnabled(false);
  return s;
}

thread_local QSettings* g_pBatch = nullptr;  // this thread's open ProfileBatch store

// The batch's store while one is open, else a store of the call's own.
class UserStore {
 public:
  // m_owned is declared before m_p and so is initialised first; m_p can then take its address from
  // it.
  UserStore()
      : m_owned(g_pBatch ? nullptr : MakeUserStore()), m_p(g_pBatch ? g_pBatch : m_owned.get())
  {
  }
  QSettings* operator->() const { return m_p; }
  QSettings& operator*() const { return *m_p; }

 private:
  std::unique_ptr<QSettings> m_owned;
  QSettings* m_p;
};

QString Key(const QString& strSection, const QString& strEntry)
{
  return strSection + QLatin1Char('/') + strEntry;
}

bool Written(QSettings& s)
{
  if (&s == g_pBatch)
    return true;  // written when the batch closes
  s.sync();
  return s.status() == QSettings::NoError;
}

}  // namespace

ProfileBatch::ProfileBatch()
{
  if (!g_pBatch)
    g_pBatch = m_pOwned = MakeUserStore().release();
}

// Must run on the thread that opened the batch, because g_pBatch is per thread. Clearing it first
// makes later calls open their own store instead of using the deleted one.
ProfileBatch::~ProfileBatch()
{
  if (!m_pOwned)
    return;
  g_pBatch = nullptr;
  m_pOwned->sync();
  delete m_pOwned;
}

int GetProfileInt(const QString& strSection, const QString& strEntry, int nDefault)
{
  const QVariant v = UserStore()->value(Key(strSection, strEntry));
  if (!v.isValid())
    return nDefault;
  // Registry numbers are 32-bit: a larger stored number keeps its low bits.
  bool bOk = false;
  // 4294967295 becomes -1 and 4294967297 becomes 1; a text that is not a number leaves bOk false
  // and gives the default.
  const qlonglong n = v.toLongLong(&bOk);
  return bOk ? static_cast<int>(static_cast<quint32>(n)) : nDefault;
}

bool WriteProfileInt(const QString& strSection, const QString& strEntry, int nValue)
{
  UserStore s;
  s->setValue(Key(strSection, strEntry), nValue);
  return Written(*s);
}

QString GetProfileString(const QString& strSection, const QString& strEntry,
                         const QString& strDefault)
{
  const QVariant v = UserStore()->value(Key(strSection, strEntry));
  return v.isValid() ? v.toString() : strDefault;
}

bool WriteProfileString(const QString& strSection, const QString& strEntry, const QString& strValue)
{
  UserStore s;
  s->setValue(Key(strSection, strEntry), strValue);
  return Written(*s);
}

QString GetMachineString(const QString& strGroup, const QString& strEntry)
{
  QSettings s(QSettings::NativeFormat, QSettings::SystemScope, LoadString(IDS_COMPANY),
              LoadString(AFX_IDS_APP_TITLE));
  s.setFallbacksEnabled(false);
  return s.value(Key(strGroup, strEntry)).toString();
}

QString GetPreviousEditionString(const QString& strGroup, const QString& strEntry)
{
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, LoadString(IDS_COMPANY),
              QStringLiteral("Ringlox Lite"));
  s.setFallbacksEnabled(false);
  return s.value(Key(strGroup, strEntry)).toString();
}

namespace soundscheme {
namespace {
std::unique_ptr<QSettings> Store()
{
  auto s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       LoadString(IDS_COMPANY), QStringLiteral("AppEvents"));
  s->setFallbacksEnabled(false);
  return s;
}

// A registry key holds subkeys and a default value at once; in QSettings a
// name is either a group or a value, so the default lives in a child entry.
QString DefaultOf(const QString& strKey)
{
  // For example, "a\b" becomes "a/b/Default", which leaves "a/b" free to be a group with further
  // keys below it.
  QString k = strKey;
  k.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return k + QStringLiteral("/Default");
}
}  // namespace

bool KeyExists(const QString& strKey)
{
  return Store()->contains(DefaultOf(strKey));
}

bool CreateKey(const QString& strKey, bool* pbCreated)
{
  auto s = Store();
  // An existing key keeps its value: only a missing one is written, under the same entry that
  // KeyExists looks for.
  const bool bNew = !s->contains(DefaultOf(strKey));
  if (bNew)
    s->setValue(DefaultOf(strKey), QString());
  if (pbCreated)
    *pbCreated = bNew;
  // The store here is never g_pBatch, so Written syncs at once even while a ProfileBatch is open.
  return Written(*s);
}

bool ReadDefault(const QString& strKey, QString& strValue)
{
  const QVariant v = Store()->value(DefaultOf(strKey));
  if (!v.isValid())
    return false;
  strValue = v.toString();
  return true;
}

bool WriteDefault(const QString& strKey, const QString& strValue)
{
  auto s = Store();
  s->setValue(DefaultOf(strKey), strValue);
  return Written(*s);
}
}  // namespace soundscheme

QString SystemDefaultSoundFile()
{
  for (const char* ext : {"oga", "ogg", "wav"}) {
    const QString f = QStandardPaths::locate(
        QStandardPaths::GenericDataLocation,
        QStringLiteral("sounds/freedesktop/stereo/alarm-clock-elapsed.") + QLatin1String(ext));
    if (!f.isEmpty())
      return f;
  }
  return QString();
}

}  // namespace platform

namespace platform {
namespace {
const QString kRecent = QStringLiteral("Recent File List");
constexpr int kMaxRecent = 4;

QString RecentEntry(int n)
{
  return QStringLiteral("File%1").arg(n);
}
}  // namespace

QString GetRecentFile(int nIndex)
{
  return GetProfileString(kRecent, RecentEntry(nIndex));
}

// Puts the path first and keeps the others in their order, without a second entry for it. With A,
// B, C, D stored, adding C gives C, A, B, D; adding E gives E, A, B, C and drops D, because five
// names are collected but four are written.
void AddToRecentFileList(const QString& strPath)
{
  QStringList files{strPath};
  // All entries are read before the first is written, since writing File1 early would overwrite a
  // name still to be read.
  for (int i = 1; i <= kMaxRecent; ++i) {
    const QString f = GetRecentFile(i);
    if (!f.isEmpty() && f != strPath)
      files << f;
  }
  for (int i = 1; i <= kMaxRecent; ++i) {
    if (i <= files.size())
      WriteProfileString(kRecent, RecentEntry(i), files[i - 1]);
  }
}
}  // namespace platform
