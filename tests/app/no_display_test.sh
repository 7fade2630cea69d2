#!/usr/bin/env bash
# propwright --help and --version answer with no display at all (no DISPLAY, WAYLAND_DISPLAY
# or QT_QPA_PLATFORM), so without the window system plugin that would abort; the answer goes
# to standard output, nothing to standard error, and the status is 0. A mistyped option is
# refused there too, with status 2. Without those options
# the program still needs a display, which shows the answers came before the window.
# Usage: no_display_test.sh PROPWRIGHT VERSION
set -uo pipefail
program=$1
version=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

expected_help="Usage: propwright [options]
Writes the property code of class modules for a BASIC-family language,
in one window. Other arguments go to Qt, such as -platform and -style.

Options:
  -h, -?, --help  Shows this help.
  -v, --version   Shows the version."

# option  expected standard output
while IFS='|' read -r option expected; do
    expected=${expected//\\n/$'\n'}
    no_display "$program" $option >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] || fail "$option: status $status: $(cat "$work/err")"
    [ "$(cat "$work/out")" = "$expected" ] || fail "$option: printed
$(cat "$work/out")
expected
$expected"
    [ ! -s "$work/err" ] || fail "$option: wrote to standard error: $(cat "$work/err")"
    echo "$option: answered without a display"
done <<ROWS
--version|propwright $version
-v|propwright $version
--help|${expected_help//$'\n'/\\n}
-platform xcb --help|${expected_help//$'\n'/\\n}
ROWS

# A mistyped option is a usage error before any display is needed: status 2, the error on
# standard error, nothing on standard output.
no_display "$program" --verison >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "--verison: status $status, expected 2"
grep -q "Unknown option 'verison'" "$work/err" || fail "--verison: said $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "--verison: wrote to standard output: $(cat "$work/out")"

# The window itself cannot start without a display: it fails rather than answering.
no_display timeout 20 "$program" >"$work/out" 2>&1 && fail "the window started without a display"
[ ! -s "$work/out" ] || grep -q 'platform plugin' "$work/out" ||
    fail "without options and without a display: $(cat "$work/out")"

[ "$failures" -eq 0 ] || exit 1
echo "propwright answers --help and --version with no display"
