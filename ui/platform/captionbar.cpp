#include "ui/platform/captionbar.h"

#include "ui/platform/windowframe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {
constexpr int IconSize = 16;
constexpr int IconMargin = 7; // from the bar's left edge to the icon
constexpr int TitleGap = 6;   // around the title, towards the icon and the buttons
constexpr int MinimumHeight = 24;
constexpr int TextPadding = 15;      // the bar's height beyond the title's line height
constexpr double ButtonAspect = 1.4; // a button's width to the bar's height

int barHeight(const QFont& titleFont)
{
    return std::max(MinimumHeight, QFontMetrics(titleFont).height() + TextPadding);
}

int buttonWidth(int barHeight)
{
    return int(std::lround(barHeight * ButtonAspect));
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
} // namespace

// A flat caption button that draws its own glyph. The glyphs are laid out on whole device
// pixels, so that they stay sharp at any device pixel ratio.
class CaptionButton : public QAbstractButton
{
public:
    enum class Glyph { Minimize, Maximize, Restore, Close };

    CaptionButton(CaptionBar* bar, Glyph glyph, const QString& name)
        : QAbstractButton(bar), m_bar(bar)
    {
        setObjectName(name);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover); // repaints on entering and leaving
        setGlyph(glyph);
    }

    void setGlyph(Glyph glyph)
    {
        m_glyph = glyph;
        static const char* const names[] = {QT_TRANSLATE_NOOP("CaptionBar", "Minimize"),
                                            QT_TRANSLATE_NOOP("CaptionBar", "Maximize"),
                                            QT_TRANSLATE_NOOP("CaptionBar", "Restore Down"),
                                            QT_TRANSLATE_NOOP("CaptionBar", "Close")};
        const QString name = QCoreApplication::translate("CaptionBar", names[int(glyph)]);
        setToolTip(name);
        setAccessibleName(name);
        update();
    }
    Glyph glyph() const { return m_glyph; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor glyph = m_bar->foregroundColor();
        const bool hot = underMouse() || isDown();
        if (m_glyph == Glyph::Close && hot) {
            painter.fillRect(rect(),
                             isDown() ? QColor(0xf1, 0x70, 0x7a) : QColor(0xe8, 0x11, 0x23));
            glyph = Qt::white;
        } else if (hot) {
            QColor shade = glyph;
            shade.setAlphaF(isDown() ? 0.30f : 0.16f);
            painter.fillRect(rect(), shade);
        }
        drawGlyph(painter, glyph);
    }

private:
    void drawGlyph(QPainter& painter, const QColor& color) const
    {
        const qreal dpr = devicePixelRatioF();
        painter.save();
        painter.scale(1 / dpr, 1 / dpr); // from here on, device pixels
        const int line = std::max(1, int(std::floor(dpr + 0.25)));
        const int size = int(std::lround(10 * dpr));
        const int left = (int(std::lround(width() * dpr)) - size) / 2;
        const int top = (int(std::lround(height() * dpr)) - size) / 2;
        const auto outline = [&](int x, int y, int side) {
            painter.fillRect(x, y, side, line, color);
            painter.fillRect(x, y + side - line, side, line, color);
            painter.fillRect(x, y, line, side, color);
            painter.fillRect(x + side - line, y, line, side, color);
        };
        switch (m_glyph) {
        case Glyph::Minimize:
            painter.fillRect(left, top + (size - line) / 2, size, line, color);
            break;
        case Glyph::Maximize:
            outline(left, top, size);
            break;
        case Glyph::Restore: {
            // A window in front, lower left, and the edges of one behind it.
            const int offset = int(std::lround(2 * dpr));
            const int side = size - offset;
            outline(left, top + offset, side);
            painter.fillRect(left + offset, top, side, line, color);
            painter.fillRect(left + size - line, top, line, side, color);
            painter.fillRect(left + offset, top, line, offset, color);
            painter.fillRect(left + side, top + side - line, offset, line, color);
            break;
        }
        case Glyph::Close: {
            // Diagonals of whole pixels: a staircase of squares is sharp, a smoothed line is not.
            // An odd span between the strokes' ends lets them cross in a single square.
            const int span = size - line - (size - line) % 2;
            for (int i = 0; i <= span; ++i) {
                painter.fillRect(left + i, top + i, line, line, color);
                painter.fillRect(left + span - i, top + i, line, line, color);
            }
            break;
        }
        }
        painter.restore();
    }

    CaptionBar* m_bar;
    Glyph m_glyph = Glyph::Minimize;
};

CaptionBar::CaptionBar(QWidget* window)
    : QWidget(window), m_window(window),
      m_minimize(new CaptionButton(this, CaptionButton::Glyph::Minimize,
                                   QStringLiteral("minimizeButton"))),
      m_maximize(new CaptionButton(this, CaptionButton::Glyph::Maximize,
                                   QStringLiteral("maximizeButton"))),
      m_close(new CaptionButton(this, CaptionButton::Glyph::Close, QStringLiteral("closeButton")))
{
    setObjectName(QStringLiteral("captionBar"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_minimize, &QAbstractButton::clicked, this, &CaptionBar::minimizeRequested);
    connect(m_maximize, &QAbstractButton::clicked, this, &CaptionBar::maximizeRestoreRequested);
    connect(m_close, &QAbstractButton::clicked, this, &CaptionBar::closeRequested);
    setMaximized(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

QSize CaptionBar::sizeHint() const
{
    const int title = QFontMetrics(titleFont()).horizontalAdvance(displayTitle());
    return {minimumSizeHint().width() + title, barHeight(titleFont())};
}

QSize CaptionBar::minimumSizeHint() const
{
    // The icon and the three buttons, with nothing of the title left.
    const int height = barHeight(titleFont());
    return {IconMargin + IconSize + 2 * TitleGap + 3 * buttonWidth(height), height};
}

QFont CaptionBar::titleFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QRect CaptionBar::iconRect() const
{
    return {IconMargin, (height() - IconSize) / 2, IconSize, IconSize};
}

QRect CaptionBar::titleRect() const
{
    const int left = iconRect().right() + 1 + TitleGap;
    const int right = m_minimize->x() - TitleGap;
    return {left, 0, std::max(0, right - left), height()};
}

QString CaptionBar::displayTitle() const
{
    // As the window system shows a title: "[*]" marks where an unsaved change shows.
    QString title = m_window->windowTitle();
    title.replace(QLatin1String("[*]"),
                  m_window->isWindowModified() ? QStringLiteral("*") : QString());
    return title;
}

QString CaptionBar::elidedTitle() const
{
    return QFontMetrics(titleFont())
        .elidedText(displayTitle(), Qt::ElideRight, titleRect().width());
}

QColor CaptionBar::backgroundColor() const
{
    if (m_window->isActiveWindow())
        return palette().color(QPalette::Active, QPalette::Highlight);
    const QPalette& p = palette();
    return mix(p.color(QPalette::Inactive, QPalette::Window),
               p.color(QPalette::Inactive, QPalette::Dark), 0.18);
}

QColor CaptionBar::foregroundColor() const
{
    if (m_window->isActiveWindow())
        return palette().color(QPalette::Active, QPalette::HighlightedText);
    return mix(palette().color(QPalette::Inactive, QPalette::WindowText), backgroundColor(), 0.45);
}

QAbstractButton* CaptionBar::minimizeButton() const
{
    return m_minimize;
}

QAbstractButton* CaptionBar::maximizeButton() const
{
    return m_maximize;
}

QAbstractButton* CaptionBar::closeButton() const
{
    return m_close;
}

HitTest CaptionBar::hitTest(QPoint pos) const
{
    if (!rect().contains(pos))
        return HitTest::Nowhere;
    if (m_close->geometry().contains(pos))
        return HitTest::Close;
    if (m_maximize->geometry().contains(pos))
        return HitTest::MaxButton;
    if (m_minimize->geometry().contains(pos))
        return HitTest::MinButton;
    // The icon answers across the bar's full height and a little to its right.
    if (pos.x() <= iconRect().right() + TitleGap / 2)
        return HitTest::SysMenu;
    return HitTest::Caption;
}

void CaptionBar::setMaximized(bool maximized)
{
    m_maximize->setGlyph(maximized ? CaptionButton::Glyph::Restore
                                   : CaptionButton::Glyph::Maximize);
}

void CaptionBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void CaptionBar::resizeEvent(QResizeEvent* event)
{
    const int w = buttonWidth(height());
    int x = width();
    for (CaptionButton* button : {m_close, m_maximize, m_minimize}) {
        x -= w;
        button->setGeometry(x, 0, w, height());
    }
    QWidget::resizeEvent(event);
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor());

    QIcon icon = m_window->windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, this);
    const QPixmap pixmap = icon.pixmap(QSize(IconSize, IconSize), devicePixelRatioF());
    const QSizeF drawn = pixmap.deviceIndependentSize();
    const QRect box = iconRect();
    painter.drawPixmap(QPointF(box.x() + (box.width() - drawn.width()) / 2,
                               box.y() + (box.height() - drawn.height()) / 2),
                       pixmap);

    painter.setFont(titleFont());
    painter.setPen(foregroundColor());
    painter.drawText(titleRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     elidedTitle());
}

void CaptionBar::mousePressEvent(QMouseEvent* event)
{
    // Taken whatever the button: a press on the bar never reaches the window behind it.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    if (hitTest(pos) == HitTest::SysMenu) {
        emit systemMenuRequested(mapToGlobal(QPoint(0, height())));
        return;
    }
    // The move starts on the first motion, not on the press: a window system that moves the
    // window takes the pointer, and the release and any double-click would be lost.
    m_pressPos = pos;
    m_movePending = true;
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_movePending || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - m_pressPos).manhattanLength() <
        QApplication::startDragDistance())
        return;
    m_movePending = false;
    emit moveRequested();
}

void CaptionBar::mouseReleaseEvent(QMouseEvent*)
{
    m_movePending = false;
}

void CaptionBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_movePending = false;
    if (event->button() != Qt::LeftButton)
        return;
    const HitTest hit = hitTest(event->position().toPoint());
    if (hit == HitTest::Caption || hit == HitTest::SysMenu)
        emit doubleClicked(hit);
}

void CaptionBar::contextMenuEvent(QContextMenuEvent* event)
{
    emit systemMenuRequested(event->globalPos());
}
