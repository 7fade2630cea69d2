#pragma once

#include <QList>
#include <QRect>

#include <optional>

// What the roll keeps of the window's geometry besides the client height it steps: the heights
// its steps set, to tell the window system's late notices of them from a resize by the user,
// and for a window that was maximised when it rolled up, its maximised place and size and the
// size it had before it was maximised, so that it rolls down to be maximised again.
class RollGeometry
{
public:
    // A roll begins; the heights of an earlier roll are no echoes of this one's steps.
    void begin();
    // A roll-up begins from a maximised window that has just left the maximised state and been
    // put back at its maximised geometry, with the client height it has there. restored is the
    // geometry it had before it was maximised.
    void beginFromMaximized(const QRect& maximized, const QRect& restored, int clientHeight);
    // A step set this client height, as read back from the window.
    void stepped(int clientHeight);

    // The client height the next step starts from, given the one the window reports: a height
    // that an earlier step of this roll set, other than the last, is a late echo of that step
    // and taken as the last one; any other height is the user's and taken as it is.
    int heightToStepFrom(int reported) const;
    // Where the window has to be put back before the next step of the roll-up of a maximised
    // window, which keeps its maximised place and width: the window system may restore the
    // geometry from before the maximise, at once or a few ticks later, and move and resize
    // apart. frameHeight is the window's height less its client height. None when it is there.
    std::optional<QRect> heldGeometry(const QRect& now, int frameHeight) const;
    // The client height at or above which a roll-down ends: the height the window was created
    // with, or that of its maximised size when it was maximised before it rolled up.
    int rollDownTarget(int createdHeight) const;

    // The roll-up ended: the maximised place is no longer held.
    void rolledUp();
    // The roll-down ended. Returns the geometry from before the maximise of a window that was
    // maximised before it rolled up, and is to be maximised again; forgets it.
    std::optional<QRect> rolledDown();

private:
    struct Maximized
    {
        QRect geometry;   // the maximised place and size, outside the maximised state
        QRect restored;   // the geometry from before the maximise
        int clientHeight; // the client height at the maximised size
    };

    QList<int> m_heights;
    std::optional<Maximized> m_maximized;
    bool m_holding = false; // during the roll-up of a maximised window
};
