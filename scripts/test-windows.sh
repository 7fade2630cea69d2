#!/usr/bin/env bash
# Cross-builds propwright.exe, the zip, the installer and the test suite for Windows into
# build-windows-tests/ (the windows-tests preset), then runs the suite under wine: the model and
# window tests, the real program under wine's own window management, and the zip and the
# installer as users get them. Needs the Windows Qt kit and NSIS (scripts/setup-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-kit.sh
if [ "$(uname -m)" != x86_64 ]; then
    echo "The Windows build and its tests need an x86-64 machine, where wine runs the x86-64 programs; this one is $(uname -m)." >&2
    exit 1
fi
if ! is_qt_kit "$PROPWRIGHT_QT_MINGW"; then
    echo "No Qt for Windows in $PROPWRIGHT_QT_MINGW: run scripts/setup-windows.sh first." >&2
    exit 1
fi
cmake --preset windows-tests >/dev/null
cmake --build --preset windows-tests

# The window tests share a desktop, where only one window is active: each session runs one test
# at a time. Two sessions, each with its own prefix, X server and desktop, take every other test.
run_half() {
    tests/windows/wine-session.sh "build-windows-tests/wineprefix-$1" \
        ctest --preset windows-tests -I "$1,,2" >"build-windows-tests/ctest-$1.log" 2>&1
}
status=0
run_half 1 &
first=$!
run_half 2 || status=$?
wait "$first" || status=$?
cat build-windows-tests/ctest-1.log build-windows-tests/ctest-2.log
exit $status
