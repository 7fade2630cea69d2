#!/usr/bin/env bash
# Checks that the Windows frame compiles against the Windows headers, with the cross compiler
# of g++-mingw-w64-x86-64 and the Qt headers of this machine (only the declarations matter).
# Usage: check_windows_frame.sh QT_HEADERS_DIR. Exits 77 when the cross compiler is missing.
set -euo pipefail
qt=${1:?Qt headers directory}
src="$(cd "$(dirname "$0")/../.." && pwd)/ui/platform/nativeframe_win.cpp"
cxx=x86_64-w64-mingw32-g++
if ! command -v "$cxx" >/dev/null; then
    echo "skipped: $cxx not installed (Debian package g++-mingw-w64-x86-64)"
    exit 77
fi
"$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror \
    -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" -isystem "$qt/QtWidgets" "$src"
echo "ok: $src"
