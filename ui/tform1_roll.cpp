// The window's own behaviours: staying on top of other windows, and rolling up to the
// caption bar and down again on a caption double-click.

#include "tform1.h"
#include "ui_tform1.h"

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
        m_rollHeights.clear();
        leaveMaximizedState();
        Timer1->start();
    }
    return true;
}

void TForm1::leaveMaximizedState()
{
    // A maximised window rolls from the size it has, as a normal window of that size: the
    // window system's state and the caption's buttons then match what the user sees, and
    // every step moves the bottom edge by 10 pixels.
    if (!(windowState() & Qt::WindowMaximized))
        return;
    m_keptGeometry = geometry();
    m_restoredGeometry = normalGeometry();
    setWindowState(windowState() & ~Qt::WindowMaximized);
    keepMaximizedGeometry();
}

void TForm1::keepMaximizedGeometry()
{
    setGeometry(*m_keptGeometry);
    m_rollHeights.append(clientHeight());
}

void TForm1::holdMaximizedGeometry()
{
    // The window system may restore the geometry the window had before it was maximised, at
    // once or a few ticks later, and report its position and size apart. The kept position
    // and width are put back, under the height the roll has reached.
    const QRect kept = *m_keptGeometry;
    const QRect now = geometry();
    int height = now.height();
    if (now == m_restoredGeometry && now != kept)
        height = this->height() - clientHeight() + m_rollHeights.last();
    if (now.topLeft() != kept.topLeft() || now.width() != kept.width() || height != now.height())
        setGeometry(QRect(kept.topLeft(), QSize(kept.width(), height)));
}

void TForm1::Timer1Timer()
{
    if (m_keptGeometry)
        holdMaximizedGeometry();
    const FrameMetrics m = metrics();
    const int limit = m.cyMin - m.cyCaption - 2 * m.cyDlgFrame;
    const int h = rollClientHeight();

    // Rolled up, the roll goes down towards the height the window was created with;
    // otherwise up towards the limit. The test comes before the step.
    const bool goingDown = FContracted;
    if (goingDown ? h < FOldClientHeight : h > limit) {
        setClientHeight(goingDown ? h + 10 : h - 10);
        // Where the window system keeps the window from reaching its target, the roll would
        // never end: a step that leaves the height as it was ends it as if it had got there.
        if (clientHeight() != h)
            return;
    }
    FContracted = !FContracted;
    Timer1->stop();
    m_keptGeometry.reset();
    emit rollFinished(FContracted);
}

FrameMetrics TForm1::metrics() const
{
    return m_testMetrics ? *m_testMetrics : m_frame->metrics();
}

void TForm1::setMetricsForTesting(std::optional<FrameMetrics> metrics)
{
    m_testMetrics = metrics;
}

int TForm1::rollClientHeight() const
{
    // Under X11 the window manager's notices of earlier steps can arrive after a later step
    // was set, and report a height the roll has already left. Such an echo is taken as the
    // height last set; any other height (the user resized the window) is taken as it is.
    const int h = clientHeight();
    if (!m_rollHeights.isEmpty() && h != m_rollHeights.last() && m_rollHeights.contains(h))
        return m_rollHeights.last();
    return h;
}

void TForm1::setClientHeight(int height)
{
    // Only the bottom edge moves; the window's minimum height may refuse the last few pixels.
    // Where the system draws the frame, the top-level widget is the client area, and Qt hides
    // a top-level widget asked for an empty size: one pixel asks the window system for as
    // little, and its minimum window height gives what it allows, down to no client area.
    resize(width(), std::max(1, this->height() - clientHeight() + height));
    m_rollHeights.append(clientHeight());
}
