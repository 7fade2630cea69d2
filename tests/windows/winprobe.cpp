// Reads what Windows itself knows of the program, for the window-system test under wine:
//   winprobe window TITLE_PREFIX  one line of key=value pairs for the first visible top-level
//                                 window whose caption starts with TITLE_PREFIX (exit 1: none)
//   winprobe titled TITLE         the same for a window whose caption is TITLE, whole
//   winprobe texts PART           the caption of the first visible top-level window whose
//                                 caption holds PART, then the texts of its visible controls
//                                 and its tree views' items, one a line, as UTF-8 (exit 1: none)
//   winprobe metrics              the metrics of the roll-up limit
//   winprobe clipboard            the clipboard's CF_UNICODETEXT, as UTF-8 bytes, unchanged
//   winprobe hold-clipboard       opens the clipboard and keeps it open until standard input
//                                 closes, as a program that holds the clipboard does

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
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

std::wstring windowText(HWND hwnd)
{
    wchar_t text[512];
    const int length = GetWindowTextW(hwnd, text, 512);
    return std::wstring(text, static_cast<std::size_t>(length));
}

enum class Match { Prefix, Whole, Part };

struct Search
{
    std::wstring text;
    Match match = Match::Prefix;
    HWND found = nullptr;
};

bool matches(const std::wstring& caption, const Search& search)
{
    switch (search.match) {
    case Match::Prefix:
        return caption.rfind(search.text, 0) == 0;
    case Match::Whole:
        return caption == search.text;
    case Match::Part:
        return caption.find(search.text) != std::wstring::npos;
    }
    return false;
}

BOOL CALLBACK matchWindow(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    if (IsWindowVisible(hwnd) && matches(windowText(hwnd), *search)) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND findWindow(const char* text, Match match)
{
    Search search;
    search.match = match;
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    search.text.resize(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, 0, text, -1, search.text.data(), length);
    search.text.pop_back(); // the terminating zero
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void printLine(const std::wstring& text)
{
    const std::string bytes = utf8(text.data(), static_cast<int>(text.size())) + "\n";
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

HTREEITEM treeItem(HWND tree, WPARAM relation, HTREEITEM item)
{
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

// A tree view answers TVM_GETITEMW into its own process's memory: the item and its text's
// buffer are placed there, and read back.
void printTreeItems(HWND tree)
{
    struct Remote
    {
        TVITEMW item;
        wchar_t text[256];
    };
    DWORD processId = 0;
    GetWindowThreadProcessId(tree, &processId);
    const HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process)
        return;
    auto* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, sizeof(Remote), MEM_COMMIT, PAGE_READWRITE));
    for (HTREEITEM item = treeItem(tree, TVGN_ROOT, nullptr); remote && item;) {
        TVITEMW request{};
        request.mask = TVIF_HANDLE | TVIF_TEXT;
        request.hItem = item;
        request.pszText = reinterpret_cast<wchar_t*>(remote + offsetof(Remote, text));
        request.cchTextMax = 256;
        wchar_t text[256] = {};
        if (WriteProcessMemory(process, remote, &request, sizeof request, nullptr) &&
            SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote)) &&
            ReadProcessMemory(process, remote + offsetof(Remote, text), text, sizeof text - 2,
                              nullptr))
            printLine(text);
        // Depth first: the children, then the next sibling of the item or of a parent.
        HTREEITEM next = treeItem(tree, TVGN_CHILD, item);
        while (!next && item) {
            next = treeItem(tree, TVGN_NEXT, item);
            if (!next)
                item = treeItem(tree, TVGN_PARENT, item);
        }
        item = next;
    }
    if (remote)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
}

BOOL CALLBACK printControl(HWND hwnd, LPARAM)
{
    if (!IsWindowVisible(hwnd))
        return TRUE;
    const std::wstring text = windowText(hwnd);
    if (!text.empty())
        printLine(text);
    wchar_t className[64];
    if (GetClassNameW(hwnd, className, 64) && std::wstring(className) == WC_TREEVIEWW)
        printTreeItems(hwnd);
    return TRUE;
}

int texts(const char* part)
{
    const HWND hwnd = findWindow(part, Match::Part);
    if (!hwnd)
        return 1;
    _setmode(_fileno(stdout), _O_BINARY);
    printLine(windowText(hwnd));
    EnumChildWindows(hwnd, printControl, 0);
    return 0;
}

int window(const char* prefix, bool whole)
{
    const HWND hwnd = findWindow(prefix, whole ? Match::Whole : Match::Prefix);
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
    if (command == "texts" && argc == 3)
        return texts(argv[2]);
    if (command == "metrics")
        return metrics();
    if (command == "clipboard")
        return clipboard();
    if (command == "hold-clipboard")
        return holdClipboard();
    std::fputs("usage: winprobe window TITLE_PREFIX | titled TITLE | texts PART | metrics | "
               "clipboard | hold-clipboard\n",
               stderr);
    return 2;
}
