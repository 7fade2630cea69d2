#include "ui/roll/rollgeometry.h"

void RollGeometry::begin()
{
    m_heights.clear();
}

void RollGeometry::beginFromMaximized(const QRect& maximized, const QRect& restored,
                                      int clientHeight)
{
    m_heights = {clientHeight};
    m_maximized = Maximized{maximized, restored, clientHeight};
    m_holding = true;
}

void RollGeometry::stepped(int clientHeight)
{
    m_heights.append(clientHeight);
}

int RollGeometry::heightToStepFrom(int reported) const
{
    if (!m_heights.isEmpty() && reported != m_heights.last() && m_heights.contains(reported))
        return m_heights.last();
    return reported;
}

std::optional<QRect> RollGeometry::heldGeometry(const QRect& now, int frameHeight) const
{
    if (!m_holding)
        return std::nullopt;
    const QRect& kept = m_maximized->geometry;
    // The restored size, where the roll has not set it, is the window system's restore; the
    // height the roll reached goes back under the kept place and width. Any other height is
    // the roll's own or the user's.
    int height = now.height();
    if (now == m_maximized->restored && now != kept)
        height = frameHeight + m_heights.last();
    const QRect held(kept.topLeft(), QSize(kept.width(), height));
    if (held == now)
        return std::nullopt;
    return held;
}

int RollGeometry::rollDownTarget(int createdHeight) const
{
    return m_maximized ? m_maximized->clientHeight : createdHeight;
}

void RollGeometry::rolledUp()
{
    m_holding = false;
}

std::optional<QRect> RollGeometry::rolledDown()
{
    m_holding = false;
    if (!m_maximized)
        return std::nullopt;
    const QRect restored = m_maximized->restored;
    m_maximized.reset();
    return restored;
}
