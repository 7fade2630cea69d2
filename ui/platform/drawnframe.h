#pragma once

#include "ui/platform/windowframe.h"

#include <QObject>
#include <QPointer>

class CaptionBar;
class FrameBorder;
class QAction;
class QMenu;
class QMouseEvent;

// The frame of a frameless top-level window: a drawn caption bar across the top, thin borders
// that resize the window through the window system, and the system menu. The caption bar says
// what the user asked for; the frame decides and acts, and asks the double-click handler first.
class DrawnFrame : public QObject, public WindowFrame
{
    Q_OBJECT

public:
    // Thickness of the borders of a window that is neither maximised nor full screen.
    static constexpr int Border = 4;

    DrawnFrame(QWidget* window, QWidget* client);
    ~DrawnFrame() override;

    FrameMetrics metrics() const override;
    QMargins clientMargins() const override;
    QMargins systemFrameMargins() const override { return {}; }
    void setDoubleClickHandler(DoubleClickHandler handler) override;
    void setMinimumClientSize(QSize size) override;
    void addAboutItem(const QString& text, std::function<void()> handler) override;

    CaptionBar* captionBar() const;
    int captionHeight() const;
    // The border as in effect: none while the window is maximised or full screen.
    int borderWidth() const;
    // The hit-test code of a point of the window, in the window's coordinates.
    HitTest hitTest(QPoint pos) const;
    // The system menu, its entries enabled as the window's state allows.
    QMenu* systemMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSystemMenu();
    void updateSystemMenu();
    void showSystemMenu(QPoint globalPos);
    // Opens the menu below the caption's icon, as a click on the icon does.
    void showSystemMenuAtIcon();
    bool systemMenuMouseEvent(QMouseEvent* event);
    void layout();
    QSize minimumWindowSize() const;
    Qt::Edges edgesAt(QPoint pos) const;
    void setEdgeCursor(Qt::Edges edges);
    void doubleClicked(HitTest hitTest);
    void toggleMaximized();
    void startMove();

    QPointer<QWidget> m_window;
    QSize m_minimumClient; // none when empty
    QPointer<QWidget> m_client;
    QPointer<CaptionBar> m_bar;
    QPointer<FrameBorder> m_border;
    QPointer<QMenu> m_menu;
    QAction* m_restore = nullptr;
    QAction* m_maximize = nullptr;
    DoubleClickHandler m_handler;
    Qt::Edges m_cursorEdges;
};
