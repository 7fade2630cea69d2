#include "ui/widgets/captionroom.h"

#include <QAbstractButton>
#include <QStyle>

#include <algorithm>

void giveCaptionRoom(QAbstractButton* button)
{
    const QFontMetrics metrics = button->fontMetrics();
    const int caption = metrics.size(Qt::TextShowMnemonic, button->text()).width();
    const int room =
        metrics.averageCharWidth() + button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    button->setMinimumWidth(std::max(button->sizeHint().width(), caption + 2 * room));
}
