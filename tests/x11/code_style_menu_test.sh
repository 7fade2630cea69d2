#!/usr/bin/env bash
# The code pane's Code Style submenu with the real keys in a real X server: the menu key and
# Shift+F10 each open one menu, the keys choose Gambas in it, Copy gives the Gambas text with
# its line feeds, the next start of the program keeps the choice, and the keys reach VB.NET,
# the last item, whose text has CR LF and which is kept too.
# Usage: code_style_menu_test.sh PATH_TO_PROPWRIGHT
set -uo pipefail
program=$1
here=$(dirname "$0")
source "$here/xsession.sh"

# The program's settings are in the session's own folder (xsession.sh).
xsession_start

win=""
open_window() {
    start_program "$program"
    wait_until 10 is_active || fail "the window did not become active"
    read -r x0 y0 w0 h0 <<<"$(geometry "$win")"
    frame=$((h0 - 375)) # caption bar and borders around the 375-pixel client area
    border=$(((w0 - 726) / 2))
    client_x=$((x0 + border))
    client_y=$((y0 + frame - border))
}
is_active() { [ "$(xdotool getactivewindow)" = "$win" ]; }
at() { echo $((client_x + $1)) $((client_y + $2)); }
read_clipboard() { xclip -o -selection clipboard -t UTF8_STRING; }
copy() { xdotool mousemove $(at 308 145) click 1; }
# The program's top-level windows on screen: the window, and each open menu.
shown_windows() { xwininfo -root -tree | grep -c '("propwright" "propwright")'; }
shows() { [ "$(shown_windows)" -eq "$1" ]; }

open_window
# A property with a getter, pasted on the list as the default style writes it.
printf 'Private m_A As Int\r\nSub getA As Int\r\n\tReturn m_A\r\nEnd Sub\r\n' |
    xclip -i -selection clipboard
xdotool mousemove $(at 540 160) click 1
xdotool key --clearmodifiers ctrl+v
copy
expect_clipboard 'Private m_A As Int\r\nSub getA As Int\r\n\tReturn m_A\r\nEnd Sub\r\n\r\n' \
    "the pasted property is not in the pane"

# Each key opens the pane's menu once.
xdotool mousemove $(at 300 300) click 1
for key in Menu shift+F10; do
    xdotool key --clearmodifiers "$key"
    wait_until 10 shows 2 || fail "$key did not open the pane's menu"
    xdotool key Escape
    wait_until 10 shows 1 || fail "Escape did not close the menu that $key opened"
done

# Up to the submenu, the last entry; Right into it; Down twice to Gambas.
xdotool key --clearmodifiers Menu
wait_until 10 shows 2 || fail "the menu key did not open the pane's menu"
xdotool key Up Right
wait_until 10 shows 3 || fail "Right did not open the Code Style submenu"
xdotool key Down Down Return
wait_until 10 shows 1 || fail "the menus did not close"
gambas='Property Read A As Int\n\nPrivate m_A As Int\n\nPrivate Function A_Read() As Int\n  Return m_A\nEnd\n\n'
copy
expect_clipboard "$gambas" "Copy did not give the Gambas text"

# The next start keeps the style: the pane of the same list is Gambas again.
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null
grep -qx 'codeStyle=gambas' "$XDG_CONFIG_HOME/Propwright/propwright.conf" ||
    fail "the settings file does not hold the style: $(cat "$XDG_CONFIG_HOME/Propwright/propwright.conf")"
open_window
printf 'Private m_A As Int\r\nSub getA As Int\r\n\tReturn m_A\r\nEnd Sub\r\n' |
    xclip -i -selection clipboard
xdotool mousemove $(at 540 160) click 1
xdotool key --clearmodifiers ctrl+v
copy
expect_clipboard "$gambas" "the style chosen was not kept for the next start"

# VB.NET, the last item, by the same keys: Down three times from the first. Its text has CR LF.
xdotool mousemove $(at 300 300) click 1
xdotool key --clearmodifiers Menu
wait_until 10 shows 2 || fail "the menu key did not open the pane's menu"
xdotool key Up Right
wait_until 10 shows 3 || fail "Right did not open the Code Style submenu"
xdotool key Down Down Down Return
wait_until 10 shows 1 || fail "the menus did not close"
copy
expect_clipboard 'Private m_A As Int\r\n\r\nPublic ReadOnly Property A As Int\r\n    Get\r\n        Return m_A\r\n    End Get\r\nEnd Property\r\n\r\n' \
    "Copy did not give the VB.NET text"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null
grep -qx 'codeStyle=vbnet' "$XDG_CONFIG_HOME/Propwright/propwright.conf" ||
    fail "the settings file does not hold VB.NET: $(cat "$XDG_CONFIG_HOME/Propwright/propwright.conf")"
echo "PASS: the Code Style submenu by keys, Copy in Gambas and in VB.NET, the choice kept"
