// Reads what Windows itself knows of the program, for the window-system test under wine:
//   winprobe window TITLE_PREFIX  one line of key=value pairs for the first visible top-level
//                                 window whose caption starts with TITLE_PREFIX (exit 1: none)
//   winprobe titled TITLE         the same for a window whose caption is TITLE, whole
//   winprobe metrics              the metrics of the roll-up limit
//   winprobe clipboard            the clipboard's CF_UNICODETEXT, as UTF-8 bytes, unchanged
//   winprobe hold-clipboard       opens the clipboard and keeps it open until standard input
//                                 closes, as a program that holds the clipboard does

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

std::string utf8(const wchar_t* text, int length)
{
    if (length == 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

struct Search
{
    std::wstring prefix;
    bool whole = false; // the caption is the prefix itself
    HWND found = nullptr;
};

BOOL CALLBACK matchWindow(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    wchar_t title[512];
    const int length = GetWindowTextW(hwnd, title, 512);
    const std::wstring caption(title, static_cast<std::size_t>(length));
    if (IsWindowVisible(hwnd) && caption.rfind(search->prefix, 0) == 0 &&
        (!search->whole || caption.size() == search->prefix.size())) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

int window(const char* prefix, bool whole)
{
    Search search;
    search.whole = whole;
    const int length = MultiByteToWideChar(CP_UTF8, 0, prefix, -1, nullptr, 0);
    search.prefix.resize(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, 0, prefix, -1, search.prefix.data(), length);
    search.prefix.pop_back(); // the terminating zero
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    const HWND hwnd = search.found;
    if (!hwnd)
        return 1;
    RECT outer, client, work;
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    std::printf("hwnd=%llu left=%ld top=%ld right=%ld bottom=%ld client_x=%ld client_y=%ld "
                "client_width=%ld client_height=%ld topmost=%d zoomed=%d foreground=%d "
                "work_left=%ld work_top=%ld work_right=%ld work_bottom=%ld\n",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hwnd)), outer.left,
                outer.top, outer.right, outer.bottom, origin.x, origin.y, client.right,
                client.bottom, (exStyle & WS_EX_TOPMOST) ? 1 : 0, IsZoomed(hwnd) ? 1 : 0,
                GetForegroundWindow() == hwnd ? 1 : 0, work.left, work.top, work.right,
                work.bottom);
    return 0;
}

int metrics()
{
    std::printf("cymin=%d cycaption=%d cydlgframe=%d\n", GetSystemMetrics(SM_CYMIN),
                GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CYDLGFRAME));
    return 0;
}

int clipboard()
{
    if (!OpenClipboard(nullptr))
        return 2;
    int status = 1;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::string bytes = utf8(text, static_cast<int>(wcslen(text)));
            _setmode(_fileno(stdout), _O_BINARY);
            std::fwrite(bytes.data(), 1, bytes.size(), stdout);
            GlobalUnlock(data);
            status = 0;
        }
    }
    CloseClipboard();
    return status;
}

int holdClipboard()
{
    // Opened for a window, as a program opens it to put something there.
    const HWND window = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    if (!window || !OpenClipboard(window))
        return 2;
    std::puts("held");
    std::fflush(stdout);
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    CloseClipboard();
    DestroyWindow(window);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if ((command == "window" || command == "titled") && argc == 3)
        return window(argv[2], command == "titled");
    if (command == "metrics")
        return metrics();
    if (command == "clipboard")
        return clipboard();
    if (command == "hold-clipboard")
        return holdClipboard();
    std::fputs("usage: winprobe window TITLE_PREFIX | titled TITLE | metrics | clipboard | "
               "hold-clipboard\n",
               stderr);
    return 2;
}
