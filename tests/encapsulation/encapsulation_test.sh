#!/usr/bin/env bash
# A class as it stands before its fields are made properties, with its field lines replaced as a
# user would replace them: the lines copied, read by Paste Fields as Properties (propwright-gen
# --from-code --fields) and the code written put in their place. The class must still compile
# and behave, with its own procedures using the fields and callers using the properties.
# The field lines are the lines from the first declaration (with the comment lines right above
# it) down to the last declaration before the first procedure.
# Usage: encapsulation_test.sh PROPWRIGHT_GEN STYLE CLASS_FILE RUNNER [RUNNER ARGS...]
# The runner is called with the encapsulated class's file appended to its arguments.
set -euo pipefail

gen=$1 style=$2 class=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t lines < <(tr -d '\r' <"$class")
# The class keeps its line breaks, and so does the code put in.
breaks=(--lf)
format='%s\n'
if grep -q $'\r' "$class"; then
    breaks=()
    format='%s\r\n'
fi

declaration='^[[:space:]]*(Private|Public|Dim)[[:space:]]'
procedure='^[[:space:]]*((Public|Private|Friend|Static)[[:space:]]+)*(Sub|Function|Property|Procedure)[[:space:]]'
first=-1 last=-1
for i in "${!lines[@]}"; do
    if [[ ${lines[i]} =~ $procedure ]]; then
        break
    fi
    if [[ ${lines[i]} =~ $declaration ]]; then
        [ "$first" -ge 0 ] || first=$i
        last=$i
    fi
done
[ "$first" -ge 0 ] || { echo "no field lines in $class" >&2; exit 1; }
# The help lines right above the first declaration go with it.
while [ "$first" -gt 0 ] && [[ ${lines[first - 1]} =~ ^[[:space:]]*\' ]] &&
    ! [[ ${lines[first - 1]} =~ ^\'\ Gambas ]]; do
    first=$((first - 1))
done

printf "$format" "${lines[@]:first:last-first+1}" >"$work/fields.txt"
if ! "$gen" --from-code --fields --strict --style "$style" "${breaks[@]}" "$work/fields.txt" \
    >"$work/properties.txt" 2>"$work/gen.log"; then
    echo "the field lines were not all read:"
    cat "$work/gen.log"
    exit 1
fi
encapsulated=$work/$(basename "$class")
{
    printf "$format" "${lines[@]:0:first}"
    cat "$work/properties.txt"
    printf "$format" "${lines[@]:last+1}"
} >"$encapsulated"
if ! "$@" "$encapsulated"; then
    echo "--- the class with its fields made properties:"
    cat -n "$encapsulated"
    exit 1
fi
