#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite: a build under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets for a short while from their
# seeds, a Release build, and, where the Qt kit for Windows is present, the Windows build with
# its tests under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

echo "== Formatting (clang-format)"
scripts/check-format.sh

echo "== Sanitizer build (ASan + UBSan)"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROPWRIGHT_SANITIZE=ON \
    -DPROPWRIGHT_BENCHMARKS=OFF -DBUILD_TESTING=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize -j"$jobs" --timeout 600 --no-tests=error

echo "== Fuzzing (libFuzzer under ASan + UBSan, 30 seconds a target)"
scripts/fuzz.sh 30

echo "== Release build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --timeout 600 --no-tests=error

echo "== Windows build (mingw-w64, tests under wine)"
source scripts/windows-kit.sh
if is_qt_kit "$PROPWRIGHT_QT_MINGW"; then
    scripts/setup-windows.sh
    scripts/test-windows.sh
else
    echo "Windows build and tests skipped: no Qt for Windows in $PROPWRIGHT_QT_MINGW (scripts/setup-windows.sh builds it, about 40 minutes)."
fi
