#!/usr/bin/env bash
# Builds the Release build and writes its Debian package, propwright_<version>_amd64.deb, into
# build/packages. Install it with: sudo apt install ./build/packages/propwright_*_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
(cd build && cpack -G DEB)
ls build/packages/*.deb
