#!/usr/bin/env bash
# A row of the list dragged with the real mouse in a real X server with a window manager: it
# moves where it is dropped, and Ctrl+Z puts it back. The list's order is read from the code
# that Copy puts on the clipboard: the declarations come newest first.
# Usage: drag_row_test.sh PATH_TO_PROPWRIGHT
set -uo pipefail
program=$1
here=$(dirname "$0")
source "$here/xsession.sh"

xsession_start
start_program "$program"
is_active() { [ "$(xdotool getactivewindow)" = "$win" ]; }
wait_until 10 is_active || fail "the window did not become active"

read -r x0 y0 w0 h0 <<<"$(geometry "$win")"
frame=$((h0 - 375)) # caption bar and borders around the 375-pixel client area
border=$(((w0 - 726) / 2))
client_x=$((x0 + border))
client_y=$((y0 + frame - border))
at() { echo $((client_x + $1)) $((client_y + $2)); }

read_clipboard() { xclip -o -selection clipboard -t UTF8_STRING; }
copy() { xdotool mousemove $(at 308 145) click 1; }
expect_order() {
    copy
    expect_clipboard "$1"'\r\n\r\n\r\n' "$2"
}

# Three properties without Subs, A, B and C in the list, pasted with Ctrl+V on the list.
printf 'Private m_C As Int\r\nPrivate m_B As Int\r\nPrivate m_A As Int\r\n' |
    xclip -i -selection clipboard
xdotool mousemove $(at 540 160) click 1
xdotool key --clearmodifiers ctrl+v
expect_order 'Private m_C As Int\r\nPrivate m_B As Int\r\nPrivate m_A As Int\r\n' \
    "the pasted list is not A, B, C"

# The first row dragged below the last row: A goes to the end. In this session's font the
# header is 15 pixels high and each row 11; a press on another row gives another order.
read -r from_x from_y <<<"$(at 420 21)"
xdotool mousemove --sync "$from_x" "$from_y" mousedown 1
for step in 8 16 24 40 60 80 100 120 140; do
    xdotool mousemove --sync "$from_x" $((from_y + step))
done
xdotool mouseup 1
expect_order 'Private m_A As Int\r\nPrivate m_C As Int\r\nPrivate m_B As Int\r\n' \
    "the dragged row did not move to the end: the list is not B, C, A"

# The drag was one step: Ctrl+Z, with the focus on Copy, puts A back in front.
xdotool key --clearmodifiers ctrl+z
expect_order 'Private m_C As Int\r\nPrivate m_B As Int\r\nPrivate m_A As Int\r\n' \
    "Ctrl+Z did not put the dragged row back"
echo "PASS: a row dragged with the mouse moves, and Ctrl+Z puts it back"
