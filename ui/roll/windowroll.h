#pragma once

#include "ui/platform/windowframe.h"
#include "ui/roll/rollgeometry.h"

#include <QObject>
#include <QSize>

#include <optional>

class QTimer;
class QWidget;

// The window's roll up to its caption bar and down again. A caption double-click begins it and
// each tick of the window's timer moves the bottom edge by 10 pixels, up to the smallest
// height the window system allows, or back down to the height the window was created with.
// A maximised window rolls as a normal window of its size and is maximised again when it is
// back down. While not rolled up, the window keeps a usable size: the client size it is given.
class WindowRoll : public QObject
{
    Q_OBJECT

public:
    // The window, its client area and frame, and the timer whose ticks step the roll, none of
    // them owned; usableClient is the least client size that leaves the window usable.
    WindowRoll(QWidget& window, QWidget& client, WindowFrame& frame, QTimer& timer,
               QSize usableClient);

    // The client height that a roll-down returns to: the one the window has now.
    void rememberClientHeight();
    // A caption double-click: a roll begins, unless one runs, which then runs on unchanged.
    void begin();
    // One tick of the timer: a step, or the end of the roll.
    void step();

    // While not rolled up, the window's client area is never smaller than the usable size, nor
    // than the screen holds; the roll lifts the limit while it runs and while rolled up.
    void keepUsableSize(bool keep);

    // Replaces the system's metrics from which the roll-up limit is computed.
    void setMetricsForTesting(std::optional<FrameMetrics> metrics);

signals:
    // A roll up or down has ended; contracted tells which.
    void finished(bool contracted);

private:
    int clientHeight() const;
    void setClientHeight(int height);
    FrameMetrics metrics() const;
    void leaveMaximizedState();
    void holdMaximizedGeometry();
    void end();
    void maximizeAgain(const QRect& restored);

    QWidget& m_window;
    QWidget& m_client;
    WindowFrame& m_frame;
    QTimer& m_timer;
    QSize m_usableClient;

    qint32 FOldClientHeight = 0;
    bool FContracted = false;

    // The heights the running roll has set, and the sizes of a window that rolled up maximised.
    RollGeometry m_rollGeometry;
    QMetaObject::Connection m_maximizeWhenRestored;
    std::optional<FrameMetrics> m_testMetrics;
};
