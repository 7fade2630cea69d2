#include "commandline.h"

#include <windows.h>

void showCommandLineAnswer(const QString& answer)
{
    // A window program started from a console writes nowhere the user sees, unless its
    // output was sent to a file or a pipe.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE &&
        GetFileType(output) != FILE_TYPE_UNKNOWN) {
        const QByteArray bytes = answer.toUtf8();
        DWORD written = 0;
        WriteFile(output, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        return;
    }
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(answer.utf16()), L"Propwright",
                MB_OK | MB_ICONINFORMATION);
}
