#!/usr/bin/env bash
# The drawn frame hands moves and resizes to the window manager: a drag on the caption moves the
# window, a drag on a border resizes it, each by as far as the pointer went, with the real
# pointer (xdotool) in a real X server with a window manager.
# Usage: frame_drag_test.sh PATH_TO_PROPWRIGHT
set -uo pipefail
program=$1
here=$(dirname "$0")
source "$here/xsession.sh"

xsession_start
start_program "$program"
is_viewable() { xwininfo -id "$win" | grep -q IsViewable; }
wait_until 30 is_viewable || fail "the window was not shown"

geometry_is() { [ "$(geometry "$win")" = "$1" ]; }

# drag FROM_X FROM_Y TO_X TO_Y EXPECTED: presses the left button at FROM, moves past the start
# distance of a drag and on to TO, and holds the button until the window has EXPECTED as its
# geometry. The window manager takes the pointer over once the program asks it to; until then a
# motion may reach the program instead, so the last step is repeated until the window follows.
# Now and then (about one drag in ten here) the window manager does not take over a drag that
# xdotool starts within a millisecond of the press; the window then stays where it was, and the
# drag is made again from a new press, as a user would make it again.
# The program asks the window manager to take the drag over from where the pointer is when it
# handles the press (a border) or the first move past the drag distance (the caption). On a busy
# machine it may handle either late, when the pointer has gone on and the drag would start from
# there, so the pointer rests a moment after each, as a hand does.
drag() {
    local from_x=$1 from_y=$2 to_x=$3 to_y=$4 expected=$5 before attempt status
    before=$(geometry "$win")
    follows() {
        xdotool mousemove $((to_x - 1)) "$to_y" mousemove "$to_x" "$to_y"
        geometry_is "$expected"
    }
    for attempt in 1 2 3; do
        xdotool mousemove "$from_x" "$from_y" mousedown 1 sleep 0.3
        xdotool mousemove $((from_x + 20)) "$from_y" sleep 0.3
        wait_until 5 follows
        status=$?
        xdotool mouseup 1
        [ $status -eq 0 ] && return 0
        geometry_is "$before" || return 1
        echo "the window manager did not take drag $attempt over; again" >&2
    done
    return 1
}

read -r x y w h <<<"$(geometry "$win")"
frame=$((h - 375))
border=$(((w - 726) / 2))
caption=$((frame - 2 * border))
echo "window $win at $x,$y size ${w}x$h (caption $caption, border $border)"

# The caption, dragged 120 right and 60 down from where the drag started (20 right of the press).
from_x=$((x + w / 3))
from_y=$((y + border + caption / 2))
drag "$from_x" "$from_y" $((from_x + 20 + 120)) $((from_y + 60)) "$((x + 120)) $((y + 60)) $w $h" ||
    fail "a drag on the caption did not move the window by 120,60: $(geometry "$win")"
x=$((x + 120))
y=$((y + 60))
wait_until 5 geometry_is "$x $y $w $h" || fail "the window did not stay where it was moved"
echo "move: a drag on the caption moves the window"

# The right border, in its middle, dragged 20 on past the press and then 60 further: 80 wider.
from_x=$((x + w - 2))
from_y=$((y + h / 2))
drag "$from_x" "$from_y" $((from_x + 80)) "$from_y" "$x $y $((w + 80)) $h" ||
    fail "a drag on the right border did not widen the window by 80: $(geometry "$win")"
w=$((w + 80))

# The bottom border, dragged 20 right (which does nothing to the height) and 50 down.
from_x=$((x + w / 2))
from_y=$((y + h - 2))
drag "$from_x" "$from_y" $((from_x + 20)) $((from_y + 50)) "$x $y $w $((h + 50))" ||
    fail "a drag on the bottom border did not make the window 50 taller: $(geometry "$win")"
h=$((h + 50))
echo "resize: drags on the right and bottom borders resize the window"

# The window's own layout follows: a double-click on the caption still rolls it up from there.
xdotool mousemove $((x + w / 3)) $((y + border + caption / 2)) click --repeat 2 --delay 40 1
wait_until 10 geometry_is "$x $y $w $frame" ||
    fail "the resized window did not roll up in place: $(geometry "$win")"
echo "frame drag test passed"
