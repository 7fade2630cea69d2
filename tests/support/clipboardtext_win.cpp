#include "tests/support/clipboardtext.h"

#include <windows.h>

QString systemClipboardText()
{
    if (!OpenClipboard(nullptr))
        return QStringLiteral("<the clipboard could not be opened>");
    QString text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = QString::fromWCharArray(chars);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}
