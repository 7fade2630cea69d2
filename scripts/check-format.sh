#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what Debian's clang-format makes of it with the
# project's .clang-format; lists the files and shows the difference. `--fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
diff_out=$(mktemp)
trap 'rm -f "$diff_out"' EXIT
status=0
for f in "${files[@]}"; do
    if ! clang-format "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - >"$diff_out"; then
        cat "$diff_out"
        status=1
    fi
done
if [ $status -ne 0 ]; then
    echo "Not formatted as .clang-format says: run scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "Formatting: ${#files[@]} files as .clang-format says"
