#!/usr/bin/env bash
# The hand-written Gambas classes of tests/classes/gambas, compiled together by gbc3 in one
# project with checks/gambas/Main.module, which uses each of them; run by gbx3, Main prints
# "ok" when every check passes.
# Usage: gambas_classes_test.sh GBC3 GBX3
set -euo pipefail

gbc3=$1 gbx3=$2
if [ ! -x "$gbc3" ] || [ ! -x "$gbx3" ]; then
    echo "gbc3 or gbx3 not found (Debian's gambas3-devel and gambas3-runtime)" >&2
    exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project=$work/project
mkdir -p "$project/.src"
printf '# Gambas Project File 3.0\nTitle=ClassesCheck\nStartup=Main\n' >"$project/.project"
cp "$here"/gambas/*.class "$here/checks/gambas/Main.module" "$project/.src/"

if ! "$gbc3" --all "$project" >"$work/compile.log" 2>&1; then
    echo "gbc3 rejected the classes:"
    cat "$work/compile.log"
    exit 1
fi
# Fast functions need the JIT component, which Debian packages apart (gambas3-gb-jit): without
# it they run in the interpreter. Logger writes its lines to standard error.
status=0
output=$(GB_NO_JIT=1 "$gbx3" "$project" 2>"$work/stderr.log") || status=$?
if [ "$status" -ne 0 ] || [ "$output" != ok ]; then
    echo "the classes did not behave (status $status):"
    echo "$output"
    cat "$work/stderr.log"
    exit 1
fi
echo "$(ls "$here"/gambas/*.class | wc -l) classes compiled by gbc3 and checked by gbx3"
