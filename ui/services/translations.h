#pragma once

#include <QLocale>
#include <QString>

// The window's texts in the user's language: its own translations, built into the program, and
// Qt's texts (the text boxes' menus, the message boxes' buttons, About Qt), from the system's Qt
// or, where Qt is linked in, built in as well. A language without a translation stays English.
namespace Translations {

// Installs the translations that match the locale's languages in the application, in place of
// any installed before. The window's texts are read when it is made: call before that.
void install(const QLocale& locale);

// The language that the window's texts are in, named in that language ("Deutsch").
QString languageName();

} // namespace Translations
