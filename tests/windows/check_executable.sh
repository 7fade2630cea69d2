#!/usr/bin/env bash
# Checks what propwright.exe is made of: a GUI program that imports only the system's DLLs (Qt
# and the compiler's runtime are linked in), with its icon group, its manifest and a version
# block that carries the project's version.
# Usage: check_executable.sh PROPWRIGHT_EXE MANIFEST PROJECT_VERSION
set -euo pipefail
exe=$1
manifest=$2
version=$3
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -qE '^Subsystem[[:space:]]+00000002' <<<"$headers" || fail "not a GUI (subsystem 2) executable"

source "$(dirname "$0")/system_imports.sh"
check_system_imports "$headers"

resources=$(wrestool -l "$exe")
grep -q -- "--type=14 --name='MAINICON'" <<<"$resources" || fail "no icon group MAINICON"
[ "$(grep -c -- '--type=3 ' <<<"$resources")" -eq 5 ] || fail "the icon group should hold 5 images"
grep -q -- '--type=24 --name=1 ' <<<"$resources" || fail "no manifest (resource 1 of type 24)"
grep -q -- '--type=16 --name=1 ' <<<"$resources" || fail "no version block (resource 1 of type 16)"

wrestool -x --raw --type=24 --name=1 "$exe" >"$work/manifest"
cmp -s "$work/manifest" "$manifest" || fail "the built-in manifest differs from $manifest"

# The version block's texts are UTF-16; its fixed part holds the numbers.
wrestool -x --raw --type=16 --name=1 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -c '[:print:]' '\n' >"$work/version"
grep -qx "$version" "$work/version" || fail "the version block does not carry the file version $version"
IFS=. read -r major minor _ <<<"$version"
grep -qx "$major.$minor.0.0" "$work/version" || fail "the version block does not carry the product version $major.$minor.0.0"
grep -qx "Propwright" "$work/version" || fail "the version block does not name Propwright"

[ "$failures" -eq 0 ] || exit 1
echo "propwright.exe: GUI subsystem, system DLLs only, icon, manifest and version $version built in ($(du -h "$exe" | cut -f1))"
