#include "ui/mainwindow/windowfont.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {
const char* const family = "Tahoma";

void loadTahomaIfMissing()
{
    static const bool done = [] {
        if (!QFontDatabase::families().contains(QString::fromLatin1(family))) {
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
        }
        return true;
    }();
    (void)done;
}
} // namespace

QFont windowFont()
{
    loadTahomaIfMissing();
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(11);
    return font;
}
