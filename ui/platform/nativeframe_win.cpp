#include "ui/platform/nativeframe_win.h"

#include <QByteArray>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <windows.h>

NativeFrame::NativeFrame(QWidget* window, QWidget* client) : m_window(window), m_client(client)
{
    // The client fills the window from its first resize on; until then it keeps its size, from
    // which the caller sizes the window.
    window->installEventFilter(this);
    // The native window exists from here on, so that the system's frame around it is known
    // before the window is first placed.
    window->winId();
}

NativeFrame::~NativeFrame()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

FrameMetrics NativeFrame::metrics() const
{
    // The figures for the resolution of the window's screen, in device pixels; the roll
    // compares with Qt's device-independent client height, so they are scaled the same way.
    const HWND hwnd = reinterpret_cast<HWND>(m_window->winId());
    const UINT dpi = GetDpiForWindow(hwnd);
    const qreal ratio = m_window->devicePixelRatioF();
    const auto logical = [=](int metric) {
        return qRound(GetSystemMetricsForDpi(metric, dpi) / ratio);
    };
    return {logical(SM_CYMIN), logical(SM_CYCAPTION), logical(SM_CYDLGFRAME)};
}

QMargins NativeFrame::systemFrameMargins() const
{
    // The window's rectangle as the system has it, resize borders included (Qt's own figure
    // leaves out the borders that Windows 10 draws invisible).
    const HWND hwnd = reinterpret_cast<HWND>(m_window->winId());
    RECT outer, client;
    POINT origin{0, 0};
    if (!GetWindowRect(hwnd, &outer) || !GetClientRect(hwnd, &client) ||
        !ClientToScreen(hwnd, &origin))
        return {};
    const qreal ratio = m_window->devicePixelRatioF();
    const auto logical = [ratio](LONG pixels) { return qRound(pixels / ratio); };
    return {logical(origin.x - outer.left), logical(origin.y - outer.top),
            logical(outer.right - origin.x - client.right),
            logical(outer.bottom - origin.y - client.bottom)};
}

void NativeFrame::setDoubleClickHandler(DoubleClickHandler handler)
{
    m_handler = std::move(handler);
}

void NativeFrame::setMinimumClientSize(QSize size)
{
    // The system draws the frame outside the window, which is the client.
    if (m_window)
        m_window->setMinimumSize(size.isEmpty() ? QSize(0, 0) : size);
}

void NativeFrame::addAboutItem(const QString& text, std::function<void()> handler)
{
    const HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(m_window->winId()), FALSE);
    if (!menu)
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, AboutCommand, reinterpret_cast<LPCWSTR>(text.utf16()));
    m_about = std::move(handler);
}

bool NativeFrame::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == AboutCommand && m_about) {
        // After the message returns: the About box is modal, and the system menu's own loop
        // has ended by then.
        QTimer::singleShot(0, m_window, m_about);
        if (result)
            *result = 0;
        return true;
    }
    if (msg->message != WM_NCLBUTTONDBLCLK || !m_handler)
        return false;
    // Handled, the message goes no further, with the result 0: the system's maximise on a
    // caption double-click does not run. Otherwise it goes on unchanged to the default handling.
    if (!m_handler(static_cast<HitTest>(msg->wParam)))
        return false;
    if (result)
        *result = 0;
    return true;
}

bool NativeFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The one listener to the window's changes: the client fills the window.
    if (watched == m_window && event->type() == QEvent::Resize && m_client)
        m_client->setGeometry(m_window->rect());
    return QObject::eventFilter(watched, event);
}
