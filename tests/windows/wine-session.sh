#!/usr/bin/env bash
# Runs a command in a private X server with a wine prefix whose programs all share one wine
# virtual desktop. In that desktop wine draws the windows' frames itself and sends them the
# non-client messages (a caption double-click as WM_NCLBUTTONDBLCLK), as Windows does; its
# coordinates are the X screen's.
# Usage: wine-session.sh PREFIX_DIR COMMAND [ARGS...]
# The prefix is made on first use (about 20 seconds) and kept for the next runs.
set -uo pipefail
prefix=$(realpath -m "${1:?usage: wine-session.sh PREFIX_DIR COMMAND [ARGS...]}")
shift
source "$(dirname "$0")/../x11/xsession.sh"

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine_stop() {
    wineserver -k 2>/dev/null
    xsession_stop
}
trap wine_stop EXIT

# No window manager: the virtual desktop is the only X window, and wine manages its own.
xsession_start 1280x1024 no-wm

# The prefix's programs share one virtual desktop with a task bar, as on Windows, so that the
# work area is smaller than the screen.
marker=$prefix/propwright-desktop
if [ ! -f "$marker" ]; then
    echo "Preparing the wine prefix $prefix"
    wineboot -i >"$XSESSION_TMP/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$XSESSION_TMP/wineboot.log")"
    desktops='HKCU\Software\Wine\Explorer\Desktops'
    { wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f &&
        wine reg add "$desktops" /v Default /t REG_SZ /d 1280x1024 /f &&
        wine reg add "$desktops\\Default" /v EnableShell /t REG_DWORD /d 1 /f; } >/dev/null ||
        fail "could not set up the prefix's virtual desktop"
    wineserver -w
    touch "$marker"
fi
"$@"
status=$?
exit $status
