#!/usr/bin/env bash
# THIRD-PARTY-NOTICES.txt against the Qt kit the programs were linked with: every library of
# Qt's attribution files whose code the kit's libraries hold has its notice (its name as a
# heading, its licence texts), none whose code is not there has one, every bundled library
# archive of the kit is covered by a notice, and Qt's own licence and the note on rebuilding
# against a changed Qt are there. What the kit holds is read here from its symbols with nm.
# Usage: check_notices.sh NOTICES KIT ATTRIBUTIONS SYMBOL_TABLE NM
set -uo pipefail
[ $# -eq 5 ] || { echo "usage: $0 NOTICES KIT ATTRIBUTIONS SYMBOL_TABLE NM" >&2; exit 2; }
notices=$1
kit=$2
attributions=$3
table=$4
nm=$5
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -s "$notices" ] || { echo "FAIL: no notices in $notices" >&2; exit 1; }
[ -d "$attributions/src" ] || { echo "FAIL: no attribution files in $attributions" >&2; exit 1; }

find "$kit/lib" "$kit/plugins" \( -name '*.a' -o -name '*.obj' \) -print0 |
    xargs -0 "$nm" --defined-only --just-symbols 2>/dev/null >"$work/symbols"
[ -s "$work/symbols" ] || { echo "FAIL: no symbols read from $kit" >&2; exit 1; }

# has_heading NAME: NAME is a line of the notices, underlined.
has_heading() {
    grep -A1 -xF -- "$1" "$notices" | grep -qE '^=+$'
}
symbol_of() {
    awk -v id="$1" '!/^#/ && $1 == id {print $2}' "$table"
}

# The entries of the attribution files: Id, Name and licence files, one entry a line, fields
# separated by tabs; a file holds one object or an array of them, each starting at its Id.
while IFS= read -r -d '' json; do
    awk -v dir="$(dirname "$json")" '
        function value(line) { sub(/^[^:]*:[ \t]*"/, "", line); sub(/"[ \t]*,?[ \t]*$/, "", line); return line }
        function flush() { if (id != "") print id "\t" name "\t" files; id = ""; name = ""; files = "" }
        /^[ \t]*"Id":/ { flush(); id = value($0) }
        /^[ \t]*"Name":/ { name = value($0) }
        /^[ \t]*"(LicenseFile|CopyrightFile)":/ { files = files dir "/" value($0) "|" }
        /^[ \t]*"LicenseFiles":/ {
            list = $0; sub(/^[^[]*\[/, "", list); sub(/\].*$/, "", list)
            n = split(list, parts, ",")
            for (i = 1; i <= n; i++) { f = parts[i]; gsub(/[ \t"]/, "", f); files = files dir "/" f "|" }
        }
        END { flush() }' "$json"
done < <(find "$attributions/src" -name qt_attribution.json -print0) >"$work/entries"
[ "$(grep -c . "$work/entries")" -ge 40 ] || fail "read only $(grep -c . "$work/entries") entries from $attributions"

in_kit=0
while IFS=$'\t' read -r id name files; do
    [ -n "$name" ] || { fail "$id: no name read"; continue; }
    symbol=$(symbol_of "$id")
    if [ -z "$symbol" ]; then
        fail "$id ($name) is not in $table: no way to tell whether the kit holds it"
        continue
    fi
    if [ "$symbol" = - ] || ! grep -qF -- "$symbol" "$work/symbols"; then
        has_heading "$name" && fail "$name has a notice, but the kit does not hold its code"
        continue
    fi
    in_kit=$((in_kit + 1))
    has_heading "$name" || { fail "the kit holds $name ($symbol), which has no notice"; continue; }
    IFS='|' read -ra licence_files <<<"$files"
    for file in "${licence_files[@]}"; do
        [ -n "$file" ] || continue
        # Its first and last lines of text, as the notices carry the whole file.
        first=$(grep -m1 '[^[:space:]]' "$file" | tr -d '\r' | sed 's/^[[:space:]]*//;s/[[:space:]]*$//')
        last=$(grep '[^[:space:]]' "$file" | tail -n 1 | tr -d '\r' | sed 's/^[[:space:]]*//;s/[[:space:]]*$//')
        grep -qF -- "$first" "$notices" && grep -qF -- "$last" "$notices" ||
            fail "the notice of $name lacks the text of $(basename "$file")"
    done
done <"$work/entries"

# Every bundled library's archive holds the code of a library that has a notice.
for archive in "$kit"/lib/libQt6Bundled*.a; do
    [ -e "$archive" ] || continue
    "$nm" --defined-only --just-symbols "$archive" 2>/dev/null >"$work/archive"
    covered=
    while IFS=$'\t' read -r id name _; do
        symbol=$(symbol_of "$id")
        [ -n "$symbol" ] && [ "$symbol" != - ] && grep -qF -- "$symbol" "$work/archive" &&
            has_heading "$name" && covered="$name"
    done <"$work/entries"
    [ -n "$covered" ] || fail "$(basename "$archive") holds a library that no notice names"
done

# What the kit's recipe bundles, by the names the notices give them.
for name in "Data Compression Library (zlib)" "LibPNG" "PCRE2" "HarfBuzz-NG" \
    "Efficient Binary-Decimal and Decimal-Binary Conversion Routines for IEEE Doubles" "MD4C"; do
    has_heading "$name" || fail "no notice of $name, which the kit's recipe builds in"
done

# Qt itself: the LGPL-3.0, the GPL-3.0 it supplements, and how to use a changed Qt.
grep -qx 'GNU LESSER GENERAL PUBLIC LICENSE' "$notices" || fail "no LGPL-3.0 text"
grep -qE '^[[:space:]]*GNU GENERAL PUBLIC LICENSE$' "$notices" || fail "no GPL-3.0 text"
has_heading "Using a changed Qt" || fail "no note on using a changed Qt"
grep -qF 'scripts/setup-windows.sh is the recipe that builds the Qt kit' "$notices" ||
    fail "the note does not name the kit's recipe"

[ "$failures" -eq 0 ] || exit 1
echo "THIRD-PARTY-NOTICES.txt: Qt and the $in_kit libraries the kit holds, each with its licence"
