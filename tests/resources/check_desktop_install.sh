#!/usr/bin/env bash
# Installs the "desktop" component of a configured build into a scratch prefix and checks that the
# desktop entry and the hicolor icons land where a Linux desktop looks for them, and nothing else.
# Usage: check_desktop_install.sh BUILD_DIR PREFIX DATADIR RESOURCES_DIR [CMAKE]
set -euo pipefail

if [ $# -lt 4 ] || [ $# -gt 5 ]; then
    echo "usage: $0 BUILD_DIR PREFIX DATADIR RESOURCES_DIR [CMAKE]" >&2
    exit 2
fi
build=$1
prefix=$2
datadir=$3
res_dir=$4
cmake=${5:-cmake}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
if ! "$cmake" --install "$build" --prefix "$prefix" --component desktop >"$prefix.log" 2>&1; then
    cat "$prefix.log" >&2
    echo "FAIL: cmake --install of component desktop failed" >&2
    exit 1
fi

sizes=(16 24 32 48 256)
desktop=$datadir/applications/propwright.desktop
expected=$( {
    echo "$desktop"
    for size in "${sizes[@]}"; do echo "$datadir/icons/hicolor/${size}x${size}/apps/propwright.png"; done
} | sort)
actual=
if [ -d "$prefix" ]; then
    actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
fi
if [ "$actual" != "$expected" ]; then
    fail "installed files differ from what is expected
expected:
$expected
installed:
${actual:-(nothing)}"
fi

# The desktop entry: the installed copy is ours and names the program, its icon and its window.
if [ -f "$prefix/$desktop" ]; then
    cmp -s "$prefix/$desktop" "$res_dir/propwright.desktop" || fail "$desktop is not propwright.desktop"
    [ "$(head -n 1 "$prefix/$desktop")" = "[Desktop Entry]" ] || fail "$desktop does not start with [Desktop Entry]"
    while IFS= read -r line; do
        grep -qxF -- "$line" "$prefix/$desktop" || fail "$desktop lacks the line: $line"
    done <<'EOF'
Type=Application
Name=Propwright
Exec=propwright
Icon=propwright
Terminal=false
StartupWMClass=propwright
EOF
    grep -qE '^Categories=(.*;)?Development;' "$prefix/$desktop" || fail "$desktop is not in the Development category"
    for key in GenericName Comment; do
        grep -qE "^$key=.+" "$prefix/$desktop" || fail "$desktop has no $key saying what the program does"
    done
    # a key given twice is an error to desktop-file-validate
    duplicates=$(grep -oE '^[A-Za-z]+=' "$prefix/$desktop" | sort | uniq -d)
    [ -z "$duplicates" ] || fail "$desktop repeats keys: $duplicates"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$prefix/$desktop" || fail "desktop-file-validate rejects $desktop"
    fi
fi

# The icons: each size in its own folder, as an 8-bit RGBA PNG of exactly that size.
for size in "${sizes[@]}"; do
    icon=$datadir/icons/hicolor/${size}x${size}/apps/propwright.png
    [ -f "$prefix/$icon" ] || continue
    cmp -s "$prefix/$icon" "$res_dir/icons/propwright-$size.png" || fail "$icon is not propwright-$size.png"
    header=$(od -An -t x1 -N 26 "$prefix/$icon" | tr -d ' \n')
    # signature, IHDR chunk, then width and height (big-endian), bit depth 8, colour type 6 (RGBA)
    expected_header=$(printf '89504e470d0a1a0a0000000d49484452%08x%08x0806' "$size" "$size")
    [ "$header" = "$expected_header" ] ||
        fail "$icon is not a ${size}x${size} 8-bit RGBA PNG (header $header)"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Desktop install: propwright.desktop and the five hicolor icons are in place"
