#include "ui/platform/clipboardplatform.h"

#include <QCoreApplication>
#include <QString>

// windows.h first: the headers below build on it
#include <windows.h>

#include <ole2.h>

QString clipboardFailureReason()
{
    // Qt's clipboard keeps the system's error to itself; opening the clipboard again gives it,
    // as long as the program that holds it still does. Opened for a window of its own, as Qt
    // opens it.
    const HWND window = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    QString reason;
    if (!OpenClipboard(window))
        reason = qt_error_string(static_cast<int>(GetLastError()));
    else
        CloseClipboard();
    if (window)
        DestroyWindow(window);
    return reason.isEmpty()
               ? QCoreApplication::translate("Clipboard", "another program held the clipboard")
               : reason;
}

void settleClipboard()
{
    OleFlushClipboard();
}
