#pragma once

#include "windowframe.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

// The system's own frame. The window system reports caption double-clicks as
// WM_NCLBUTTONDBLCLK; those of this window go to the handler before the default handling.
class NativeFrame : public QObject, public QAbstractNativeEventFilter, public WindowFrame
{
public:
    NativeFrame(QWidget* window, QWidget* client);
    ~NativeFrame() override;

    FrameMetrics metrics() const override;
    QMargins clientMargins() const override { return {}; }
    void setDoubleClickHandler(DoubleClickHandler handler) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QWidget* m_client;
    DoubleClickHandler m_handler;
};
