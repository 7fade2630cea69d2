# Sourced by the window-system tests: a private X server with a window manager, and the
# small helpers that drive and read it. Nothing here sleeps for a fixed time: every wait
# polls for the state it needs, up to a limit.

XSESSION_TMP=$(mktemp -d)
# The program keeps its settings in the session's own folder: the user's own choices, such as
# the code style, neither change what the tests see nor are changed by them.
export XDG_CONFIG_HOME=$XSESSION_TMP/config

xsession_stop() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
    # A test may have stopped the window manager (SIGSTOP): it ends only once it goes on.
    [ -n "${WM_PID:-}" ] && kill -CONT "$WM_PID" 2>/dev/null && kill "$WM_PID" 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    [ -n "${KEEP_XSESSION_LOGS:-}" ] && cat "$XSESSION_TMP/app.log" >&2
    rm -rf "$XSESSION_TMP"
}
trap xsession_stop EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_until SECONDS COMMAND...: polls COMMAND every 20 ms until it succeeds.
wait_until() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.02
    done
}

# xsession_start [SCREEN_SIZE [no-wm]]: the X server, by default 1280x800, and the window
# manager unless told otherwise.
xsession_start() {
    local screen=${1:-1280x800} wm=${2:-openbox}
    # -displayfd picks a free display and tells its number once the server is ready.
    mkfifo "$XSESSION_TMP/displayfd"
    exec {fd}<>"$XSESSION_TMP/displayfd"
    Xvfb -displayfd "$fd" -screen 0 "${screen}x24" -nolisten tcp >"$XSESSION_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local display=""
    read -r -t 30 display <&"$fd" || fail "Xvfb did not start: $(cat "$XSESSION_TMP/xvfb.log")"
    export DISPLAY=":$display"
    # The server takes connections before anything else starts.
    wait_until 30 xprop -root -len 0 || fail "the X server took no connection"
    [ "$wm" = no-wm ] && return 0
    # Openbox can take seconds to start, many on a loaded machine; the program must find it
    # running. Now and then it ends at once, unable to open the display it was given: it is
    # started again, up to three times.
    local try
    for try in 1 2 3; do
        openbox >"$XSESSION_TMP/openbox.log" 2>&1 &
        WM_PID=$!
        wait_until 90 wm_started_or_ended
        wm_started && return 0
    done
    fail "the window manager did not start: $(cat "$XSESSION_TMP/openbox.log")"
}

wm_started() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wm_started_or_ended() { wm_started || ! kill -0 "$WM_PID" 2>/dev/null; }

# start_program PROGRAM [ARGS...]: starts the program in the session (its output added to
# app.log) and waits for its window. Sets APP_PID, which the session's end stops, and win.
start_program() {
    "$@" >>"$XSESSION_TMP/app.log" 2>&1 &
    APP_PID=$!
    wait_until 30 xdotool search --name '^Propwright \(dbl click' || fail "no window appeared"
    win=$(xdotool search --name '^Propwright \(dbl click' | head -1)
}

# The outer geometry of window $1 as "x y width height", in root coordinates.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

window_height() { geometry "$1" | cut -d' ' -f4; }

net_wm_state() { xprop -id "$1" _NET_WM_STATE; }

has_state() { net_wm_state "$1" | grep -q "$2"; }

# expect_clipboard TEXT MESSAGE: waits until the clipboard holds TEXT (printf escapes) byte for
# byte, as the test's own read_clipboard prints it; fails with MESSAGE and both texts if not.
clipboard_is() {
    read_clipboard >"$XSESSION_TMP/clipboard" 2>/dev/null &&
        cmp -s "$XSESSION_TMP/clipboard" "$XSESSION_TMP/expected"
}
expect_clipboard() {
    printf '%b' "$1" >"$XSESSION_TMP/expected"
    wait_until 10 clipboard_is || {
        echo "expected: $(od -An -c "$XSESSION_TMP/expected")" >&2
        echo "actual:   $(od -An -c "$XSESSION_TMP/clipboard")" >&2
        fail "$2"
    }
}
