#!/usr/bin/env bash
# The program in a real X server with a window manager, driven as a user drives it: the
# keyboard alone from start-up, the caption's double-click and buttons with the mouse, and
# the clipboard read by another program while it runs.
# Usage: window_system_test.sh PATH_TO_PROPWRIGHT
set -uo pipefail
program=$1
here=$(dirname "$0")
source "$here/xsession.sh"

xsession_start
start_program "$program"
is_active() { [ "$(xdotool getactivewindow)" = "$win" ]; }
wait_until 10 is_active || fail "the window did not become active"

read -r x0 y0 w0 h0 <<<"$(geometry "$win")"
frame=$((h0 - 375))         # caption bar and borders around the 375-pixel client area
border=$(((w0 - 726) / 2))
caption=$((frame - 2 * border))
echo "window $win at $x0,$y0 size ${w0}x$h0 (caption $caption, border $border)"
echo
[ $((x0 + w0 / 2 - 640)) -le 1 ] && [ $((640 - x0 - w0 / 2)) -le 1 ] || fail "not centred across"
[ $((y0 + h0 / 2 - 400)) -le 1 ] && [ $((400 - y0 - h0 / 2)) -le 1 ] || fail "not centred down"

# --- The keyboard alone -------------------------------------------------------------------
key() { xdotool key --clearmodifiers --delay 15 "$@"; }
type_text() { xdotool type --clearmodifiers --delay 15 "$1"; }
# The clipboard as another program reads it.
read_clipboard() { xclip -o -selection clipboard -t UTF8_STRING; }
window_height_is() { [ "$(window_height "$win")" -eq "$1" ]; }
window_height_at_least() { [ "$(window_height "$win")" -ge "$1" ]; }
lacks_state() { ! has_state "$@"; }
wm_state_is() { xprop -id "$win" WM_STATE | grep -q "$1"; }
has_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }

# The focus starts on Copy: Space on it with the pane still empty leaves the clipboard as
# another program left it.
printf 'held before' | xclip -i -selection clipboard
key space
expect_clipboard 'held before' "Copy of the empty pane at start-up changed the clipboard"

# Copy -> code pane -> (Ctrl+Tab) name box; Count, then on to the type box: Int; then to the
# default box: 0; back to Create.
key Tab ctrl+Tab
type_text Count
key Tab Tab Tab Tab
key ctrl+a
type_text Int
key Tab Tab Tab Tab Tab
type_text 0
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space

# Title, a String with a second help line and no default, read only.
key shift+Tab ctrl+a
type_text Title
key Tab Tab Tab Tab ctrl+a
type_text S
key Tab ctrl+End
type_text 'shown on top'
key Tab Tab Tab Tab ctrl+a BackSpace
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
key shift+Tab shift+Tab space

# Create -> ... -> Copy is twelve Tabs on; then into the code pane and back with Shift+Tab,
# which types no tab there.
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab shift+Tab space
count_code='\tReturn m_Count\r\nEnd Sub\r\n\r\n'"'"'gets/sets\r\nSub setCount(value As Int)\r\n\tIf m_Count<>value Then '"'"'lets see if its changed\r\n\t\tm_Count = value\r\n\tEnd If\r\nEnd Sub\r\n'
count_subs="'gets/sets\r\nSub getCount As Int\r\n$count_code"
title_subs="'gets/sets\r\n'shown on top\r\nSub getTitle As String\r\n\tReturn m_Title\r\nEnd Sub\r\n\r\n"
expect_clipboard "Private m_Title As String\r\nPrivate m_Count As Int=0\r\n$count_subs$title_subs" \
    "the code of Count and Title"

# Edit Count from the list with the menu key, then Create it again: it moves to the end.
# Copy -> code pane -> (Ctrl+Tab) name box -> seven Tabs on to the list; Home goes to the
# first row and Space selects it; in the menu, Down reaches Edit.
key Tab ctrl+Tab Tab Tab Tab Tab Tab Tab Tab Home space Menu
key Down Return
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
expect_clipboard "Private m_Count As Int=0\r\nPrivate m_Title As String\r\n$title_subs$count_subs" \
    "Count edited and created again, at the end"

# Delete the first row (Title) with the menu key; the list is six Tabs from Copy.
key Tab ctrl+Tab Tab Tab Tab Tab Tab Tab Tab Home space Menu
key Down Down Return
key Tab Tab Tab Tab Tab Tab space
expect_clipboard "Private m_Count As Int=0\r\n$count_subs" "only Count after Delete"

# Erase All, three Shift+Tabs back from Copy, leaves the pane, and so what Copy takes, as it was.
key shift+Tab shift+Tab shift+Tab space
key Tab Tab Tab space
expect_clipboard "Private m_Count As Int=0\r\n$count_subs" "the pane after Erase All"
echo "keyboard: create, edit, delete, erase all and copy work"

# --- Top Most ------------------------------------------------------------------------------
read -r x y w h <<<"$(geometry "$win")"
topmost_x=$((x + border + 14))
topmost_y=$((y + border + caption + 15))
xdotool mousemove "$topmost_x" "$topmost_y" click 1
wait_until 5 has_state "$win" _NET_WM_STATE_ABOVE || fail "Top Most did not set _NET_WM_STATE_ABOVE"
[ "$(geometry "$win")" = "$x $y $w $h" ] || fail "Top Most moved or resized the window"
[ "$(xdotool search --name '^Propwright \(dbl click' | head -1)" = "$win" ] || fail "the window was re-created"
xdotool mousemove "$topmost_x" "$topmost_y" click 1
wait_until 5 lacks_state "$win" _NET_WM_STATE_ABOVE ||
    fail "Top Most did not clear _NET_WM_STATE_ABOVE"
[ "$(geometry "$win")" = "$x $y $w $h" ] || fail "Top Most off moved or resized the window"
echo "top most: sets and clears _NET_WM_STATE_ABOVE in place"

# --- The roll ------------------------------------------------------------------------------
caption_x=$((x + w / 3))
caption_y=$((y + border + caption / 2))
xdotool mousemove "$caption_x" "$caption_y" click --repeat 2 --delay 40 1
wait_until 5 window_height_is "$frame" ||
    fail "a caption double-click did not roll the window up to its caption bar ($(geometry "$win"))"
read -r rx ry rw rh <<<"$(geometry "$win")"
[ "$rx $ry $rw" = "$x $y $w" ] || fail "the roll-up moved the window: $x $y $w -> $rx $ry $rw"
has_state "$win" MAXIMIZED && fail "a caption double-click maximised the window"
xdotool mousemove "$caption_x" "$caption_y" click --repeat 2 --delay 40 1
wait_until 5 window_height_at_least "$h" ||
    fail "a second double-click did not roll the window down ($(geometry "$win"))"
read -r rx ry rw rh <<<"$(geometry "$win")"
[ "$rx $ry $rw" = "$x $y $w" ] || fail "the roll-down moved the window"
[ "$rh" -eq "$h" ] || fail "the roll-down ended at the height $rh, not the old height $h"
echo "roll: up to the caption bar and down again, in place"

# --- The caption's buttons -----------------------------------------------------------------
read -r x y w h <<<"$(geometry "$win")"
button=$(((caption * 14 + 5) / 10))
button_y=$((y + border + caption / 2))
close_x=$((x + w - border - button / 2))
max_x=$((close_x - button))
min_x=$((max_x - button))

xdotool mousemove "$max_x" "$button_y" click 1
wait_until 5 has_state "$win" _NET_WM_STATE_MAXIMIZED_VERT || fail "the maximise button did not maximise"
read -r mx my mw mh <<<"$(geometry "$win")"
xdotool mousemove $((mx + mw - button * 3 / 2)) $((my + caption / 2)) click 1
wait_until 5 lacks_state "$win" MAXIMIZED || fail "the restore button did not restore"

# A maximised window rolls up from its maximised place and size, as a normal window, and rolls
# back down maximised: Restore then gives the size it had before it was maximised.
read -r x y w h <<<"$(geometry "$win")"
geometry_is() { [ "$(geometry "$win")" = "$1" ]; }
xdotool mousemove "$max_x" "$button_y" click 1
wait_until 5 has_state "$win" _NET_WM_STATE_MAXIMIZED_VERT || fail "the maximise button did not maximise"
wait_until 5 geometry_is "0 0 1280 800" || fail "maximised to $(geometry "$win"), not the screen"
xdotool mousemove $((1280 / 3)) $((caption / 2)) click --repeat 2 --delay 40 1
wait_until 10 window_height_is "$frame" ||
    fail "a double-click did not roll the maximised window up ($(geometry "$win"))"
lacks_state "$win" MAXIMIZED || fail "the rolled-up window still counts as maximised"
geometry_is "0 0 1280 $frame" || fail "the roll-up of a maximised window moved it: $(geometry "$win")"
xdotool mousemove $((1280 / 3)) $((border + caption / 2)) click --repeat 2 --delay 40 1
wait_until 10 has_state "$win" _NET_WM_STATE_MAXIMIZED_VERT ||
    fail "the window did not roll down maximised ($(geometry "$win"))"
wait_until 5 geometry_is "0 0 1280 800" ||
    fail "the roll-down of a maximised window ended at $(geometry "$win")"
# The caption's middle button is Restore again, and gives back the size from before.
xdotool mousemove $((1280 - button * 3 / 2)) $((caption / 2)) click 1
wait_until 5 lacks_state "$win" MAXIMIZED || fail "the restore button did not restore"
wait_until 5 geometry_is "$x $y $w $h" ||
    fail "Restore after the roll gave $(geometry "$win"), not $x $y $w $h"
echo "roll of a maximised window: rolls up in place and back down maximised; Restore gives the old size"

read -r x y w h <<<"$(geometry "$win")"
min_x=$((x + w - border - button / 2 - 2 * button))
button_y=$((y + border + caption / 2))
xdotool mousemove "$min_x" "$button_y" click 1
wait_until 5 wm_state_is Iconic || fail "the minimise button did not minimise"
xdotool windowactivate "$win"
wait_until 5 wm_state_is Normal || fail "the window did not come back"

read -r x y w h <<<"$(geometry "$win")"
xdotool mousemove $((x + w - border - button / 2)) $((y + border + caption / 2)) click 1
wait_until 10 has_ended || fail "the close button did not end the program"
wait "$APP_PID"
status=$?
APP_PID=
[ $status -eq 0 ] || fail "the program ended with status $status"
echo "caption buttons: maximise, restore, minimise and close work"
echo "window system test passed"
