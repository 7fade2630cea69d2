#include "ui/platform/frameborder.h"

#include "ui/platform/captionbar.h"

#include <QPainter>

FrameBorder::FrameBorder(QWidget* window, const CaptionBar* bar) : QWidget(window), m_bar(bar)
{
    setObjectName(QStringLiteral("frameBorder"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FrameBorder::setThickness(int thickness)
{
    if (thickness == m_thickness)
        return;
    m_thickness = thickness;
    updateMask();
    setVisible(thickness > 0);
    update();
}

void FrameBorder::resizeEvent(QResizeEvent* event)
{
    updateMask();
    QWidget::resizeEvent(event);
}

void FrameBorder::updateMask()
{
    // Only the ring is the border's: the bar and the client inside it neither paint under it
    // nor are painted over.
    const int t = m_thickness;
    const QRect outer = rect();
    setMask(QRegion(outer) - QRegion(outer.adjusted(t, t, -t, -t)));
}

void FrameBorder::paintEvent(QPaintEvent*)
{
    const QRect outer = rect();
    const QColor color = m_bar->backgroundColor();
    QPainter painter(this);
    painter.fillRect(outer, color); // the mask keeps it to the ring
    // A darker outline keeps the window apart from what lies behind it.
    const QColor edge = color.darker(135);
    painter.fillRect(outer.x(), outer.y(), outer.width(), 1, edge);
    painter.fillRect(outer.x(), outer.bottom(), outer.width(), 1, edge);
    painter.fillRect(outer.x(), outer.y(), 1, outer.height(), edge);
    painter.fillRect(outer.right(), outer.y(), 1, outer.height(), edge);
}
