#!/usr/bin/env bash
# Checks the Windows resources without a Windows machine: compiles the resource script that the
# build wrote (propwright.rc) with the MinGW resource compiler, decompiles the result and checks
# what the executable carries (the icon group, the manifest, the version block); then checks the
# .ico itself, image by image.
# Usage: check_windows_resources.sh RC_FILE RESOURCES_DIR WORK_DIR PROJECT_VERSION
set -euo pipefail

if [ $# -ne 4 ]; then
    echo "usage: $0 RC_FILE RESOURCES_DIR WORK_DIR PROJECT_VERSION" >&2
    exit 2
fi
rc_file=$1
res_dir=$2
work=$3
project_version=$4

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

windres=x86_64-w64-mingw32-windres
for tool in "$windres" cpp icotool compare; do
    command -v "$tool" >/dev/null ||
        { echo "FAIL: $tool not found (scripts/setup.sh installs it)" >&2; exit 1; }
done

rm -rf "$work"
mkdir -p "$work"

# --- The compiled resources -------------------------------------------------------------------
# Compiled from another directory, so the file names in the .rc must not depend on where it runs.
if ! (cd "$work" && "$windres" --preprocessor=cpp -i "$rc_file" -O res -o propwright.res); then
    echo "FAIL: $windres could not compile $rc_file" >&2
    exit 1
fi
"$windres" -i "$work/propwright.res" -O rc -o "$work/decompiled.rc"
rc=$work/decompiled.rc

sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' "$rc" >"$work/decompiled.trimmed"
# has LINE: the decompiled text holds this exact line (leading and trailing blanks ignored)
has() {
    grep -qxF -- "$1" "$work/decompiled.trimmed"
}
count() {
    grep -cE -- "$1" "$rc" || true
}

# The icon group, by name, with five 32-bit images of the five sizes (a width of 256 is stored as 0).
if ! has '"MAINICON" 14 /* RT_GROUP_ICON */ MOVEABLE DISCARDABLE'; then
    fail "no icon group named MAINICON"
else
    group=$(sed -n '/^"MAINICON" 14 /,/^END/p' "$rc")
    grep -q 'Has 5 elements' <<<"$group" || fail "MAINICON does not hold exactly 5 images"
    for size in '\020' '\030' '\040' '\060' '\000'; do
        grep -qF "\"$size$size\\000\\000\", 1, 32," <<<"$group" ||
            fail "MAINICON has no 32-bit image of width/height $size (octal)"
    done
fi
[ "$(count '^[0-9]+ 3 /\* RT_ICON \*/')" -eq 5 ] || fail "expected 5 icon images (RT_ICON) in the resources"

# The manifest as resource 1 of type 24, byte for byte the file it was built from.
if [ "$(count '^[^ ]+ 24 /\* RT_MANIFEST \*/')" -ne 1 ]; then
    fail "expected exactly one manifest resource (type 24)"
elif ! has '1 24 /* RT_MANIFEST */ MOVEABLE PURE DISCARDABLE'; then
    fail "the manifest is not resource 1 of type 24"
else
    # windres writes each line as a C-like string: "" for a quote, \n for the line end
    sed -n '/^1 24 /,/^END/p' "$rc" | sed -e '1,2d' -e '$d' \
        | sed -e 's/^[[:space:]]*"//' -e 's/"[[:space:]]*$//' -e 's/""/"/g' \
        | while IFS= read -r line; do printf '%b' "$line"; done >"$work/manifest.out"
    cmp -s "$work/manifest.out" "$res_dir/propwright.manifest" ||
        fail "the manifest resource differs from propwright.manifest (decoded copy: $work/manifest.out)"
fi

# The manifest's own content: common controls 6, asInvoker, per-monitor DPI awareness (which the
# program has anyway: Qt asks for it at start), and no other settings.
manifest=$res_dir/propwright.manifest
flat=$(tr -s '[:space:]' ' ' <"$manifest")
identity=$(grep -o '<assemblyIdentity [^>]*>' <<<"$flat" || true)
for attribute in 'type="win32"' 'name="Microsoft.Windows.Common-Controls"' 'version="6.0.0.0"' \
    'processorArchitecture="*"' 'publicKeyToken="6595b64144ccf1df"' 'language="*"'; do
    grep -qF " $attribute" <<<"$identity" ||
        fail "the manifest's dependency lacks $attribute (it must be the common controls 6.0.0.0)"
done
grep -qF '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' <<<"$flat" ||
    fail "the manifest does not request level asInvoker with uiAccess false"
grep -qF '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>' <<<"$flat" ||
    fail "the manifest does not declare per-monitor (v2) DPI awareness"
grep -qF '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' <<<"$flat" ||
    fail "the manifest does not declare per-monitor DPI awareness for systems before v2"
for unwanted in supportedOS compatibility longPathAware gdiScaling; do
    if grep -qi "$unwanted" "$manifest"; then
        fail "the manifest carries $unwanted, which it must not"
    fi
done
[ "$(grep -c '<assemblyIdentity' "$manifest")" -eq 1 ] ||
    fail "the manifest should name exactly one assembly (the common controls)"

# The version block: numeric id 1 (a VS_VERSION_INFO without winver.h would become a name).
if [ "$(count 'VERSIONINFO')" -ne 1 ]; then
    fail "expected exactly one version block"
elif ! has '1 VERSIONINFO'; then
    fail "the version block is not resource 1: $(grep 'VERSIONINFO' "$rc")"
else
    IFS=. read -r v1 v2 v3 v4 <<<"$project_version"
    has "FILEVERSION ${v1:-0}, ${v2:-0}, ${v3:-0}, ${v4:-0}" ||
        fail "FILEVERSION is not the project's version $project_version"
    has 'FILEVERSION 1, 0, 0, 2' || fail "FILEVERSION is not 1,0,0,2"
    has 'PRODUCTVERSION 1, 0, 0, 0' || fail "PRODUCTVERSION is not 1,0,0,0"
    has 'FILEOS 0x40004' || fail "FILEOS is not VOS__WINDOWS32 (0x40004)"
    has 'FILETYPE 0x1' || fail "FILETYPE is not VFT_APP (1)"
    [ "$(count '^ *BLOCK "[0-9A-Fa-f]{8}"')" -eq 1 ] || fail "expected exactly one string table"
    has 'BLOCK "040904E4"' || fail "the string table is not 040904E4 (US English, code page 1252)"
    while IFS= read -r value; do
        has "$value" || fail "missing: $value"
    done <<'EOF'
VALUE "FileDescription", "Propwright"
VALUE "ProductName", "Propwright"
VALUE "FileVersion", "1.0.0.2"
VALUE "ProductVersion", "1.0.0.0"
VALUE "InternalName", "propwright"
VALUE "OriginalFilename", "propwright.exe"
VALUE "Translation", 0x409, 1252
EOF
fi

# --- The .ico ---------------------------------------------------------------------------------
ico=$res_dir/icons/propwright.ico
listing=$(icotool -l "$ico") || { echo "FAIL: icotool cannot read $ico" >&2; exit 1; }
expected_listing=$(for size in 16 24 32 48 256; do
    echo "--width=$size --height=$size --bit-depth=32"
done)
actual_listing=$(sed -E 's/.*(--width=[0-9]+ --height=[0-9]+ --bit-depth=[0-9]+).*/\1/' <<<"$listing")
[ "$actual_listing" = "$expected_listing" ] ||
    fail "$ico should hold exactly 16, 24, 32, 48 and 256 px images at 32 bits; icotool -l says:
$listing"

# le32 FILE OFFSET: the little-endian 32-bit number at OFFSET
le32() {
    od -An -t u4 --endian=little -j "$2" -N 4 "$1" | tr -d ' '
}
# The 256 px entry (width byte 0) is stored as PNG, and is exactly the committed PNG.
images=$(od -An -t u2 --endian=little -j 4 -N 2 "$ico" | tr -d ' ')
found=0
for ((i = 0; i < images; i++)); do
    entry=$((6 + 16 * i))
    width=$(od -An -t u1 -j "$entry" -N 1 "$ico" | tr -d ' ')
    size=$(le32 "$ico" $((entry + 8)))
    offset=$(le32 "$ico" $((entry + 12)))
    signature=$(od -An -t x1 -j "$offset" -N 8 "$ico" | tr -d ' \n')
    if [ "$width" -eq 0 ]; then
        found=1
        if [ "$signature" != 89504e470d0a1a0a ]; then
            fail "the 256 px image in $ico is not stored as PNG (starts with $signature)"
        else
            head -c $((offset + size)) "$ico" | tail -c "$size" >"$work/ico-256.png"
            cmp -s "$work/ico-256.png" "$res_dir/icons/propwright-256.png" ||
                fail "the 256 px image in $ico is not propwright-256.png; run icons/make-icons.sh"
        fi
    fi
done
[ "$found" -eq 1 ] || fail "$ico has no 256 px entry"

# The small images match their PNGs pixel for pixel, so the .ico is not left behind after a redraw.
mkdir -p "$work/ico"
icotool -x -o "$work/ico" "$ico"
for size in 16 24 32 48; do
    extracted=$(find "$work/ico" -name "*_${size}x${size}x32.png" -print -quit)
    if [ -z "$extracted" ]; then
        fail "could not extract the $size px image from $ico"
        continue
    fi
    if ! differing=$(compare -metric AE "$extracted" "$res_dir/icons/propwright-$size.png" null: 2>&1); then
        fail "the $size px image in $ico differs from propwright-$size.png ($differing pixels); run icons/make-icons.sh"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Windows resources: icon group, manifest, version block and .ico are as expected"
