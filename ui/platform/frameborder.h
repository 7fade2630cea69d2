#pragma once

#include <QWidget>

class CaptionBar;

// The drawn frame's borders: a widget over the ring between the window's edges and the caption
// bar and client, painted in the caption's colour. The pointer goes through it to the window,
// where the frame turns presses on the ring into resizes.
class FrameBorder : public QWidget
{
public:
    // Covers the whole of window, which it is a child of; hidden while it has no thickness.
    FrameBorder(QWidget* window, const CaptionBar* bar);

    void setThickness(int thickness);
    int thickness() const { return m_thickness; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateMask();

    const CaptionBar* m_bar;
    int m_thickness = 0;
};
