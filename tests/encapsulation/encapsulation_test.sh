#!/usr/bin/env bash
# A class as it stands, its fields made properties by propwright-gen --encapsulate, then
# compiled and run by the language's own tools: the class must still compile and behave, with
# its own procedures seeing the fields and its callers reading and writing the properties.
# Usage: encapsulation_test.sh PROPWRIGHT_GEN CLASS_FILE [OPTION...] -- RUNNER [RUNNER ARGS...]
# The options go to --encapsulate; the runner is called with the class written appended to its
# arguments, in a file of the class's name.
set -euo pipefail

gen=$1 class=$2
shift 2
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    options+=("$1")
    shift
done
[ $# -gt 1 ] || { echo "usage: $0 PROPWRIGHT_GEN CLASS_FILE [OPTION...] -- RUNNER..." >&2; exit 2; }
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
encapsulated=$work/$(basename "$class")
if ! "$gen" --encapsulate "${options[@]}" "$class" >"$encapsulated" 2>"$work/gen.log" ||
    [ -s "$work/gen.log" ]; then
    echo "propwright-gen --encapsulate ${options[*]} did not write the class:"
    cat "$work/gen.log"
    exit 1
fi
if ! "$@" "$encapsulated"; then
    echo "--- the class with its fields made properties:"
    cat -n "$encapsulated"
    exit 1
fi
