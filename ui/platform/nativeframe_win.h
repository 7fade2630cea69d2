#pragma once

#include "ui/platform/windowframe.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

// The system's own frame. The window system reports a caption double-click to the window as
// WM_NCLBUTTONDBLCLK; the window's nativeEvent passes it here, to the handler, before the
// system's default handling.
class NativeFrame : public QObject, public WindowFrame
{
public:
    NativeFrame(QWidget* window, QWidget* client);
    ~NativeFrame() override;

    FrameMetrics metrics() const override;
    QMargins clientMargins() const override { return {}; }
    QMargins systemFrameMargins() const override;
    void setDoubleClickHandler(DoubleClickHandler handler) override;
    void setMinimumClientSize(QSize size) override;
    void addAboutItem(const QString& text, std::function<void()> handler) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_client;
    DoubleClickHandler m_handler;
    std::function<void()> m_about;
};

// The command of the About item in the system menu: below 0xF000, where the system's own begin,
// and a multiple of 16, since the system uses the low four bits of a command itself.
constexpr unsigned AboutCommand = 0x0010;
