#!/usr/bin/env bash
# The keys of the list and of the text boxes with the real keyboard in a real X server: the
# Delete key deletes the selected row as one step; Ctrl+Z brings it back; Ctrl+Y and
# Ctrl+Shift+Z in a text box or the code pane redo the box's own typing, never a step of the
# list; Shift+F10 and the menu key open the list's menu; Return, F2 and Enter on a row edit it,
# as a double-click does, while in a text box or the code pane they type as ever; closing with
# code not copied asks, and its keys answer. The list is read from the code that Copy puts on the
# clipboard: the declarations come newest first.
# Usage: list_keys_test.sh PATH_TO_PROPWRIGHT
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
expect_list() {
    copy
    expect_clipboard "$1"'\r\n' "$2"
}
shown_windows() { xwininfo -root -tree | grep -c '("propwright" "propwright")'; }
shows() { [ "$(shown_windows)" -eq "$1" ]; }
abc='Private m_C As Int\r\nPrivate m_B As Int\r\nPrivate m_A As Int\r\n\r\n\r\n'

printf 'Private m_C As Int\r\nPrivate m_B As Int\r\nPrivate m_A As Int\r\n' |
    xclip -i -selection clipboard
xdotool mousemove $(at 540 160) click 1
xdotool key --clearmodifiers ctrl+v
expect_list "$abc" "the pasted list is not A, B, C"

# B, the second row, selected with the mouse and deleted with the Delete key. In this
# session's font the header is 15 pixels high and each row 11.
xdotool mousemove $(at 420 32) click 1
xdotool key --clearmodifiers Delete
expect_list 'Private m_C As Int\r\nPrivate m_A As Int\r\n\r\n' "the Delete key did not delete B"
xdotool key --clearmodifiers ctrl+z
expect_list "$abc" "Ctrl+Z did not bring B back"

# Typing in the name box and in the code pane, then each one's own undo and redo: the Delete
# that Ctrl+Z undid stays undone, and Create shows the name that the box's redo gave back.
for box in name code; do
    if [ "$box" = name ]; then
        xdotool mousemove $(at 100 44) click 1
        xdotool type D
    else
        xdotool mousemove $(at 360 300) click 1
        xdotool type x
    fi
    xdotool key --clearmodifiers ctrl+z
    xdotool key --clearmodifiers ctrl+y
    xdotool key --clearmodifiers ctrl+z
    xdotool key --clearmodifiers ctrl+shift+z
    # The pane's own text goes into Copy: its x is undone once more before.
    [ "$box" = code ] && xdotool key --clearmodifiers ctrl+z
    expect_list "$abc" "Ctrl+Y or Ctrl+Shift+Z in the $box box redid a step of the list"
done
xdotool mousemove $(at 136 145) click 1 # Create
copy
has_d() { read_clipboard | head -n 1 | grep -q '^Private m_D As '; }
wait_until 10 has_d || fail "the name box's own redo did not give D back: $(read_clipboard | head -n 1)"

# The list's menu by the keys, with a row selected.
xdotool mousemove $(at 420 21) click 1
for key in Menu shift+F10; do
    xdotool key --clearmodifiers "$key"
    wait_until 10 shows 2 || fail "$key did not open the list's menu"
    xdotool key Escape
    wait_until 10 shows 1 || fail "Escape did not close the menu that $key opened"
done

# Return, F2, the keypad's Enter and a double-click on a row edit it: it leaves the list, and
# Create puts it back at the end. The list is now A, B, C, D, with A selected and the focus on it.
# The fields of the list as Copy gives them, newest first: the list's order backwards.
fields() { read_clipboard | sed -n 's/^Private m_\([A-Z]\) As .*/\1/p' | tr -d '\r\n'; }
fields_are() { copy && [ "$(fields)" = "$1" ]; }
expect_fields() { wait_until 10 fields_are "$1" || fail "$2: the fields are $(fields), not $1"; }
row() { echo $((21 + 11 * $1)); }
create() { xdotool mousemove $(at 136 145) click 1; }
xdotool key --clearmodifiers Return
expect_fields DCB "Return on the list did not edit A"
create
expect_fields ADCB "Create did not put A back at the end"
xdotool mousemove $(at 420 "$(row 0)") click 1 # B
xdotool key --clearmodifiers F2
expect_fields ADC "F2 on the list did not edit B"
create
xdotool mousemove $(at 420 "$(row 0)") click 1 # C
xdotool key --clearmodifiers KP_Enter
expect_fields BAD "Enter on the list did not edit C"
create
xdotool mousemove $(at 420 "$(row 1)") click --repeat 2 --delay 40 1 # A
expect_fields CBD "a double-click on a row did not edit A"
create
expect_fields ACBD "Create did not put A back after the double-click"

# In the text boxes the keys type as ever, while a row of the list is selected: Return starts a
# new line of help, F2 and Return in the name box do nothing. Created after New Property, with a
# getter and a setter, E has both help lines and the list keeps every row.
xdotool mousemove $(at 50 145) click 1 # New Property
xdotool mousemove $(at 420 "$(row 0)") click 1 # D
xdotool mousemove $(at 100 90) click 1
xdotool key --clearmodifiers ctrl+a
xdotool type x
xdotool key --clearmodifiers Return F2
xdotool type y
xdotool mousemove $(at 100 44) click 1
xdotool key --clearmodifiers ctrl+a
xdotool type E
xdotool key --clearmodifiers F2 Return
create
expect_fields EACBD "a key in a text box edited a row of the list"
read_clipboard | tr -d '\r' | grep -A1 -x "'x" | grep -qx "'y" ||
    fail "Return in the help box did not start a line: $(read_clipboard | tail -8)"
# In the code pane Return breaks the line: Copy takes the pane with one more line break at its end.
read_clipboard >"$XSESSION_TMP/before"
xdotool mousemove $(at 360 300) click 1
xdotool key --clearmodifiers ctrl+End F2 Return
has_one_more_break() {
    copy && read_clipboard >"$XSESSION_TMP/after" &&
        cmp -s "$XSESSION_TMP/after" <(cat "$XSESSION_TMP/before"; printf '\r\n')
}
wait_until 10 has_one_more_break || fail "Return in the code pane did not add a line break"

# Closing with code that Copy has not taken since the last change asks first: Escape cancels,
# and Alt+L closes without copying. Create changes the list after the last Copy.
create
is_running() { kill -0 "$APP_PID" 2>/dev/null; }
has_ended() { ! is_running; }
xdotool key --clearmodifiers alt+F4
wait_until 10 shows 2 || fail "closing with code not copied did not ask"
xdotool key Escape
wait_until 10 shows 1 || fail "Escape did not close the question"
is_running || fail "Escape in the question closed the window"
xdotool key --clearmodifiers alt+F4
wait_until 10 shows 2 || fail "closing again did not ask again"
xdotool key --clearmodifiers alt+l
wait_until 10 has_ended || fail "Close in the question did not close the window"
wait "$APP_PID"
status=$?
APP_PID=
[ $status -eq 0 ] || fail "the program ended with status $status"
echo "PASS: Delete, Ctrl+Z, Return, F2, Enter, the boxes' own keys and the menu keys with the real keyboard; closing asks"
