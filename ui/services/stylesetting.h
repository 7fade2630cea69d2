#pragma once

#include "model/styles/codestyle.h"

#include <QString>

// The one setting the window keeps: the code style last chosen. It lives where the platform
// keeps a program's settings (the registry on Windows, an ini file under ~/.config elsewhere).
// A setting that cannot be read, or names no style, gives the default style: a broken or
// foreign settings file never stops the window.
class StyleSetting
{
public:
    static CodeStyleId load();
    static void save(CodeStyleId style);

    // Keeps the setting in this ini file instead (empty: the platform's place again), so that
    // tests and the screenshot neither read nor change the user's own.
    static void keepInFile(const QString& path);
};
