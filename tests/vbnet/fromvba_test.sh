#!/usr/bin/env bash
# Hand-written VBA class modules (tests/classes/vba) turned into VB.NET by propwright-gen
# --from-code --style vbnet, each into a Class ... End Class file, built by the .NET SDK's compiler
# under Option Strict On with warnings as errors and the documentation comments checked, and used
# by fromvba/Main.vb: the defaults that the VBA classes set in Class_Initialize, and each value
# written read back. Each class file also reads back into the same code. The defaults are
# translated from VBA's language to VB.NET's where they differ. The classes are those whose types and defaults VB.NET takes as VBA writes
# them. Offline: no package source.
# Usage: fromvba_test.sh PROPWRIGHT_GEN DOTNET
set -euo pipefail

gen=$1 dotnet=$2
if [ ! -x "$dotnet" ]; then
    echo "dotnet not found (the .NET SDK; scripts/setup.sh says how to install it)" >&2
    exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
classes_dir=$here/../classes/vba
classes=(Point3D RectangleShape SettingsStore DateRange Ticker StringBuilder Queue)

source "$here/dotnet_project.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project=$work/project
make_vb_project "$project" FromVba
cp "$here/fromvba/Main.vb" "$project/Main.vb"

for class in "${classes[@]}"; do
    # What the VBA class has beyond its properties is reported on standard error, and left out.
    if ! code=$("$gen" --from-code --style vbnet "$classes_dir/$class.cls" 2>"$work/$class.report"); then
        echo "propwright-gen did not read $class.cls:"
        cat "$work/$class.report"
        exit 1
    fi
    printf 'Public Class %s\r\n%s\r\nEnd Class\r\n' "$class" "$code" >"$project/$class.vb"
    # Read back in its class, the code is written again as it stands, with nothing to report.
    again=$("$gen" --from-code --strict "$project/$class.vb" 2>&1) || true
    if [ "$again" != "$code" ]; then
        echo "$class.vb did not read back as its own code:"
        diff <(printf '%s\n' "$code") <(printf '%s\n' "$again") | head -n 20
        exit 1
    fi
done

if ! build_vb_project "$project" "$work/build.log"; then
    echo "the .NET SDK's compiler rejected the code made of the VBA classes:"
    grep -E 'error|warning' "$work/build.log" | sed "s|$project/||" | sort -u | head -n 40
    for class in "${classes[@]}"; do
        echo "--- $class.vb"
        tr -d '\r' <"$project/$class.vb" | cat -n
    done
    exit 1
fi
status=0
output=$("$dotnet" run --project "$project" --no-build 2>&1) || status=$?
if [ "$status" -ne 0 ] || ! grep -q ' 0 failed$' <<<"$output"; then
    echo "the classes made of VBA did not behave:"
    echo "$output"
    exit 1
fi
echo "${#classes[@]} VBA classes as VB.NET built and run: $(tail -n 1 <<<"$output")"
