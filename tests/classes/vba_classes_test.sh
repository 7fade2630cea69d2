#!/usr/bin/env bash
# The hand-written VBA class modules of tests/classes/vba, each created and used by its check
# module (checks/vba/Check<Class>.bas) in LibreOffice Basic, headless, in one start for all.
# Usage: vba_classes_test.sh SOFFICE
#
# The files stay real VBA; the copies that LibreOffice gets are changed where it refuses or
# misreads what VBA takes (LibreOffice 7.4, Option VBASupport 1):
# - a class that is not UTF-8 is taken for Windows-1252, as the VBA editor saves it, and made
#   UTF-8: the Basic library's XML holds UTF-8 only;
# - the exported header, "VERSION 1.0 CLASS" and "BEGIN" ... "END", is dropped: a syntax error
#   there ("Attribute VB_*" lines it takes);
# - "Event" declarations are commented out, and so are the "RaiseEvent" lines: it declares no
#   events (a RaiseEvent then fails when it runs), so the checks see no event;
# - "Friend" procedures become "Public": it refuses Friend;
# - [escaped] names become esc_ names: it reads [x] as a call of Evaluate;
# - "Static" locals become "Dim": under Option Explicit it finds a Static local "not defined"
#   in a class, and without it the value is not kept between calls;
# - "Implements" is commented out: it links the IShape_ procedures to the names of the
#   interface, so that RectangleShape's IShape_Area, which calls Area, calls itself without end;
# - "Debug.Print" lines are commented out: it has no Debug object;
# - vbObjectError, which it does not define (nor takes from another module in a class's Const),
#   is replaced by its value, &H80040000.
# What it takes as VBA does, or takes without acting on it, stays: Declare and Declare PtrSafe
# (never called: no Windows DLLs), LongPtr and LongLong, #If (VBA7 and Win64 are false there),
# WithEvents, Attribute lines in procedures, Option Compare and Option Base, type suffixes, date
# literals. Some of what it gets wrong is left out of the checks, each of which says so: a
# Property Let with parameters (Matrix.Cell, SettingsStore.Item), a class's Public Enum seen
# from outside, a String * n cut to its length, events.
set -euo pipefail

soffice=$1
if [ ! -x "$soffice" ]; then
    echo "soffice not found (Debian's libreoffice-core-nogui)" >&2
    exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../vba/libreoffice.sh"
work=$(mktemp -d)
trap 'end_office; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP

mkdir -p "$work/modules" "$work/classes"
results=$work/results.txt
cp "$here/checks/vba/Support.bas" "$work/modules/"

# The Driver runs each class's check on its own, so that a class that LibreOffice does not
# compile fails its own check only.
{
    printf 'Option Explicit\n\nSub Main\n    Dim iFile As Integer\n    iFile = FreeFile\n'
    printf '    Open "%s" For Output As #iFile\n' "$results"
    printf '    BasicLibraries.LoadLibrary("Checks")\n'
} >"$work/modules/Driver.bas"
classes=()
for file in "$here"/vba/*.cls; do
    class=$(basename "$file" .cls)
    check=$here/checks/vba/Check$class.bas
    if [ ! -f "$check" ]; then
        echo "$class has no check module (checks/vba/Check$class.bas)"
        exit 1
    fi
    classes+=("$class")
    cp "$check" "$work/modules/"
    if ! iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1; then
        iconv -f WINDOWS-1252 -t UTF-8 "$file"
    else
        cat "$file"
    fi | tr -d '\r' | awk '
        NR == 1 && $0 == "VERSION 1.0 CLASS" { header = 1 }
        header { if ($0 == "END") header = 0; next }
        /^[ \t]*((Public|Private)[ \t]+)?Event[ \t]/ { print "'\'' " $0; next }
        /^[ \t]*RaiseEvent[ \t]/ { print "'\'' " $0; next }
        /^Implements[ \t]/ { print "'\'' " $0; next }
        /^[ \t]*Debug\.Print[ \t]/ { print "'\'' " $0; next }
        {
            sub(/^Friend[ \t]/, "Public ")
            sub(/^[ \t]*Static[ \t]/, "    Dim ")
            gsub(/vbObjectError/, "\\&H80040000")
            while (match($0, /\[[A-Za-z_][A-Za-z0-9_]*\]/))
                $0 = substr($0, 1, RSTART - 1) "esc_" substr($0, RSTART + 1, RLENGTH - 2) \
                     substr($0, RSTART + RLENGTH)
            print
        }' >"$work/classes/$class.cls"
    n=${#classes[@]}
    printf '    On Error GoTo Failed%d\n    Checks.Check%s.Run(iFile)\n    GoTo Done%d\n' \
        "$n" "$class" "$n" >>"$work/modules/Driver.bas"
    printf 'Failed%d:\n    Print #iFile, "failed: %s: error " & Err & " (" & Error$ & ")"\n' \
        "$n" "$class" >>"$work/modules/Driver.bas"
    printf '    Resume Done%d\nDone%d:\n' "$n" "$n" >>"$work/modules/Driver.bas"
done
printf '    On Error GoTo 0\n    Print #iFile, "end"\n    Close #iFile\n    StarDesktop.terminate\nEnd Sub\n' \
    >>"$work/modules/Driver.bas"

ran=0
run_modules "$work/modules" "$work/classes" 120 || ran=$?

failed=0
if [ ! -f "$results" ]; then
    echo "the checks wrote no results (LibreOffice did not run the driver)"
    failed=1
else
    if grep -q '^failed: ' "$results"; then
        echo "classes that did not behave in LibreOffice Basic:"
        grep '^failed: ' "$results" | sed 's/^failed: /  /'
        failed=1
    fi
    if [ "$(tail -n 1 "$results")" != end ]; then
        echo "the checks did not run to their end; their last lines:"
        tail -n 5 "$results"
        failed=1
    fi
    for class in "${classes[@]}"; do
        if ! grep -q "^ok: $class: " "$results"; then
            echo "the check of $class passed nothing"
            failed=1
        fi
    done
fi
if [ "$ran" -ne 0 ]; then
    failed=1
elif [ "$failed" -ne 0 ]; then
    office_log
fi
[ "$failed" -eq 0 ] || exit 1
echo "${#classes[@]} classes run in LibreOffice Basic; $(grep -c '^ok: ' "$results") checks passed"
