#pragma once
#include <QLocale>

namespace platform {

// Installs the program's texts and Qt's own (its standard dialogs) for the
// locale, replacing what an earlier call installed. English needs none.
// True when the program's own texts for that language were found.
bool InstallTranslations(const QLocale& locale = QLocale::system());

}  // namespace platform
