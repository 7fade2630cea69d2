#!/usr/bin/env bash
# Builds the Windows programs (Release) and writes the two packages for users, in
# build-windows/packages/:
#   propwright-<version>-windows-x64.zip        one folder holding propwright.exe,
#       propwright-gen.exe, README.txt, LICENSE.txt and THIRD-PARTY-NOTICES.txt, to unpack
#       and run;
#   propwright-<version>-windows-x64-setup.exe  the same files in an installer for the current
#       user, without administrator rights (app/resources/windows-installer/propwright.nsi).
# Needs the Windows Qt kit and its attribution files, and NSIS: scripts/setup-windows.sh
# installs them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-kit.sh
scripts/build-windows.sh
cmake --build build-windows --target windows_zip windows_installer
ls build-windows/packages/propwright-*-windows-x64.zip build-windows/packages/propwright-*-windows-x64-setup.exe
