#!/usr/bin/env bash
# Builds Propwright (Release) and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target propwright -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the window on. To try it under Xvfb: xvfb-run -a -s '-screen 0 1280x800x24' build/app/propwright"
    exit 1
fi
exec build/app/propwright
