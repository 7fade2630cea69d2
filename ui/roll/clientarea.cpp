#include "ui/roll/clientarea.h"

#include <algorithm>

namespace {

// A control's place along one axis of the area: where it starts and how long it is.
struct Span
{
    int start, length;
};

// Anchored to both edges the control stretches between them; to the far edge alone it moves
// with it; otherwise it stays where it is.
Span span(int area, int nearDistance, int farDistance, Span now, bool nearEdge, bool farEdge)
{
    if (nearEdge && farEdge)
        return {nearDistance, std::max(0, area - nearDistance - farDistance)};
    if (farEdge)
        return {area - farDistance - now.length, now.length};
    return now;
}

} // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {}

void ClientArea::anchor(QWidget* child, Qt::Edges edges)
{
    const QRect g = child->geometry();
    const QMargins distances(g.left(), g.top(), width() - g.left() - g.width(),
                             height() - g.top() - g.height());
    m_anchored.push_back({child, edges, distances});
}

void ClientArea::resizeEvent(QResizeEvent* event)
{
    for (const Anchored& a : m_anchored) {
        if (!a.child)
            continue;
        const QRect now = a.child->geometry();
        const Span x =
            span(width(), a.distances.left(), a.distances.right(), {now.x(), now.width()},
                 a.edges & Qt::LeftEdge, a.edges & Qt::RightEdge);
        const Span y =
            span(height(), a.distances.top(), a.distances.bottom(), {now.y(), now.height()},
                 a.edges & Qt::TopEdge, a.edges & Qt::BottomEdge);
        a.child->setGeometry(x.start, y.start, x.length, y.length);
    }
    QWidget::resizeEvent(event);
}
