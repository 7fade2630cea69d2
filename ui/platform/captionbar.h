#pragma once

#include "ui/platform/windowframe.h"

#include <QWidget>

class QAbstractButton;
class CaptionButton;

// The caption bar drawn at the top of a frameless window: the window's icon, its title and the
// minimise, maximise/restore and close buttons. It only tells what the user asked for; the
// frame decides what happens. Neither it nor its buttons ever take the keyboard focus.
class CaptionBar : public QWidget
{
    Q_OBJECT

public:
    // window is the top-level window the bar captions, and its parent.
    explicit CaptionBar(QWidget* window);

    // The hit-test code of a point of the bar: SysMenu, MinButton, MaxButton, Close or Caption.
    HitTest hitTest(QPoint pos) const;

    QRect iconRect() const;  // where the 16 px icon is drawn
    QRect titleRect() const; // the room left for the title between the icon and the buttons
    // The title as drawn now: elided on the right where the bar is too narrow for it.
    QString elidedTitle() const;
    QFont titleFont() const;

    // The colours of the bar as the window's activation leaves them; the frame's borders too.
    QColor backgroundColor() const;
    QColor foregroundColor() const;

    QAbstractButton* minimizeButton() const;
    QAbstractButton* maximizeButton() const;
    QAbstractButton* closeButton() const;

    // The window's state as the frame tells it: a maximised or full-screen window's middle
    // button restores it, any other's maximises it.
    void setMaximized(bool maximized);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void minimizeRequested();
    void maximizeRestoreRequested();
    void closeRequested();
    // A right-click on the bar, or a click on the icon; globalPos is where the menu opens.
    void systemMenuRequested(QPoint globalPos);
    // The caption was dragged past the start-drag distance with the left button held.
    void moveRequested();
    // A double-click on the caption (HitTest::Caption) or on the icon (HitTest::SysMenu).
    void doubleClicked(HitTest hitTest);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString displayTitle() const;

    QWidget* m_window;
    CaptionButton* m_minimize;
    CaptionButton* m_maximize;
    CaptionButton* m_close;
    QPoint m_pressPos;
    bool m_movePending = false;
};
