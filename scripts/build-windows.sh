#!/usr/bin/env bash
# Cross-builds propwright.exe and propwright-gen.exe for 64-bit Windows (Release) into
# build-windows/: self-contained executables, the window's with its icon, manifest and
# version block: the windows preset of CMakePresets.json.
# Needs the Windows Qt kit: scripts/setup-windows.sh makes it. Further arguments go to CMake's
# configure step (scripts/test-windows.sh adds -DBUILD_TESTING=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-kit.sh
if ! is_qt_kit "$PROPWRIGHT_QT_MINGW"; then
    echo "No Qt for Windows in $PROPWRIGHT_QT_MINGW: run scripts/setup-windows.sh first." >&2
    exit 1
fi

# The program alone unless told otherwise.
cmake --preset windows "$@" >/dev/null
cmake --build --preset windows --target propwright propwright-gen
exe=build-windows/propwright.exe
echo "Built $exe ($(du -h "$exe" | cut -f1)); it runs on Windows 10 and 11."
