#include "ui/platform/drawnframe.h"

#include "ui/platform/captionbar.h"
#include "ui/platform/frameborder.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
// Along each edge this far from a corner, the border resizes from the corner.
constexpr int CornerReach = 16;

HitTest edgesHitTest(Qt::Edges edges)
{
    const bool left = edges & Qt::LeftEdge, right = edges & Qt::RightEdge;
    if (edges & Qt::TopEdge)
        return left ? HitTest::TopLeft : right ? HitTest::TopRight : HitTest::Top;
    if (edges & Qt::BottomEdge)
        return left ? HitTest::BottomLeft : right ? HitTest::BottomRight : HitTest::Bottom;
    return left ? HitTest::Left : right ? HitTest::Right : HitTest::Nowhere;
}

Qt::CursorShape edgesCursor(Qt::Edges edges)
{
    switch (edgesHitTest(edges)) {
    case HitTest::Left:
    case HitTest::Right:
        return Qt::SizeHorCursor;
    case HitTest::Top:
    case HitTest::Bottom:
        return Qt::SizeVerCursor;
    case HitTest::TopLeft:
    case HitTest::BottomRight:
        return Qt::SizeFDiagCursor;
    default:
        return Qt::SizeBDiagCursor;
    }
}
} // namespace

DrawnFrame::DrawnFrame(QWidget* window, QWidget* client)
    : m_window(window), m_client(client), m_bar(new CaptionBar(window)),
      m_border(new FrameBorder(window, m_bar))
{
    // Changing the flags hides a shown window; it is shown again as it was.
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->setMouseTracking(true); // hovering over the borders shows the resize cursors
    buildSystemMenu();

    connect(m_bar, &CaptionBar::minimizeRequested, this, [this] { m_window->showMinimized(); });
    connect(m_bar, &CaptionBar::maximizeRestoreRequested, this, &DrawnFrame::toggleMaximized);
    connect(m_bar, &CaptionBar::closeRequested, this, [this] { m_window->close(); });
    connect(m_bar, &CaptionBar::systemMenuRequested, this, &DrawnFrame::showSystemMenu);
    connect(m_bar, &CaptionBar::moveRequested, this, &DrawnFrame::startMove);
    connect(m_bar, &CaptionBar::doubleClicked, this, &DrawnFrame::doubleClicked);

    // The frame is the one listener to the window's changes, and tells the bar and the borders.
    window->installEventFilter(this);
    client->installEventFilter(this);
    m_bar->installEventFilter(this);
    m_bar->show();
    if (shown)
        window->show();
    // The client keeps its size until the window's first resize: the caller sizes the window
    // around it with clientMargins().
    if (window->isVisible())
        layout();
    else
        window->setMinimumSize(minimumWindowSize());
}

DrawnFrame::~DrawnFrame()
{
    if (m_window) {
        m_window->removeEventFilter(this);
        if (m_cursorEdges)
            m_window->unsetCursor();
    }
    if (m_client)
        m_client->removeEventFilter(this);
    delete m_menu;
    delete m_border;
    delete m_bar;
}

FrameMetrics DrawnFrame::metrics() const
{
    return {m_window->minimumHeight(), captionHeight(), borderWidth()};
}

QMargins DrawnFrame::clientMargins() const
{
    const int b = borderWidth();
    return {b, b + captionHeight(), b, b};
}

void DrawnFrame::setDoubleClickHandler(DoubleClickHandler handler)
{
    m_handler = std::move(handler);
}

void DrawnFrame::setMinimumClientSize(QSize size)
{
    m_minimumClient = size;
    if (m_window && m_window->minimumSize() != minimumWindowSize())
        m_window->setMinimumSize(minimumWindowSize());
}

CaptionBar* DrawnFrame::captionBar() const
{
    return m_bar;
}

int DrawnFrame::captionHeight() const
{
    return m_bar->sizeHint().height();
}

int DrawnFrame::borderWidth() const
{
    return m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) ? 0 : Border;
}

HitTest DrawnFrame::hitTest(QPoint pos) const
{
    if (!m_window->rect().contains(pos))
        return HitTest::Nowhere;
    if (const Qt::Edges edges = edgesAt(pos))
        return edgesHitTest(edges);
    if (m_bar->geometry().contains(pos))
        return m_bar->hitTest(pos - m_bar->pos());
    return HitTest::Client;
}

void DrawnFrame::buildSystemMenu()
{
    m_menu = new QMenu(m_window);
    m_menu->setObjectName(QStringLiteral("systemMenu"));
    m_restore = m_menu->addAction(tr("&Restore"), m_window, &QWidget::showNormal);
    m_restore->setObjectName(QStringLiteral("restoreAction"));
    QAction* minimize = m_menu->addAction(tr("Mi&nimize"), m_window, &QWidget::showMinimized);
    minimize->setObjectName(QStringLiteral("minimizeAction"));
    m_maximize = m_menu->addAction(tr("Ma&ximize"), m_window, &QWidget::showMaximized);
    m_maximize->setObjectName(QStringLiteral("maximizeAction"));
    m_menu->addSeparator();
    QAction* close = m_menu->addAction(tr("&Close"), m_window, &QWidget::close);
    close->setObjectName(QStringLiteral("closeAction"));
    // Alt+F4 closes the window as a system frame's would, not only while the menu is open.
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    m_window->addAction(close);
    // Alt+Space opens the menu from the keyboard, as on a frame that the system draws.
    auto* open = new QAction(tr("Window Menu"), m_window);
    open->setObjectName(QStringLiteral("systemMenuShortcut"));
    open->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Space));
    connect(open, &QAction::triggered, this, &DrawnFrame::showSystemMenuAtIcon);
    m_window->addAction(open);

    connect(m_menu, &QMenu::aboutToShow, this, &DrawnFrame::updateSystemMenu);
    m_menu->installEventFilter(this);
}

void DrawnFrame::updateSystemMenu()
{
    const Qt::WindowStates state = m_window->windowState();
    m_restore->setEnabled(state &
                          (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    m_maximize->setEnabled(!(state & Qt::WindowMaximized));
}

QMenu* DrawnFrame::systemMenu()
{
    updateSystemMenu();
    return m_menu;
}

void DrawnFrame::showSystemMenu(QPoint globalPos)
{
    m_menu->popup(globalPos);
}

void DrawnFrame::showSystemMenuAtIcon()
{
    if (m_window->isVisible())
        showSystemMenu(m_bar->mapToGlobal(QPoint(0, m_bar->height())));
}

void DrawnFrame::addAboutItem(const QString& text, std::function<void()> handler)
{
    m_menu->addSeparator();
    QAction* about = m_menu->addAction(text);
    about->setObjectName(QStringLiteral("aboutAction"));
    // Queued: the menu closes first, and the About box does not open inside its event loop.
    connect(about, &QAction::triggered, this, std::move(handler), Qt::QueuedConnection);
}

bool DrawnFrame::systemMenuMouseEvent(QMouseEvent* event)
{
    // While the menu is open it takes every click. One on the icon closes it, without reaching
    // the icon again (that would reopen it); a double-click there, the first click of which
    // opened the menu, is a double-click on the icon.
    if (event->button() != Qt::LeftButton)
        return false;
    const QPoint pos = m_bar->mapFromGlobal(event->globalPosition().toPoint());
    if (m_bar->hitTest(pos) != HitTest::SysMenu)
        return false;
    m_menu->setAttribute(Qt::WA_NoMouseReplay);
    m_menu->hide();
    m_menu->setAttribute(Qt::WA_NoMouseReplay, false);
    if (event->type() == QEvent::MouseButtonDblClick)
        doubleClicked(HitTest::SysMenu);
    return true;
}

bool DrawnFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window) {
        switch (type) {
        case QEvent::Resize:
        case QEvent::FontChange:
            layout();
            break;
        case QEvent::WindowStateChange:
            layout();
            m_bar->setMaximized(m_window->windowState() &
                                (Qt::WindowMaximized | Qt::WindowFullScreen));
            break;
        case QEvent::ActivationChange:
        case QEvent::PaletteChange:
            // The bar's colours follow the window's activation, and the borders take the bar's.
            m_bar->update();
            m_border->update();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ModifiedChange:
            m_bar->update();
            break;
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() == Qt::NoButton)
                setEdgeCursor(edgesAt(mouse->position().toPoint()));
            break;
        }
        case QEvent::Leave:
            setEdgeCursor({});
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const Qt::Edges edges = edgesAt(mouse->position().toPoint());
            if (mouse->button() != Qt::LeftButton || !edges)
                break;
            if (type == QEvent::MouseButtonDblClick)
                doubleClicked(edgesHitTest(edges));
            else if (QWindow* handle = m_window->windowHandle())
                handle->startSystemResize(edges);
            return true;
        }
        default:
            break;
        }
    } else if (qobject_cast<QMenu*>(watched)) {
        // The system menu, told by its class: a QPointer to it would be cast to QMenu even
        // while it is being destroyed.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            return systemMenuMouseEvent(static_cast<QMouseEvent*>(event));
    } else if (type == QEvent::Enter) {
        // From a border straight into the client or the bar: the window gets no further move
        // to take its resize cursor back, and its children would show it.
        setEdgeCursor({});
    }
    return QObject::eventFilter(watched, event);
}

void DrawnFrame::layout()
{
    const QSize minimum = minimumWindowSize();
    if (m_window->minimumSize() != minimum)
        m_window->setMinimumSize(minimum); // may resize the window, and come back here first
    const int b = borderWidth();
    const int h = captionHeight();
    const int width = std::max(0, m_window->width() - 2 * b);
    m_border->setGeometry(m_window->rect());
    m_border->setThickness(b);
    m_bar->setGeometry(b, b, width, h);
    m_client->setGeometry(b, b + h, width, std::max(0, m_window->height() - h - 2 * b));
}

QSize DrawnFrame::minimumWindowSize() const
{
    // As low as the bar, so that the client can shrink to nothing; as wide as the bar's icon
    // and buttons; and never below the client's own minimum, where it has one.
    const int b = borderWidth();
    const QSize frame(m_bar->minimumSizeHint().width() + 2 * b, captionHeight() + 2 * b);
    if (m_minimumClient.isEmpty())
        return frame;
    return frame.expandedTo(m_minimumClient.grownBy(clientMargins()));
}

Qt::Edges DrawnFrame::edgesAt(QPoint pos) const
{
    const int b = borderWidth();
    const QRect r = m_window->rect();
    if (b == 0 || !r.contains(pos) || r.adjusted(b, b, -b, -b).contains(pos))
        return {};
    // On the border: the edges within reach of the point, both of them near a corner.
    const int reach = std::max(b, CornerReach);
    Qt::Edges edges;
    if (pos.x() < reach)
        edges |= Qt::LeftEdge;
    else if (pos.x() >= r.width() - reach)
        edges |= Qt::RightEdge;
    if (pos.y() < reach)
        edges |= Qt::TopEdge;
    else if (pos.y() >= r.height() - reach)
        edges |= Qt::BottomEdge;
    return edges;
}

void DrawnFrame::setEdgeCursor(Qt::Edges edges)
{
    if (edges == m_cursorEdges)
        return;
    m_cursorEdges = edges;
    if (edges)
        m_window->setCursor(edgesCursor(edges));
    else
        m_window->unsetCursor();
}

void DrawnFrame::doubleClicked(HitTest hitTest)
{
    if (m_menu->isVisible())
        m_menu->hide();
    if (m_handler && m_handler(hitTest))
        return;
    if (hitTest == HitTest::Caption)
        toggleMaximized();
    else if (hitTest == HitTest::SysMenu)
        m_window->close();
}

void DrawnFrame::toggleMaximized()
{
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        m_window->showNormal();
    else
        m_window->showMaximized();
}

void DrawnFrame::startMove()
{
    if (QWindow* handle = m_window->windowHandle())
        handle->startSystemMove();
}
