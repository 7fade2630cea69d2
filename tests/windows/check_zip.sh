#!/usr/bin/env bash
# The Windows zip as a user gets it: one folder with the two programs, README.txt, LICENSE.txt
# and THIRD-PARTY-NOTICES.txt, the texts with CR LF line breaks; unpacked, propwright-gen.exe
# tells its version, propwright.exe tells its own (in a message box when started without an
# output) and shows its window, run from that folder under wine.
# Runs inside tests/windows/wine-session.sh.
# Usage: check_zip.sh ZIP FOLDER VERSION PROPWRIGHT_EXE PROPWRIGHT_GEN_EXE LICENSE NOTICES WINPROBE_EXE
set -uo pipefail
[ $# -eq 8 ] || { echo "usage: $0 ZIP FOLDER VERSION PROPWRIGHT_EXE PROPWRIGHT_GEN_EXE LICENSE NOTICES WINPROBE_EXE" >&2; exit 2; }
zip=$1
folder=$2
version=$3
window_exe=$4
gen_exe=$5
licence=$6
notices=$7
probe=$8
source "$(dirname "$0")/../x11/xsession.sh"
[ -n "${WINEPREFIX:-}" ] || fail "no wine session: run through tests/windows/wine-session.sh"
[ "$(basename "$zip")" = "propwright-$version-windows-x64.zip" ] || fail "the zip is named $(basename "$zip")"
[ -f "$zip" ] || fail "no $zip"

expected="$folder/
$folder/LICENSE.txt
$folder/README.txt
$folder/THIRD-PARTY-NOTICES.txt
$folder/propwright-gen.exe
$folder/propwright.exe"
listed=$(cmake -E tar tf "$zip" | sort)
[ "$listed" = "$expected" ] || fail "the zip holds
$listed
expected
$expected"

unpacked=$XSESSION_TMP/unpacked
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip") || fail "the zip does not unpack"
dir=$unpacked/$folder

cmp -s "$dir/propwright.exe" "$window_exe" || fail "propwright.exe is not the built program"
cmp -s "$dir/propwright-gen.exe" "$gen_exe" || fail "propwright-gen.exe is not the built program"

# Every line of the texts ends with CR LF.
for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -s "$dir/$text" ] || fail "$text is empty"
    if grep -q $'[^\r]$' "$dir/$text" || grep -q '^$' "$dir/$text"; then
        fail "$text has a line without CR LF"
    fi
done
cmp -s <(tr -d '\r' <"$dir/LICENSE.txt") "$licence" || fail "LICENSE.txt is not the project's LICENSE"
cmp -s <(tr -d '\r' <"$dir/THIRD-PARTY-NOTICES.txt") "$notices" ||
    fail "THIRD-PARTY-NOTICES.txt is not the notices the build wrote"

# The README's user part, plain: what the program does and how propwright-gen is used, not
# how it is built.
readme=$(tr -d '\r' <"$dir/README.txt")
[ "$(head -n 2 <<<"$readme")" = "Propwright
==========" ] || fail "README.txt does not start with its title: $(head -n 2 <<<"$readme")"
grep -qx 'propwright-gen' <<<"$readme" || fail "README.txt lacks the part on propwright-gen"
grep -qF -- '- Right-click a property in the list (or press the menu key or Shift+F10 on it) to Edit it' <<<"$readme" ||
    fail "README.txt lacks the list's commands, or keeps their markup"
grep -qF '    propwright-gen --from-code code.bas' <<<"$readme" || fail "README.txt lacks propwright-gen's examples"
# Nothing that only the source has: its files, and links to the README's other sections.
for developer_text in 'scripts/' 'model/' 'bench/' '](#' '###' 'Layout' '**' '`'; do
    grep -qF -- "$developer_text" <<<"$readme" && fail "README.txt holds '$developer_text', not for users"
done

# Run from the unpacked folder, as a user would.
cd "$dir" || fail "cannot enter $dir"
answer=$(wine ./propwright-gen.exe --version 2>/dev/null | tr -d '\r')
[ "$answer" = "propwright-gen $version" ] || fail "propwright-gen.exe --version answered '$answer'"
answer=$(wine ./propwright.exe --version 2>/dev/null | tr -d '\r')
[ "$answer" = "propwright $version" ] || fail "propwright.exe --version answered '$answer'"

# Started as from the desktop, with no output to write to, the window program shows its
# version in a message box, captioned with its name, which Enter closes.
box_state() {
    local line pair
    line=$(wine "$probe" window Propwright 2>/dev/null | tr -d '\r') && [ -n "$line" ] || return 1
    for pair in $line; do declare -g "box_${pair%%=*}=${pair#*=}"; done
}
no_box() { ! box_state; }
wine start propwright.exe --version </dev/null >/dev/null 2>&1
wait_until 30 box_state || fail "propwright.exe --version started from the desktop showed no message box"
xdotool mousemove $(((box_left + box_right) / 2)) $(((box_top + box_bottom) / 2))
wait_until 10 sh -c "wine '$probe' window Propwright 2>/dev/null | grep -q foreground=1" ||
    fail "the message box is not the foreground window"
xdotool key --clearmodifiers Return
wait_until 20 no_box || fail "the message box did not close on Enter"

has_window() { wine "$probe" window 'Propwright (dbl click' 2>/dev/null | grep -q hwnd=; }
wine ./propwright.exe >"$XSESSION_TMP/app.log" 2>&1 &
APP_PID=$!
wait_until 60 has_window || fail "propwright.exe from the unpacked folder showed no window"
kill -0 "$APP_PID" 2>/dev/null || fail "propwright.exe ended"
echo "$(basename "$zip"): the five files, texts in CR LF; unpacked, both programs run"
