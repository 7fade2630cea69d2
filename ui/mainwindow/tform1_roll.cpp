// The window's own behaviours: staying on top of other windows, and rolling up to the
// caption bar and down again on a caption double-click (the roll is WindowRoll's).

#include "ui/mainwindow/tform1.h"
#include "ui/roll/windowroll.h"
#include "ui_tform1.h"

#include <QTimer>
#include <QWindow>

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
    m_roll->begin();
    return true;
}

void TForm1::Timer1Timer()
{
    m_roll->step();
}

void TForm1::setMetricsForTesting(std::optional<FrameMetrics> metrics)
{
    m_roll->setMetricsForTesting(metrics);
}
