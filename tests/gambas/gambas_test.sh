#!/usr/bin/env bash
# Generated Gambas classes, compiled by Gambas's own compiler and run by its interpreter:
# random property tables (gambas_cases) written as classes by propwright-gen --style gambas
# into a small project, with a Main module that checks what they do and a Listener class that
# counts the events they raise.
# Usage: gambas_test.sh PROPWRIGHT_GEN GAMBAS_CASES GBC3 GBX3
set -euo pipefail

gen=$1 cases=$2 gbc3=$3 gbx3=$4
if [ ! -x "$gbc3" ] || [ ! -x "$gbx3" ]; then
    echo "gbc3 or gbx3 not found (Debian's gambas3-devel and gambas3-runtime)" >&2
    exit 1
fi
seed=${PROPWRIGHT_GAMBAS_SEED:-20261215}
echo "seed $seed (set PROPWRIGHT_GAMBAS_SEED to repeat another)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project=$work/project
mkdir -p "$work/tables" "$project/.src"
printf '# Gambas Project File 3.0\nTitle=PropwrightCheck\nStartup=Main\n' >"$project/.project"
"$cases" "$work/tables" "$project/.src/Main.module" "$seed"
# What a class told since the last Clear, attached to it as its observer named Thing.
cat >"$project/.src/Listener.class" <<'LISTENER'
' Gambas class file

Public Count As Integer
Public Name As String

Public Sub Thing_PropertyChanged(sName As String)
  Inc Count
  Name = sName
End

Public Sub Clear()
  Count = 0
  Name = ""
End
LISTENER
for table in "$work/tables"/*.json; do
    class=$(basename "$table" .json)
    {
        printf "' Gambas class file\n\n"
        "$gen" --style gambas "$table"
    } >"$project/.src/$class.class"
done

if ! "$gbc3" --all "$project" >"$work/compile.log" 2>&1; then
    echo "gbc3 rejected the generated code:"
    cat "$work/compile.log"
    for class in "$project"/.src/*.class; do
        echo "--- $(basename "$class")"
        cat -n "$class"
    done
    exit 1
fi
# A missing display is no matter: the project uses no graphical component.
if ! output=$("$gbx3" "$project" 2>&1) || [ "$output" != ok ]; then
    echo "the generated classes did not behave:"
    echo "$output"
    exit 1
fi
echo "$(ls "$work/tables" | wc -l) classes compiled and checked, $(grep -c 'Raise PropertyChanged' "$project"/.src/Class*.class | awk -F: '{ n += $2 } END { print n }') notifying setters among them"
