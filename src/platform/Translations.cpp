#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace platform {

namespace {
struct Installed {
  std::unique_ptr<QTranslator> pOwn;
  std::unique_ptr<QTranslator> pQt;
};
Installed& Current()
{
  static Installed installed;
  return installed;
}

std::unique_ptr<QTranslator> Load(const QLocale& locale, const QString& strName,
                                  const QString& strDir)
{
  auto p = std::make_unique<QTranslator>();
  if (!p->load(locale, strName, QStringLiteral("_"), strDir) || p->isEmpty())
    return nullptr;
  QCoreApplication::installTranslator(p.get());
  return p;
}
}  // namespace

bool InstallTranslations(const QLocale& locale)
{
  Installed& cur = Current();
  // Removed before they are destroyed, so no widget keeps a dangling one.
  for (auto* p : {cur.pOwn.get(), cur.pQt.get()})
    if (p)
      QCoreApplication::removeTranslator(p);
  cur.pOwn.reset();
  cur.pQt.reset();
  // Only the languages the program speaks: a Qt translation under English
  // texts would mix two languages in one dialog.
  cur.pOwn = Load(locale, QStringLiteral("ringlox"), QStringLiteral(":/i18n"));
  if (!cur.pOwn)
    return false;
  cur.pQt =
      Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return true;
}

}  // namespace platform
