#!/usr/bin/env bash
# Starts the program in a private X server with a D-Bus session and the AT-SPI bus, then reads
# and operates its window with a screen reader's library (atspi_client.py).
# Usage: atspi_test.sh PROGRAM
set -uo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${PROPWRIGHT_IN_DBUS_SESSION:-}" ]; then
    # A session bus of our own, ended with the test.
    exec env PROPWRIGHT_IN_DBUS_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/../x11/xsession.sh"
[ $# -eq 1 ] || fail "usage: $0 PROGRAM"

xsession_start 1280x800 no-wm
launcher=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher 2>/dev/null | head -n 1)
[ -n "$launcher" ] || fail "no at-spi-bus-launcher (at-spi2-core)"
"$launcher" --launch-immediately >"$XSESSION_TMP/atspi.log" 2>&1 &
ATSPI_PID=$!
wait_until 30 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress ||
    fail "the AT-SPI bus did not start: $(cat "$XSESSION_TMP/atspi.log")"

# Qt offers its tree on the bus when it finds the bus, or when told to at all times.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >"$XSESSION_TMP/app.log" 2>&1 &
APP_PID=$!
/usr/bin/python3 "$(dirname "$0")/atspi_client.py"
status=$?
kill "$ATSPI_PID" 2>/dev/null
[ $status -eq 0 ] || cat "$XSESSION_TMP/app.log" >&2
exit $status
