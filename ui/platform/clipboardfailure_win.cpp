#include "clipboardfailure.h"

#include <QString>

#include <windows.h>

QString clipboardFailureReason()
{
    // Qt's clipboard keeps the system's error to itself; opening the clipboard again gives it,
    // as long as the program that holds it still does.
    if (!OpenClipboard(nullptr))
        return qt_error_string(static_cast<int>(GetLastError()));
    CloseClipboard();
    return QStringLiteral("another program held the clipboard");
}
