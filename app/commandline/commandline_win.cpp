#include "app/commandline/commandline.h"

#include <windows.h>

void showCommandLineAnswer(const CommandLineAnswer& answer)
{
    // A window program started from a console writes nowhere the user sees, unless its
    // output was sent to a file or a pipe.
    const bool error = answer.status != 0;
    const HANDLE output = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE &&
        GetFileType(output) != FILE_TYPE_UNKNOWN) {
        const QByteArray bytes = answer.text.toUtf8();
        DWORD written = 0;
        WriteFile(output, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        return;
    }
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(answer.text.utf16()), L"Propwright",
                MB_OK | (error ? MB_ICONWARNING : MB_ICONINFORMATION));
}
