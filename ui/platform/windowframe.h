#pragma once

#include <QMargins>
#include <QSize>
#include <QtGlobal>

#include <functional>
#include <memory>

class QByteArray;
class QString;
class QWidget;

// Where a point of the window lies: the parts of the non-client area and the client area.
// Numbered as Windows numbers its hit-test codes, which the native frame converts at its
// boundary with the system.
enum class HitTest {
    Nowhere = 0,
    Client = 1,
    Caption = 2,
    SysMenu = 3,
    MinButton = 8,
    MaxButton = 9,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
    Close = 20,
};

// The figures from which the roll-up limit is computed, as the system's metrics give them.
struct FrameMetrics
{
    int cyMin = 0;      // smallest height of a window
    int cyCaption = 0;  // height of a caption bar
    int cyDlgFrame = 0; // thickness of a dialog frame border
};

// The window's caption and frame: the system's own where the window system tells the program
// of caption double-clicks (Windows), a frameless window with a drawn caption bar elsewhere.
// Chosen once by createWindowFrame(). The frame keeps the client widget filling the client
// area whenever the window changes size; the window itself has no layout, so that nothing
// imposes a minimum height on it. The frame is the one listener to the window's changes of size
// and state, and tells the parts it draws.
class WindowFrame
{
public:
    // Answers a double-click on the non-client area with its hit-test code; returns true when
    // it handled the click, false to let the frame's default handling run.
    using DoubleClickHandler = std::function<bool(HitTest hitTest)>;

    virtual ~WindowFrame() = default;

    virtual FrameMetrics metrics() const = 0;
    // The room the frame takes inside the top-level widget around the client area, as things
    // stand now (a drawn caption bar and borders; nothing where the system draws the frame).
    // The window's size is the client's size grown by these margins.
    virtual QMargins clientMargins() const = 0;
    // The frame that the window system draws outside the top-level widget (none when the
    // frame is drawn inside it). The window is centred with it.
    virtual QMargins systemFrameMargins() const = 0;
    virtual void setDoubleClickHandler(DoubleClickHandler handler) = 0;
    // The smallest size the client area may be given, by the user or the program; an empty
    // size for none beyond what the frame itself needs.
    virtual void setMinimumClientSize(QSize size) = 0;
    // Ends the window menu (the system menu) with a separator and the About item named text,
    // whose choice runs handler after the menu has closed.
    virtual void addAboutItem(const QString& text, std::function<void()> handler) = 0;
    // A message of the window system for the top-level window (QWidget::nativeEvent), offered
    // to the frame first. Returns true when the frame answered it, with the answer in result.
    virtual bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
    {
        (void)eventType, (void)message, (void)result;
        return false;
    }
};

// Makes window a framed top-level window around client (a child of window).
std::unique_ptr<WindowFrame> createWindowFrame(QWidget* window, QWidget* client);
