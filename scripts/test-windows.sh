#!/usr/bin/env bash
# Cross-builds propwright.exe, the zip, the installer and the test suite for Windows, then runs
# the suite under wine in a private X server: the model and window tests, the real program under
# wine's own window management, and the zip and the installer as users get them. Needs the
# Windows Qt kit and NSIS (scripts/setup-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-kit.sh
scripts/build-windows.sh -DBUILD_TESTING=ON -DPROPWRIGHT_BENCHMARKS=OFF
cmake --build --preset windows-tests
# One test at a time: the window tests share one desktop, where only one window is active.
tests/windows/wine-session.sh build-windows/wineprefix ctest --preset windows-tests
