#include "ui/roll/windowroll.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

WindowRoll::WindowRoll(QWidget& window, QWidget& client, WindowFrame& frame, QTimer& timer,
                       QSize usableClient)
    : QObject(&window), m_window(window), m_client(client), m_frame(frame), m_timer(timer),
      m_usableClient(usableClient)
{
}

void WindowRoll::rememberClientHeight()
{
    FOldClientHeight = clientHeight();
}

void WindowRoll::begin()
{
    // A double-click during a roll changes nothing: the timer runs on, the direction stays.
    if (m_timer.isActive())
        return;
    disconnect(m_maximizeWhenRestored); // a new roll wins over a maximise still on its way
    keepUsableSize(false);
    m_rollGeometry.begin();
    if (!FContracted)
        leaveMaximizedState();
    m_timer.start();
}

void WindowRoll::leaveMaximizedState()
{
    // A maximised window rolls up from the size it has, as a normal window of that size: the
    // window system's state and the caption's buttons then match what the user sees, and
    // every step moves the bottom edge by 10 pixels. It is maximised again when it has rolled
    // back down.
    if (!(m_window.windowState() & Qt::WindowMaximized))
        return;
    const QRect maximized = m_window.geometry();
    const QRect restored = m_window.normalGeometry();
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMaximized);
    m_window.setGeometry(maximized);
    m_rollGeometry.beginFromMaximized(maximized, restored, clientHeight());
}

void WindowRoll::holdMaximizedGeometry()
{
    if (const auto held =
            m_rollGeometry.heldGeometry(m_window.geometry(), m_window.height() - clientHeight()))
        m_window.setGeometry(*held);
}

void WindowRoll::step()
{
    holdMaximizedGeometry();
    const FrameMetrics m = metrics();
    const int limit = m.cyMin - m.cyCaption - 2 * m.cyDlgFrame;
    const int reported = clientHeight();
    const int h = m_rollGeometry.heightToStepFrom(reported);

    // Rolled up, the roll goes down towards the height the window was created with (or had
    // maximised); otherwise up towards the limit. The test comes before the step.
    const bool goingDown = FContracted;
    const int target = m_rollGeometry.rollDownTarget(FOldClientHeight);
    if (goingDown ? h < target : h > limit) {
        // The last step down stops at the target itself: overshooting it by part of a step
        // would leave the window taller after each roll.
        setClientHeight(goingDown ? std::min(h + 10, target) : h - 10);
        // Where the window system keeps the window from reaching its target, the roll would
        // never end: a step that leaves the height as it was ends it as if it had got there.
        if (clientHeight() != h)
            return;
    }
    // A late notice of an earlier step may show when the roll ends: the window keeps the
    // height this roll got to, which the window system reports in its turn.
    if (reported != h)
        setClientHeight(h);
    FContracted = !FContracted;
    m_timer.stop();
    end();
    emit finished(FContracted);
}

void WindowRoll::end()
{
    if (FContracted) {
        m_rollGeometry.rolledUp();
        return;
    }
    keepUsableSize(true);
    // Back down, a window that rolled up maximised is maximised again; one that the user
    // maximised meanwhile stays as it is.
    const std::optional<QRect> restored = m_rollGeometry.rolledDown();
    if (!restored || (m_window.windowState() & Qt::WindowMaximized))
        return;
    // The window system may not have answered the roll-up's leaving the maximised state yet:
    // a window manager that maximised the window just before the roll began tells so after it,
    // and its answer to the roll-up comes later still. Maximised before that answer, the window
    // would leave the state again when it comes, and Qt would take the size the window has
    // then for the one that Restore gives.
    QWindow* handle = m_window.windowHandle();
    if (!handle || !(handle->windowStates() & Qt::WindowMaximized)) {
        maximizeAgain(*restored);
        return;
    }
    m_maximizeWhenRestored = connect(handle, &QWindow::windowStateChanged, this,
                                     [this, restored](Qt::WindowState state) {
                                         if (state & Qt::WindowMaximized)
                                             return;
                                         disconnect(m_maximizeWhenRestored);
                                         if (!(m_window.windowState() & Qt::WindowMaximized))
                                             maximizeAgain(*restored);
                                     });
}

void WindowRoll::keepUsableSize(bool keep)
{
    if (!keep) {
        m_frame.setMinimumClientSize(QSize());
        return;
    }
    // Never more than the screen holds, frame included: a maximised window must fit it.
    QSize minimum = m_usableClient;
    if (const QScreen* screen = m_window.screen())
        minimum = minimum.boundedTo(screen->availableGeometry().size().shrunkBy(
            m_frame.clientMargins() + m_frame.systemFrameMargins()));
    m_frame.setMinimumClientSize(minimum);
}

void WindowRoll::maximizeAgain(const QRect& restored)
{
    // The window system keeps the geometry a window has when it is maximised as the one that
    // Restore gives back: the window goes there first, and is maximised once the window system
    // reports it there. Asked for both at once, a window manager that moves and resizes the
    // window twice in a row can report the second place before the first, and the window's idea
    // of its place goes stale. The roll never changes the width, so the first report of a new
    // width is that of the restored geometry.
    QWindow* handle = m_window.windowHandle();
    if (!handle || restored.width() == m_window.width()) {
        m_window.setGeometry(restored);
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
        return;
    }
    m_maximizeWhenRestored = connect(handle, &QWindow::widthChanged, this, [this] {
        disconnect(m_maximizeWhenRestored);
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
    });
    m_window.setGeometry(restored);
}

FrameMetrics WindowRoll::metrics() const
{
    return m_testMetrics ? *m_testMetrics : m_frame.metrics();
}

void WindowRoll::setMetricsForTesting(std::optional<FrameMetrics> metrics)
{
    m_testMetrics = metrics;
}

int WindowRoll::clientHeight() const
{
    return m_client.height();
}

void WindowRoll::setClientHeight(int height)
{
    // Only the bottom edge moves; the window's minimum height may refuse the last few pixels.
    // Where the system draws the frame, the top-level widget is the client area, and Qt hides
    // a top-level widget asked for an empty size: one pixel asks the window system for as
    // little, and its minimum window height gives what it allows, down to no client area.
    m_window.resize(m_window.width(), std::max(1, m_window.height() - clientHeight() + height));
    m_rollGeometry.stepped(clientHeight());
}
