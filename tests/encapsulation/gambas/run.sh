#!/usr/bin/env bash
# Compiles a project of the class and a check module, as its Main, with gbc3 and runs it with
# gbx3, which prints "ok" when every check of Main passes.
# Usage: run.sh GBC3 GBX3 CHECK_MODULE CLASS_FILE
set -euo pipefail

gbc3=$1 gbx3=$2 check=$3 class=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project=$work/project
mkdir -p "$project/.src"
printf '# Gambas Project File 3.0\nTitle=EncapsulationCheck\nStartup=Main\n' >"$project/.project"
cp "$class" "$project/.src/"
cp "$check" "$project/.src/Main.module"
if ! "$gbc3" --all "$project" >"$work/compile.log" 2>&1; then
    echo "gbc3 rejected the class:"
    cat "$work/compile.log"
    exit 1
fi
if ! output=$("$gbx3" "$project" 2>&1) || [ "$output" != ok ]; then
    echo "the class did not behave:"
    echo "$output"
    exit 1
fi
echo "compiled by gbc3 and checked by gbx3"
