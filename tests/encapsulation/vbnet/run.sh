#!/usr/bin/env bash
# Hand-written VB.NET classes, their fields made properties in place by propwright-gen
# --encapsulate, then built together by the .NET SDK's compiler (Option Strict On, warnings as
# errors, the documentation comments checked) and used by Main.vb, in one build for all of them:
# callers read and write the properties, the classes' own procedures see the same values, and
# the notifying setters raise PropertyChanged once per change. Offline: no package source.
# Usage: run.sh PROPWRIGHT_GEN DOTNET
set -euo pipefail

gen=$1 dotnet=$2
if [ ! -x "$dotnet" ]; then
    echo "dotnet not found (the .NET SDK; scripts/setup.sh says how to install it)" >&2
    exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)

# Each class file and the options that encapsulate it.
cases=(
    "Account.vb --field Holder --field Entries --field _balance --read-only bookings --field Owner"
    "Meter.vb --notify"
    "Gauge.vb --notify --field Pressure --field mUnit"
    "Shapes.vb --field Side --field corner --place end"
)

source "$here/../../vbnet/dotnet_project.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project=$work/project
make_vb_project "$project" Encapsulated "
  <ItemGroup>
    <Import Include=\"System\" />
  </ItemGroup>"
cp "$here/Main.vb" "$project/Main.vb"

files=()
for case in "${cases[@]}"; do
    read -r -a words <<<"$case"
    file=${words[0]}
    files+=("$file")
    if ! "$gen" --encapsulate "${words[@]:1}" "$here/$file" >"$project/$file" 2>"$work/gen.log" ||
        [ -s "$work/gen.log" ]; then
        echo "propwright-gen --encapsulate ${words[*]:1} did not write $file:"
        cat "$work/gen.log"
        exit 1
    fi
done

if ! build_vb_project "$project" "$work/build.log"; then
    echo "the .NET SDK's compiler rejected the encapsulated classes:"
    grep -E 'error|warning' "$work/build.log" | sed "s|$project/||" | sort -u | head -n 40
    for file in "${files[@]}"; do
        echo "--- $file"
        tr -d '\r' <"$project/$file" | cat -n
    done
    exit 1
fi
status=0
output=$("$dotnet" run --project "$project" --no-build 2>&1) || status=$?
if [ "$status" -ne 0 ] || ! grep -q ' 0 failed$' <<<"$output"; then
    echo "the encapsulated classes did not behave:"
    echo "$output"
    exit 1
fi
echo "${#files[@]} encapsulated VB.NET files built and run: $(tail -n 1 <<<"$output")"
