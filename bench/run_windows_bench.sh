#!/usr/bin/env bash
# The Windows build's start-up and roll under wine, in wine's virtual desktop in a private X
# server: bench_startup (the Linux harness) starts bench_startup_child.exe for each start, the
# window against a bare Qt window built the same way; then bench_roll.exe rolls the window.
#     bench/run_windows_bench.sh [--runs=N]     (arguments go to bench_startup)
# Needs the Windows Qt kit (scripts/setup-windows.sh) and builds what it runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-windows.sh -DPROPWRIGHT_BENCHMARKS=ON >/dev/null
cmake --build --preset windows --target bench_startup_child bench_roll >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release --target bench_startup >/dev/null
echo "propwright.exe: $(du -h build-windows/propwright.exe | cut -f1)"
tests/windows/wine-session.sh build-windows/wineprefix bash -c '
    set -e
    build/bench/bench_startup --wine=build-windows/bench_startup_child.exe "$@"
    echo
    wine build-windows/bench_roll.exe | tr -d "\r"
' bench "$@"
