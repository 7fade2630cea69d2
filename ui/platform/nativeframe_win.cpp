#include "nativeframe_win.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <windows.h>

std::unique_ptr<WindowFrame> createWindowFrame(QWidget* window, QWidget* client)
{
    return std::make_unique<NativeFrame>(window, client);
}

NativeFrame::NativeFrame(QWidget* window, QWidget* client) : m_window(window), m_client(client)
{
    // The client fills the window from its first resize on; until then it keeps its size, from
    // which the caller sizes the window.
    window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeFrame::~NativeFrame()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    m_window->removeEventFilter(this);
}

FrameMetrics NativeFrame::metrics() const
{
    // The system answers in device pixels; the roll compares with Qt's device-independent
    // client height, so the figures are scaled the same way.
    const qreal ratio = m_window->devicePixelRatioF();
    const auto logical = [ratio](int metric) { return qRound(GetSystemMetrics(metric) / ratio); };
    return {logical(SM_CYMIN), logical(SM_CYCAPTION), logical(SM_CYDLGFRAME)};
}

void NativeFrame::setDoubleClickHandler(DoubleClickHandler handler)
{
    m_handler = std::move(handler);
}

bool NativeFrame::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_NCLBUTTONDBLCLK || !m_handler)
        return false;
    if (msg->hwnd != reinterpret_cast<HWND>(m_window->winId()))
        return false;
    // Handled, the message goes no further: the system's maximise on a caption double-click
    // does not run. Otherwise it goes on unchanged to the default handling.
    if (!m_handler(static_cast<int>(msg->wParam)))
        return false;
    *result = 0;
    return true;
}

bool NativeFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        m_client->setGeometry(m_window->rect());
    return QObject::eventFilter(watched, event);
}
