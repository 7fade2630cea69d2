#pragma once

#include "windowframe.h"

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
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_client;
    DoubleClickHandler m_handler;
};
