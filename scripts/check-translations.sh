#!/usr/bin/env bash
# Checks that the window's translations are whole: lupdate, run over the code as the build's
# update_translations target runs it, would change no translations/*.ts file, and no language
# has an unfinished, obsolete or vanished entry. A text added to the code fails it until the
# files are updated (cmake --build build --target update_translations) and translated.
# Usage: scripts/check-translations.sh [LUPDATE]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-}
if [ -z "$lupdate" ]; then
    for candidate in lupdate6 /usr/lib/qt6/bin/lupdate; do
        if command -v "$candidate" >/dev/null; then
            lupdate=$candidate
            break
        fi
    done
fi
[ -n "$lupdate" ] || { echo "no lupdate for Qt 6 (Debian's qt6-l10n-tools)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shopt -s nullglob
files=("$root"/translations/propwright_*.ts)
[ ${#files[@]} -gt 0 ] || { echo "no translations in $root/translations" >&2; exit 1; }
cp "${files[@]}" "$work/"

# The same sources as ui/CMakeLists.txt gives lupdate, the window's and the command line's, and the
# repository root that their includes name their folders from.
mapfile -t sources < <(cd "$root" && find ui app -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) | sort)
(cd "$root" && "$lupdate" -I "$root" -locations none -no-obsolete "${sources[@]}" -ts "$work"/*.ts) >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; exit 1; }

status=0
# lupdate's warnings: a text it cannot place (tr() without a context) is never translated.
if grep -v -e '^Updating ' -e '^    Found ' "$work/log" | grep -q .; then
    echo "lupdate warns:" >&2
    grep -v -e '^Updating ' -e '^    Found ' "$work/log" >&2
    status=1
fi
for ts in "${files[@]}"; do
    name=$(basename "$ts")
    if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
        echo "$name is not up to date with the code (cmake --build build --target update_translations):" >&2
        cat "$work/$name.diff" >&2
        status=1
    fi
    if grep -n -E 'type="(unfinished|obsolete|vanished)"' "$ts" >&2; then
        echo "$name has the entries above unfinished, obsolete or vanished" >&2
        status=1
    fi
done
exit $status
