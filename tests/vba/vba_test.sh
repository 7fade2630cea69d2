#!/usr/bin/env bash
# Generated VBA class modules, checked against VBA's rules by vba_rules and run by LibreOffice
# Basic: random property tables (vba_cases) written as class modules by propwright-gen
# --style vba, with a check module each, in a Basic library of a throwaway LibreOffice profile;
# one headless LibreOffice start runs them all and the checks write their results to a file.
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

# Each LibreOffice start runs in a process group of its own (timeout makes one), which is
# ended when the start takes too long and when this script ends: soffice.bin and whatever it
# started, and no other LibreOffice.
office_group=
end_office() {
    if [ -n "$office_group" ] && kill -0 -- "-$office_group" 2>/dev/null; then
        kill -KILL -- "-$office_group" 2>/dev/null || true
    fi
    office_group=
}
work=$(mktemp -d)
trap 'end_office; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

# Runs LibreOffice headless on the profile with the given arguments, ended after $1 seconds.
office() {
    local limit=$1 status=0
    shift
    timeout --kill-after=5 "$limit" "$soffice" --headless --norestore --nologo \
        "-env:UserInstallation=file://$work/profile" "$@" >>"$work/office.log" 2>&1 &
    office_group=$!
    wait "$office_group" || status=$?
    end_office
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "LibreOffice did not end within $limit seconds and was stopped"
        office_log
        return 1
    fi
    return 0
}

# What LibreOffice printed, but for its note that it found no Java.
office_log() {
    grep -v javaldx "$work/office.log" || true
}

mkdir -p "$work/tables" "$work/modules" "$work/classes"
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

# A module as a Basic library element: the code as XML text.
xba() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n'
    printf '<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">\n'
    printf '<script:module xmlns:script="http://openoffice.org/2000/script" script:name="%s" script:language="StarBasic">' "$1"
    tr -d '\r' | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'
    printf '</script:module>\n'
}
library_head='<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE library:library PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "library.dtd">'

# The profile as LibreOffice makes it at its first start; its Basic libraries are then
# replaced: Standard holds the driver, Checks the classes and their checks. Basic in the
# profile's own libraries runs whatever the macro security level.
office 60 --terminate_after_init
basic=$work/profile/user/basic
if [ ! -d "$basic/Standard" ]; then
    echo "LibreOffice made no profile in $work/profile"
    exit 1
fi
mkdir -p "$basic/Checks"
cat >"$basic/script.xlc" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE library:libraries PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "libraries.dtd">
<library:libraries xmlns:library="http://openoffice.org/2000/library" xmlns:xlink="http://www.w3.org/1999/xlink">
 <library:library library:name="Standard" library:link="false"/>
 <library:library library:name="Checks" xlink:href="$(USER)/basic/Checks/script.xlb/" xlink:type="simple" library:link="false"/>
</library:libraries>
EOF
{
    echo "$library_head"
    echo '<library:library xmlns:library="http://openoffice.org/2000/library" library:name="Standard" library:readonly="false" library:passwordprotected="false">'
    echo ' <library:element library:name="Driver"/>'
    echo '</library:library>'
} >"$basic/Standard/script.xlb"
xba Driver <"$work/modules/Driver.bas" >"$basic/Standard/Driver.xba"
{
    echo "$library_head"
    echo '<library:library xmlns:library="http://openoffice.org/2000/library" library:name="Checks" library:readonly="false" library:passwordprotected="false">'
    echo ' <library:element library:name="Report"/>'
    xba Report <"$work/modules/Report.bas" >"$basic/Checks/Report.xba"
    for class in "$work/classes"/*.cls; do
        name=$(basename "$class" .cls)
        k=${name#Class}
        echo " <library:element library:name=\"$name\"/>"
        echo " <library:element library:name=\"Check$k\"/>"
        # VBA's class modules are Basic modules with VBA support that are classes.
        { printf 'Option VBASupport 1\r\nOption ClassModule\r\nOption Explicit\r\n'; cat "$class"; } |
            xba "$name" >"$basic/Checks/$name.xba"
        xba "Check$k" <"$work/modules/Check$k.bas" >"$basic/Checks/Check$k.xba"
    done
    echo '</library:library>'
} >"$basic/Checks/script.xlb"

ran=0
office 120 'macro:///Standard.Driver.Main' || ran=$?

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
echo "$classes classes keep VBA's rules; $(grep -c '^ok: ' "$results") checks passed in LibreOffice Basic"
