#!/usr/bin/env bash
# Checks that propwright-gen.exe is a console program, so that scripts read its standard
# output, and that it imports only the system's DLLs.
# Usage: check_console_executable.sh PROPWRIGHT_GEN_EXE
set -euo pipefail
exe=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -qE '^Subsystem[[:space:]]+00000003' <<<"$headers" || fail "not a console (subsystem 3) executable"
source "$(dirname "$0")/system_imports.sh"
check_system_imports "$headers"

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$exe"): console subsystem, system DLLs only ($(du -h "$exe" | cut -f1))"
