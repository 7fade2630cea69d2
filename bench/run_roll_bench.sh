#!/usr/bin/env bash
# Runs bench_roll on a real X server: a private Xvfb with the openbox window manager, then on
# the offscreen platform for comparison. Arguments after the executable go to bench_roll.
#     bench/run_roll_bench.sh [path/to/bench_roll] [--rolls=N]
set -euo pipefail

bench=${1:-"$(dirname "$0")/../build/bench/bench_roll"}
[[ $# -gt 0 ]] && shift
if [[ ! -x $bench ]]; then
    echo "no bench_roll at $bench: build the Release build first, or give its path" >&2
    exit 1
fi
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb openbox x11-utils)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once the root window names its check window (5 s the first time).
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || { cat "$work/openbox.log" >&2; exit 1; }
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "openbox did not start" >&2; exit 1; }

echo "== X server (Xvfb $DISPLAY, openbox)"
QT_QPA_PLATFORM=xcb "$bench" "$@"
echo
echo "== offscreen"
QT_QPA_PLATFORM=offscreen "$bench" "$@"
