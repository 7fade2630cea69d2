// The window's own behaviours: staying on top of other windows, and rolling up to the
// caption bar and down again on a caption double-click.

#include "tform1.h"
#include "ui_tform1.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

void TForm1::chkTopMostClick()
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, ui->chkTopMost->isChecked());
    if (flags == windowFlags())
        return;
    // Through the native window's flags: QWidget::setWindowFlags would hide and re-create the
    // native window. The widget is then told the flags it now has.
    if (QWindow* window = windowHandle()) {
        window->setFlags(flags);
        overrideWindowFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

bool TForm1::WMNCLButtonDblClk(HitTest hitTest)
{
    if (hitTest != HitTest::Caption)
        return false;
    // A double-click during a roll changes nothing: the timer runs on, the direction stays.
    if (!Timer1->isActive()) {
        disconnect(m_maximizeWhenRestored); // a new roll wins over a maximise still on its way
        keepUsableSize(false);
        m_rollGeometry.begin();
        if (!FContracted)
            leaveMaximizedState();
        Timer1->start();
    }
    return true;
}

void TForm1::leaveMaximizedState()
{
    // A maximised window rolls up from the size it has, as a normal window of that size: the
    // window system's state and the caption's buttons then match what the user sees, and
    // every step moves the bottom edge by 10 pixels. It is maximised again when it has rolled
    // back down.
    if (!(windowState() & Qt::WindowMaximized))
        return;
    const QRect maximized = geometry();
    const QRect restored = normalGeometry();
    setWindowState(windowState() & ~Qt::WindowMaximized);
    setGeometry(maximized);
    m_rollGeometry.beginFromMaximized(maximized, restored, clientHeight());
}

void TForm1::holdMaximizedGeometry()
{
    if (const auto held = m_rollGeometry.heldGeometry(geometry(), height() - clientHeight()))
        setGeometry(*held);
}

void TForm1::Timer1Timer()
{
    holdMaximizedGeometry();
    const FrameMetrics m = metrics();
    const int limit = m.cyMin - m.cyCaption - 2 * m.cyDlgFrame;
    const int h = m_rollGeometry.heightToStepFrom(clientHeight());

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
    FContracted = !FContracted;
    Timer1->stop();
    endRoll();
    emit rollFinished(FContracted);
}

void TForm1::endRoll()
{
    if (FContracted) {
        m_rollGeometry.rolledUp();
        return;
    }
    keepUsableSize(true);
    // Back down, a window that rolled up maximised is maximised again; one that the user
    // maximised meanwhile stays as it is.
    const std::optional<QRect> restored = m_rollGeometry.rolledDown();
    if (restored && !(windowState() & Qt::WindowMaximized))
        maximizeAgain(*restored);
}

void TForm1::keepUsableSize(bool keep)
{
    // The fixed controls end at 350 x 162 (the list starts at 357, the pane at 167); the list
    // keeps room for two columns and the pane for four lines.
    static constexpr QSize usableClient(357 + 120, 167 + 64);
    if (!keep) {
        m_frame->setMinimumClientSize(QSize());
        return;
    }
    // Never more than the screen holds, frame included: a maximised window must fit it.
    QSize minimum = usableClient;
    if (const QScreen* screen = this->screen())
        minimum = minimum.boundedTo(screen->availableGeometry().size().shrunkBy(
            m_frame->clientMargins() + m_frame->systemFrameMargins()));
    m_frame->setMinimumClientSize(minimum);
}

void TForm1::maximizeAgain(const QRect& restored)
{
    // The window system keeps the geometry a window has when it is maximised as the one that
    // Restore gives back: the window goes there first, and is maximised once the window system
    // reports it there. Asked for both at once, a window manager that moves and resizes the
    // window twice in a row can report the second place before the first, and the window's idea
    // of its place goes stale. The roll never changes the width, so the first report of a new
    // width is that of the restored geometry.
    QWindow* handle = windowHandle();
    if (!handle || restored.width() == width()) {
        setGeometry(restored);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    m_maximizeWhenRestored = connect(handle, &QWindow::widthChanged, this, [this] {
        disconnect(m_maximizeWhenRestored);
        setWindowState(windowState() | Qt::WindowMaximized);
    });
    setGeometry(restored);
}

FrameMetrics TForm1::metrics() const
{
    return m_testMetrics ? *m_testMetrics : m_frame->metrics();
}

void TForm1::setMetricsForTesting(std::optional<FrameMetrics> metrics)
{
    m_testMetrics = metrics;
}

void TForm1::setClientHeight(int height)
{
    // Only the bottom edge moves; the window's minimum height may refuse the last few pixels.
    // Where the system draws the frame, the top-level widget is the client area, and Qt hides
    // a top-level widget asked for an empty size: one pixel asks the window system for as
    // little, and its minimum window height gives what it allows, down to no client area.
    resize(width(), std::max(1, this->height() - clientHeight() + height));
    m_rollGeometry.stepped(clientHeight());
}
