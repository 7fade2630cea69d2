#include "ui/widgets/checkboxfit.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <climits>

namespace {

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
    const int gapOnTheRight = room.right - r.right();
    r.setWidth(needed);
    if (r.right() > room.right - gapOnTheRight)
        r.moveLeft(room.left + std::max(0, (room.right - room.left + 1 - needed) / 2));
    box->setGeometry(r);
}
