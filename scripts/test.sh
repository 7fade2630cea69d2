#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite: a build under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets for a fixed number of runs
# from their seeds, a Release build, and, on an x86-64 machine where the Qt kit for Windows is
# present, the Windows build with its tests under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# The builds are the presets of CMakePresets.json; the sanitizers' options are in its test presets.
jobs=$(nproc)

echo "== Formatting (clang-format)"
scripts/check-format.sh

echo "== Sanitizer build (ASan + UBSan)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

echo "== Fuzzing (libFuzzer under ASan + UBSan, a fixed number of runs a target from a fixed seed)"
scripts/fuzz.sh --fixed

echo "== Release build"
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"

echo "== Windows build (mingw-w64, tests under wine)"
source scripts/windows-kit.sh
if [ "$(uname -m)" != x86_64 ]; then
    echo "Windows build and tests skipped: they need an x86-64 machine, where wine runs the x86-64 programs; this one is $(uname -m)."
elif is_qt_kit "$PROPWRIGHT_QT_MINGW"; then
    scripts/setup-windows.sh
    scripts/test-windows.sh
else
    echo "Windows build and tests skipped: no Qt for Windows in $PROPWRIGHT_QT_MINGW (scripts/setup-windows.sh builds it, about 40 minutes)."
fi
