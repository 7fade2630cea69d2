#!/usr/bin/env bash
# The real propwright.exe under Windows' own window management (wine's virtual desktop, which
# draws the frame and sends the non-client messages), driven as a user drives it: the keyboard
# from start-up, the caption with the mouse; read back with winprobe as Windows sees it.
# Runs inside tests/windows/wine-session.sh.
# Usage: window_system_test.sh PROPWRIGHT_EXE WINPROBE_EXE
set -uo pipefail
program=$1
probe=$2
source "$(dirname "$0")/../x11/xsession.sh"
[ -n "${WINEPREFIX:-}" ] || fail "no wine session: run through tests/windows/wine-session.sh"

caption_prefix='Propwright (dbl click'
# window_state [PREFIX]: sets the window's figures (left, top, right, bottom, client_x,
# client_y, client_width, client_height, topmost, zoomed, foreground, work_*) as variables.
window_state() {
    local line
    line=$(wine "$probe" window "${1:-$caption_prefix}" 2>/dev/null | tr -d '\r') || return 1
    [ -n "$line" ] || return 1
    local pair
    for pair in $line; do
        declare -g "${pair%%=*}=${pair#*=}"
    done
}
has_window() { window_state "$@"; }
key() { xdotool key --clearmodifiers --delay 20 "$@"; }
type_text() { xdotool type --clearmodifiers --delay 20 "$1"; }
# The clipboard as another Windows program reads it: CF_UNICODETEXT, as UTF-8.
read_clipboard() { wine "$probe" clipboard; }

read -r cymin cycaption cydlgframe <<<"$(wine "$probe" metrics | tr -d '\r' | sed 's/[a-z]*=//g')"
limit=$((cymin - cycaption - 2 * cydlgframe))
echo "metrics: SM_CYMIN $cymin, SM_CYCAPTION $cycaption, SM_CYDLGFRAME $cydlgframe: roll-up limit $limit"

wine "$program" >"$XSESSION_TMP/app.log" 2>&1 &
APP_PID=$!
wait_until 60 has_window || fail "no window appeared"
window_state
hwnd0=$hwnd
echo "window $hwnd at $left,$top to $right,$bottom, client ${client_width}x$client_height"
[ "$client_width" -eq 726 ] && [ "$client_height" -eq 375 ] || fail "the client area is not 726x375"
# Centred by its frame in the work area.
centred() { local d=$(($1 - $2)); [ "${d#-}" -le 1 ]; }
work="work area $work_left,$work_top to $work_right,$work_bottom"
centred $((left + right)) $((work_left + work_right)) || fail "not centred across in the $work"
centred $((top + bottom)) $((work_top + work_bottom)) || fail "not centred down in the $work"
is_foreground() { window_state && [ "$foreground" -eq 1 ]; }
# The keys go to whatever has the X focus: the virtual desktop, under the pointer.
xdotool mousemove $(((left + right) / 2)) $((bottom - 10))
wait_until 20 is_foreground || fail "the window did not become the foreground window"

# --- Top Most, from the keyboard: Copy has the focus, Top Most is ten Tabs on ----------------
in_place() {
    window_state && [ "$hwnd $left $top $right $bottom" = "$hwnd0 $1" ] && [ "$foreground" -eq 1 ]
}
topmost_is() { window_state && [ "$topmost" -eq "$1" ]; }
before="$left $top $right $bottom"
key Tab ctrl+Tab Tab Tab Tab Tab Tab Tab Tab Tab
key space
wait_until 10 topmost_is 1 || fail "Top Most did not set WS_EX_TOPMOST"
in_place "$before" || fail "Top Most moved, re-created or deactivated the window"
key space
wait_until 10 topmost_is 0 || fail "Top Most did not clear WS_EX_TOPMOST"
in_place "$before" || fail "Top Most off moved, re-created or deactivated the window"
echo "top most: sets and clears WS_EX_TOPMOST on the same window, in place"

# --- The roll: double-clicks on the caption that wine draws ----------------------------------
caption_x=$(((left + right) / 2))
caption_y=$(((top + client_y) / 2))
client_height_at_most() { window_state && [ "$client_height" -le "$1" ]; }
client_height_at_least() { window_state && [ "$client_height" -ge "$1" ]; }
xdotool mousemove "$caption_x" "$caption_y" click --repeat 2 --delay 60 1
wait_until 10 client_height_at_most "$limit" ||
    fail "a caption double-click did not roll the window up to the limit $limit (client height $client_height)"
# The probe sees only shown windows: the window is still there, rolled up.
rolled=$client_height
[ "$zoomed" -eq 0 ] || fail "a caption double-click maximised the window"
[ "$left $top $right" = "$(cut -d' ' -f1-3 <<<"$before")" ] || fail "the roll-up moved the window"
echo "roll-up: client height $rolled, the window shown"

xdotool mousemove "$caption_x" "$caption_y" click --repeat 2 --delay 60 1
# The last step ends exactly at the height the window was created with.
expected_down=375
wait_until 10 client_height_at_least 375 ||
    fail "a second double-click did not roll the window down (client height $client_height)"
[ "$client_height" -eq "$expected_down" ] || fail "rolled down to $client_height, not $expected_down"
[ "$left $top $right" = "$(cut -d' ' -f1-3 <<<"$before")" ] || fail "the roll-down moved the window"
echo "roll-down: client height $client_height"

# --- Create, then Copy, from the keyboard ------------------------------------------------------
# Top Most -> (Shift+Tab x8) name box: Count; four Tabs to the type box: Int; five on to the
# default box: 0; eight back to Create; twelve on to Copy.
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
type_text Count
key Tab Tab Tab Tab ctrl+a
type_text Int
key Tab Tab Tab Tab Tab
type_text 0
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
# On to Copy, then into the code pane and back with Shift+Tab, which types no tab there.
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab shift+Tab space
count_code="Private m_Count As Int=0\r\n'gets/sets\r\nSub getCount As Int\r\n\tReturn m_Count\r\nEnd Sub\r\n\r\n'gets/sets\r\nSub setCount(value As Int)\r\n\tIf m_Count<>value Then 'lets see if its changed\r\n\t\tm_Count = value\r\n\tEnd If\r\nEnd Sub\r\n"
expect_clipboard "$count_code" "Create then Copy did not put the code of Count on the clipboard"
echo "copy: the exact code text, CR LF included, on the Windows clipboard; Shift+Tab leaves the code pane"

# --- Copy while another program holds the clipboard open -------------------------------------
# Count again (Create is three Tabs on from Copy, past the pane with Ctrl+Tab) changes the pane,
# so a Copy that got through would change the clipboard.
key Tab ctrl+Tab Tab space
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
mkfifo "$XSESSION_TMP/hold"
wine "$probe" hold-clipboard <"$XSESSION_TMP/hold" >"$XSESSION_TMP/held" 2>&1 &
HOLD_PID=$!
exec {hold}>"$XSESSION_TMP/hold"
wait_until 20 grep -q held "$XSESSION_TMP/held" || fail "the probe could not hold the clipboard"
key space
# The error box, captioned with the program's name alone (the window's caption says more).
has_box() { wine "$probe" titled Propwright 2>/dev/null | grep -q hwnd=; }
wait_until 20 has_box || fail "Copy with the clipboard held open showed no error box"
echo "copy with the clipboard held: the error box shows"
exec {hold}>&-
wait "$HOLD_PID"
expect_clipboard "$count_code" "a failed Copy changed the clipboard"
key Return
error_box_gone() { ! has_box; }
wait_until 10 error_box_gone || fail "the error box did not close on Enter"
# The focus is back on Copy, and a Copy now gets through.
key space
count_subs=${count_code#Private m_Count As Int=0\\r\\n}
expect_clipboard "Private m_Count As Int=0\r\n$count_code$count_subs" "Copy after the clipboard was freed"
echo "copy with the clipboard held: nothing changed; copies again once freed"

key alt+F4
has_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }
wait_until 20 has_ended || fail "Alt+F4 did not end the program"
wait "$APP_PID"
status=$?
APP_PID=
[ $status -eq 0 ] || fail "the program ended with status $status"
echo "windows window system test passed"
