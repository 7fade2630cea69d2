#include "ui/widgets/checkboxfit.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <climits>

namespace {

// The least room kept between a widened box and the controls beside it.
constexpr int SmallestGap = 4;

// The width the box needs for its indicator and the whole of its caption, with the style's own
// margin after the caption. (A style's size hint may add more room than it draws in.)
int neededWidth(const QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const int after = option.rect.right() - contents.right();
    return contents.left() + box->fontMetrics().horizontalAdvance(box->text()) + after;
}

// The free columns beside the box in its rows: from the first pixel after the nearest sibling
// on its left to the last pixel before the nearest one on its right.
struct Room
{
    int left = 0;
    int right = INT_MAX;
};

Room roomBeside(const QWidget* box)
{
    Room room;
    const QRect r = box->geometry();
    room.right = box->parentWidget()->width() - 1;
    for (const QObject* object : box->parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == box || sibling->isWindow())
            continue;
        const QRect s = sibling->geometry();
        if (s.top() > r.bottom() || s.bottom() < r.top())
            continue;
        if (s.left() > r.right())
            room.right = std::min(room.right, s.left() - 1);
        else if (s.right() < r.left())
            room.left = std::max(room.left, s.right() + 1);
    }
    return room;
}

} // namespace

void widenToCaption(QCheckBox* box)
{
    const int needed = neededWidth(box);
    if (needed <= box->width())
        return;
    const Room room = roomBeside(box);
    QRect r = box->geometry();
    // The box keeps its left edge, in line with the column it starts, and grows to the right up
    // to the smallest gap before its right neighbour; only what does not fit there moves its
    // left edge, as far as the smallest gap after its left neighbour.
    const int rightmost = room.right - std::min(room.right - r.right(), SmallestGap);
    const int leftmost = room.left + std::min(r.left() - room.left, SmallestGap);
    r.setWidth(needed);
    if (r.right() > rightmost)
        r.moveRight(rightmost);
    if (r.left() < leftmost)
        r.moveLeft(leftmost);
    box->setGeometry(r);
}
