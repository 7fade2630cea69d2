#!/usr/bin/env bash
# Generated VB.NET classes, compiled by the .NET SDK's compiler and run: random property tables
# (vbnet_cases) written by propwright-gen --style vbnet, each into a Class ... End Class file,
# with the checking program's Main module, in one project built under Option Strict On with
# warnings as errors, the documentation comments checked, and no project-wide Imports, so that
# every framework name in the code must be written in full. Offline: no package source.
# Usage: vbnet_test.sh PROPWRIGHT_GEN VBNET_CASES DOTNET
set -euo pipefail

gen=$1 cases=$2 dotnet=$3
if [ ! -x "$dotnet" ]; then
    echo "dotnet not found (the .NET SDK; scripts/setup.sh says how to install it)" >&2
    exit 1
fi
seed=${PROPWRIGHT_VBNET_SEED:-20261217}
echo "seed $seed (set PROPWRIGHT_VBNET_SEED to repeat another)"

# A point before the decimals of EPOCHREALTIME, and the SDK's messages in English.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/dotnet_project.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project=$work/project
mkdir -p "$work/tables"
make_vb_project "$project" Check

"$cases" "$work/tables" "$project/Main.vb" "$seed"
for table in "$work/tables"/*.json; do
    class=$(basename "$table" .json)
    {
        printf 'Public Class %s\r\n' "$class"
        "$gen" --style vbnet "$table"
        printf 'End Class\r\n'
    } >"$project/$class.vb"
done
classes=$(find "$work/tables" -name '*.json' | wc -l)

# Seconds since a start taken from EPOCHREALTIME, to a tenth.
since() { awk -v from="$1" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.1f", to - from }'; }

started=$EPOCHREALTIME
if ! build_vb_project "$project" "$work/build.log"; then
    echo "the .NET SDK's compiler rejected the generated code:"
    grep -E 'error|warning' "$work/build.log" | sed "s|$project/||" | sort -u | head -n 40
    for class in $(grep -o '\bClass[0-9]\+\.vb\b' "$work/build.log" | sort -u -V); do
        echo "--- ${class%.vb}.json"
        cat "$work/tables/${class%.vb}.json"
        echo "--- $class"
        tr -d '\r' <"$project/$class" | cat -n
    done
    exit 1
fi
built=$(since "$started")

started=$EPOCHREALTIME
status=0
output=$("$dotnet" run --project "$project" --no-build 2>&1) || status=$?
ran=$(since "$started")
if [ "$status" -ne 0 ] || ! grep -q ' 0 failed$' <<<"$output"; then
    echo "the generated classes did not behave:"
    echo "$output"
    exit 1
fi
echo "$classes classes built in ${built}s and run in ${ran}s: $(tail -n 1 <<<"$output")"
