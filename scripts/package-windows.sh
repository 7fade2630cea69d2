#!/usr/bin/env bash
# Builds the Windows programs (Release) and writes the zip that users unpack and run, with no
# installer: build-windows/packages/propwright-<version>-windows-x64.zip, one folder holding
# propwright.exe, propwright-gen.exe, README.txt, LICENSE.txt and THIRD-PARTY-NOTICES.txt.
# Needs the Windows Qt kit and its attribution files: scripts/setup-windows.sh makes both.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-kit.sh
scripts/build-windows.sh
cmake --build build-windows --target windows_zip
ls build-windows/packages/propwright-*-windows-x64.zip
