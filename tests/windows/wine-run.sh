#!/usr/bin/env bash
# Runs a Windows program under wine: CMake's emulator for the cross build, so ctest runs the
# tests with it. It runs in the prefix and X display that wine-session.sh sets up.
set -uo pipefail
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
    echo "no wine session: run the tests through tests/windows/wine-session.sh" >&2
    exit 1
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Without a console, Qt sends its messages to the debugger's log.
export QT_FORCE_STDERR_LOGGING=1

# Under wine a QtTest program's results written to standard output are lost; they go to a
# file, printed once the program ends.
if [ -n "${PROPWRIGHT_QTEST:-}" ]; then
    log=$(mktemp --suffix=.txt)
    trap 'rm -f "$log"' EXIT
    wine "$@" -o "$(winepath -w "$log"),txt"
    status=$?
    tr -d '\r' <"$log"
    exit $status
fi
exec wine "$@"
