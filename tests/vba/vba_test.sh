#!/usr/bin/env bash
# Generated VBA class modules, checked against VBA's rules by vba_rules and run by LibreOffice
# Basic: random property tables (vba_cases) written as class modules by propwright-gen
# --style vba, with a check module each, in a Basic library of a throwaway LibreOffice profile;
# one headless LibreOffice start runs them all and the checks write their results to a file.
# LibreOffice has no Events of Basic classes: a notifying setter's event is checked by the rules.
# Usage: vba_test.sh PROPWRIGHT_GEN VBA_CASES VBA_RULES SOFFICE
# PROPWRIGHT_VBA_SEED deals the shapes into other tables, and PROPWRIGHT_VBA_ALL_SHAPES=1 adds
# the shapes that the VBA writer is known to write wrongly.
set -euo pipefail

gen=$1 cases=$2 rules=$3 soffice=$4
if [ ! -x "$soffice" ]; then
    echo "soffice not found (Debian's libreoffice-core-nogui)" >&2
    exit 1
fi
seed=${PROPWRIGHT_VBA_SEED:-20261216}
shapes=()
[ "${PROPWRIGHT_VBA_ALL_SHAPES:-}" = 1 ] && shapes=(--all-shapes)
echo "seed $seed${shapes:+, all shapes} (set PROPWRIGHT_VBA_SEED to repeat another)"

source "$(dirname "$0")/libreoffice.sh"
work=$(mktemp -d)
trap 'end_office; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

mkdir -p "$work/tables" "$work/modules" "$work/classes" "$work/run"
results=$work/results.txt
"$cases" "${shapes[@]}" "$work/tables" "$work/modules" "$results" "$seed"
classes=$(find "$work/tables" -name '*.json' | wc -l)

# The class modules, each checked against VBA's own rules.
rule_faults=0
for table in "$work/tables"/*.json; do
    class=$(basename "$table" .json)
    "$gen" --style vba "$table" >"$work/classes/$class.cls"
    if ! "$rules" "$work/classes/$class.cls" >"$work/rules.log"; then
        sed "s|^$work/classes/||" "$work/rules.log" | tee -a "$work/faults.txt"
        rule_faults=$((rule_faults + 1))
    fi
done

# LibreOffice Basic refuses a class module that declares an Event: the classes run there
# without their Event and RaiseEvent lines, which vba_rules read above as written.
raised=0
for class in "$work/classes"/*.cls; do
    raised=$((raised + $(grep -c '^ *RaiseEvent ' "$class" || true)))
    sed -E '/^[[:space:]]*(Public[[:space:]]+)?Event[[:space:]]|^[[:space:]]*RaiseEvent[[:space:]]/d' \
        "$class" >"$work/run/$(basename "$class")"
done

ran=0
run_modules "$work/modules" "$work/run" 120 || ran=$?

failed=0
if [ -f "$results" ]; then
    if grep -q '^failed: ' "$results"; then
        echo "the generated classes did not behave in LibreOffice Basic:"
        grep '^failed: ' "$results" | sed 's/^failed: /  /' | tee -a "$work/faults.txt"
        failed=1
    fi
    if [ "$(tail -n 1 "$results")" != end ]; then
        echo "the checks did not run to their end; their last lines:"
        tail -n 5 "$results"
        failed=1
    fi
else
    echo "the checks wrote no results (LibreOffice did not run the driver)"
    failed=1
fi
if [ "$ran" -ne 0 ]; then
    failed=1
elif [ "$failed" -ne 0 ]; then
    office_log
fi
if [ "$rule_faults" -gt 0 ]; then
    echo "$rule_faults of $classes classes break VBA's rules (above)"
    failed=1
fi
if [ "$failed" -ne 0 ]; then
    # The classes named above, with their tables.
    touch "$work/faults.txt"
    for class in $(grep -o '\bClass[0-9]\+\b' "$work/faults.txt" | sort -u -V); do
        echo "--- $class.json"
        cat "$work/tables/$class.json"
        echo "--- $class.cls"
        tr -d '\r' <"$work/classes/$class.cls" | cat -n
    done
    exit 1
fi
echo "$classes classes keep VBA's rules, $raised RaiseEvent lines among them (checked by the rules only);" \
    "$(grep -c '^ok: ' "$results") checks passed in LibreOffice Basic"
