#!/usr/bin/env bash
# The Gambas style's keywords against Gambas's own compiler: each is refused as the name of a
# local variable, and words that the language lets a program name a variable with (types,
# functions, words of its declarations) are accepted there and are no keywords of the style.
# Usage: gambas_keywords.sh GAMBAS_KEYWORDS GBC3
set -euo pipefail

keywords=$1 gbc3=$2
if [ ! -x "$gbc3" ]; then
    echo "gbc3 not found (Debian's gambas3-devel)" >&2
    exit 1
fi
names=(Integer String Float Left Len Mid Replace Optional ByRef Text Name Value Count Item
    Collection Object Variant Width)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Whether gbc3 compiles a module that declares, sets and reads a local variable of the name.
compiles() {
    local project=$work/$1
    mkdir -p "$project/.src"
    printf '# Gambas Project File 3.0\nTitle=Words\nStartup=Main\n' >"$project/.project"
    printf "' Gambas module file\n\nPublic Sub Main()\n  Dim %s As Integer\n  %s = 1\n  Print %s + 1\nEnd\n" \
        "$1" "$1" "$1" >"$project/.src/Main.module"
    "$gbc3" --all "$project" >"$project.log" 2>&1
}

failures=0
list=$("$keywords")
count=0
while read -r word; do
    count=$((count + 1))
    if compiles "$word"; then
        echo "keyword $word names a variable in Gambas"
        failures=$((failures + 1))
    fi
done <<<"$list"
for word in "${names[@]}"; do
    if ! compiles "$word"; then
        echo "$word does not name a variable in Gambas: $(head -n 1 "$work/$word.log")"
        failures=$((failures + 1))
    fi
    if grep -qix -- "$word" <<<"$list"; then
        echo "$word names a variable in Gambas but is a keyword of the style"
        failures=$((failures + 1))
    fi
done
if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "$count keywords refused as names, ${#names[@]} names accepted"
