#!/usr/bin/env bash
# Runs Check.bas on the class in LibreOffice Basic, headless, and checks it against VBA's own
# rules first: LibreOffice takes more than VBA does.
# Usage: run.sh SOFFICE VBA_RULES CLASS_FILE
set -euo pipefail

soffice=$1 rules=$2 class=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../vba/libreoffice.sh"
work=$(mktemp -d)
trap 'end_office; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

if ! "$rules" "$class"; then
    echo "the class breaks VBA's rules (above)"
    exit 1
fi
mkdir -p "$work/modules" "$work/classes"
results=$work/results.txt
sed "s|RESULTS_FILE|$results|" "$here/Driver.bas" >"$work/modules/Driver.bas"
# A class that holds its fields in one Private Type value shares it among its objects in
# LibreOffice (Check.bas says why).
own=True
if grep -qi '^Private this As ' "$class"; then
    own=False
fi
sed "s|EACH_OWN_VALUES|$own|" "$here/Check.bas" >"$work/modules/Check.bas"
cp "$class" "$work/classes/Account.cls"
run_modules "$work/modules" "$work/classes" 120 || exit 1
if [ ! -f "$results" ] || grep -q '^failed: ' "$results" || [ "$(tail -n 1 "$results")" != end ]; then
    echo "the class did not behave in LibreOffice Basic:"
    cat "$results" 2>/dev/null || echo "(no results: LibreOffice did not run the driver)"
    office_log
    exit 1
fi
echo "kept VBA's rules; $(grep -c '^ok: ' "$results") checks passed in LibreOffice Basic"
