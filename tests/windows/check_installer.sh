#!/usr/bin/env bash
# The Windows installer as users and administrators run it, under wine: a 64-bit Setup that
# asks for no administrator rights, with the program's icon; its pages in the user's language,
# the licence first; silent installs (/S, /PATH, /D=), an upgrade over an older version in the
# folder that one was installed in, the program started from its shortcut, propwright-gen
# found through the PATH, and silent uninstalls (/S, /REMOVESETTINGS), checked in the files,
# the Start menu and the registry (wine reg query). An older version's installer is built here
# with the same script. Everything happens in a throwaway copy of the session's wine prefix,
# removed at the end.
# Runs inside tests/windows/wine-session.sh.
# Usage: check_installer.sh SETUP VERSION ZIP ZIP_FOLDER WRITER SCRIPT ICON MAKENSIS WINPROBE_EXE
set -uo pipefail
[ $# -eq 9 ] || { echo "usage: $0 SETUP VERSION ZIP ZIP_FOLDER WRITER SCRIPT ICON MAKENSIS WINPROBE_EXE" >&2; exit 2; }
setup=$(realpath "$1")
version=$2
zip=$(realpath "$3")
folder=$4
writer=$(realpath "$5")
script=$(realpath "$6")
icon=$(realpath "$7")
makensis=$8
probe=$(realpath "$9")
source "$(dirname "$0")/../x11/xsession.sh"
[ -n "${WINEPREFIX:-}" ] || fail "no wine session: run through tests/windows/wine-session.sh"
[ "$(basename "$setup")" = "propwright-$version-windows-x64-setup.exe" ] || fail "Setup is named $(basename "$setup")"
[ -f "$setup" ] || fail "no $setup"

# --- The file ---------------------------------------------------------------------------------
x86_64-w64-mingw32-objdump -f "$setup" | grep -q 'file format pei-x86-64' || fail "Setup is not a 64-bit program"
wrestool -x --raw --type=24 "$setup" | grep -q 'requestedExecutionLevel level="asInvoker"' ||
    fail "Setup's manifest asks for more than the user's own rights"
# The same images as the program's icon, whichever order they are stored in.
icon_images() {
    local dir
    dir=$(mktemp -d -p "$XSESSION_TMP")
    icotool -x -o "$dir" "$1" && (cd "$dir" && md5sum -- * | cut -d' ' -f1 | sort)
}
same_icon() {
    wrestool -x --type=14 "$1" >"$XSESSION_TMP/icon.ico" &&
        [ "$(icon_images "$XSESSION_TMP/icon.ico")" = "$(icon_images "$icon")" ]
}
same_icon "$setup" || fail "Setup's icon is not the program's"

# --- A throwaway prefix -----------------------------------------------------------------------
# A copy of the session's prefix, with its own wineserver and desktop: what Setup installs goes
# with it. Wine's menu builder stays off, so the shortcut makes no entry on the Linux desktop.
prefix=$XSESSION_TMP/prefix
cp -a "$WINEPREFIX" "$prefix" || fail "could not copy the wine prefix"
export WINEPREFIX=$prefix
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; xsession_stop' EXIT

# unix_path WINDOWS_PATH: where a path on the prefix's drive C: is.
unix_path() {
    local path=${1#C:\\}
    printf '%s\n' "$prefix/drive_c/${path//\\//}"
}
# The user's folders, once the new wineserver and its desktop answer: a program started by its
# name alone may fail while they start.
user_folders() {
    read -r local_appdata appdata <<<"$(wine cmd /c 'echo %LOCALAPPDATA% %APPDATA%' 2>/dev/null | tr -d '\r')"
    [[ $local_appdata == C:\\* && $appdata == C:\\* ]]
}
wait_until 60 user_folders || fail "the prefix's user folders are '$local_appdata' and '$appdata'"
dir_win="$local_appdata\\Programs\\Propwright"
dir=$(unix_path "$dir_win")
shortcut_win="$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Propwright.lnk"
shortcut=$(unix_path "$shortcut_win")
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Propwright'
settings_key='HKCU\Software\Propwright\propwright'

# key_exists KEY; value_of KEY NAME: "TYPE DATA" of one value, or nothing.
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
value_of() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^    $2    \([A-Z_]*\)    /\1 /p"
}
# expect_value KEY NAME "TYPE DATA"
expect_value() {
    local actual
    actual=$(value_of "$1" "$2")
    [ "$actual" = "$3" ] || fail "$1 $2 is '$actual', expected '$3'"
}

# --- The pages, in the user's language --------------------------------------------------------
window_texts() { wine "$probe" texts Propwright 2>/dev/null | tr -d '\r'; }
has_texts() { texts=$(window_texts) && grep -qxF -- "$1" <<<"$texts"; }
# show_setup LOCALE: starts Setup with its pages as a user of LOCALE sees them; sets setup_pid.
show_setup() {
    LC_ALL=$1 LANG=$1 wine "$setup" >>"$XSESSION_TMP/app.log" 2>&1 &
    setup_pid=$!
}
close_setup() {
    kill "$setup_pid" 2>/dev/null
    wait "$setup_pid" 2>/dev/null
    wait_until 20 sh -c "! wine '$probe' texts Propwright" || fail "Setup's window stayed"
}
# German: the licence comes first; accepted from the keyboard, the components follow, with
# Setup's own text for the PATH option.
show_setup de_DE.UTF-8
wait_until 60 has_texts Lizenzabkommen || fail "no German licence page; the window shows:
$texts"
grep -q '^Installation von Propwright' <<<"$texts" || fail "Setup's caption is not German: $(head -1 <<<"$texts")"
# to_front CAPTION: the pointer over Setup's window, which becomes the foreground window.
to_front() {
    local left top right bottom
    read -r left top right bottom <<<"$(wine "$probe" window "$1" | tr -d '\r' |
        sed 's/.* left=\([0-9]*\) top=\([0-9]*\) right=\([0-9]*\) bottom=\([0-9]*\) .*/\1 \2 \3 \4/')"
    xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
    is_foreground() { wine "$probe" window "$1" | grep -q foreground=1; }
    wait_until 20 is_foreground "$1" || fail "Setup's window did not become the foreground window"
}
to_front 'Installation von Propwright'
xdotool key --clearmodifiers Return
# The page's heading comes before the list of components is filled.
wait_until 20 has_texts 'propwright-gen zum PATH hinzufügen' || fail "Enter on the licence page did not lead to the components with the PATH option in German:
$texts"
grep -qxF 'Komponenten auswählen' <<<"$texts" || fail "the components page is not titled in German:
$texts"
close_setup
# Russian, another script: the caption and the licence page.
show_setup ru_RU.UTF-8
wait_until 60 has_texts 'Лицензионное соглашение' || fail "no Russian licence page; the window shows:
$texts"
grep -q '^Установка Propwright' <<<"$texts" || fail "Setup's caption is not Russian: $(head -1 <<<"$texts")"
close_setup
echo "pages: German and Russian as the user's language, the licence first"

# --- Silent installs: an older version with the PATH option, then this one over it --------
# A PATH longer than an installer's strings hold, ending with a separator, with a variable.
user_path='%USERPROFILE%\bin'
for i in $(seq 40); do user_path+=";C:\\Tools\\A folder with a long name, number $i"; done
user_path+=';'
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$user_path" /f >/dev/null ||
    fail "could not set the user's PATH"
# The code style setting, where the program keeps it.
wine reg add "$settings_key" /v codeStyle /t REG_SZ /d kept /f >/dev/null || fail "could not write the setting"

# The older version: the same files but README.txt, stored rather than compressed.
older=0.0.1
mkdir -p "$XSESSION_TMP/older"
(cd "$XSESSION_TMP/older" && cmake -E tar xf "$zip" && printf 'The older version\r\n' >"$folder/README.txt" &&
    cmake -E tar cf older.zip --format=zip "$folder") || fail "could not make the older version's files"
older_setup=$XSESSION_TMP/older/propwright-$older-windows-x64-setup.exe
cmake -DZIP="$XSESSION_TMP/older/older.zip" -DFOLDER="$folder" -DVERSION=$older -DFILE_VERSION=$older.0 \
    -DSCRIPT="$script" -DICON="$icon" -DMAKENSIS="$makensis" -DCOMPRESSOR=none -DOUTPUT="$older_setup" \
    -P "$writer" >"$XSESSION_TMP/older/makensis.log" 2>&1 ||
    fail "could not build the older installer: $(cat "$XSESSION_TMP/older/makensis.log")"

# Installed in a folder the user chose, which the upgrade finds.
chosen_win='C:\Portable tools\Propwright'
chosen=$(unix_path "$chosen_win")
# NSIS takes /D= unquoted, as typed at a command prompt; wine would quote it for the space.
# Drive Z: is the Unix root.
wine cmd /c "Z:${older_setup//\//\\} /S /PATH /D=$chosen_win" ||
    fail "the older Setup /S /PATH /D=... failed"
expect_value "$uninstall_key" DisplayVersion "REG_SZ $older"
expect_value 'HKCU\Environment' Path "REG_EXPAND_SZ $user_path$chosen_win;"
grep -qx 'The older version' <(tr -d '\r' <"$chosen/README.txt") || fail "the older version is not installed"

# While the older propwright.exe runs, Setup /S ends with exit code 2 and changes nothing: no
# file, no entry, no shortcut, no PATH.
has_window() { wine "$probe" window 'Propwright (dbl click' >/dev/null 2>&1; }
older_files=$(cd "$chosen" && md5sum -- * | sort)
older_intact() {
    [ "$(cd "$chosen" && md5sum -- * | sort)" = "$older_files" ] || fail "$1 changed the older version's files"
    expect_value "$uninstall_key" DisplayVersion "REG_SZ $older"
    expect_value 'HKCU\Environment' Path "REG_EXPAND_SZ $user_path$chosen_win;"
    [ -f "$shortcut" ] || fail "$1 removed the Start menu shortcut"
}
wine "$chosen/propwright.exe" >>"$XSESSION_TMP/app.log" 2>&1 &
wait_until 60 has_window || fail "the older propwright.exe showed no window"
wine "$setup" /S
status=$?
[ $status -eq 2 ] || fail "Setup /S with the older Propwright running ended with status $status, not 2"
older_intact "Setup /S with Propwright running"
wine taskkill /f /im propwright.exe >/dev/null 2>&1
wait_until 20 sh -c "! wine '$probe' window 'Propwright (dbl click'" || fail "Propwright did not end"
echo "running: Setup /S ends with status 2 while Propwright runs, the older version kept whole"

wine "$setup" /S || fail "Setup /S over the older version failed"
# The files: the zip's, this version's, and the uninstaller.
unpacked=$XSESSION_TMP/unpacked
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip") || fail "the zip does not unpack"
installed_files="LICENSE.txt
README.txt
THIRD-PARTY-NOTICES.txt
propwright-gen.exe
propwright.exe
uninstall.exe"
[ "$(ls "$chosen" | sort)" = "$installed_files" ] || fail "the install folder holds: $(ls "$chosen")"
for file in propwright.exe propwright-gen.exe README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    cmp -s "$chosen/$file" "$unpacked/$folder/$file" || fail "the installed $file is not this version's"
done
same_icon "$chosen/uninstall.exe" || fail "the uninstaller's icon is not the program's"
[ ! -e "$dir" ] || fail "the upgrade installed into $dir_win, not where the older version is"
# The entry in Apps & features, updated; the upgrade kept the PATH option, its entry once.
expect_value "$uninstall_key" DisplayName 'REG_SZ Propwright'
expect_value "$uninstall_key" DisplayVersion "REG_SZ $version"
expect_value "$uninstall_key" Publisher 'REG_SZ the Propwright authors'
expect_value "$uninstall_key" DisplayIcon "REG_SZ $chosen_win\\propwright.exe,0"
expect_value "$uninstall_key" InstallLocation "REG_SZ $chosen_win"
expect_value "$uninstall_key" UninstallString "REG_SZ \"$chosen_win\\uninstall.exe\""
expect_value "$uninstall_key" QuietUninstallString "REG_SZ \"$chosen_win\\uninstall.exe\" /S"
expect_value "$uninstall_key" NoModify 'REG_DWORD 0x1'
expect_value "$uninstall_key" NoRepair 'REG_DWORD 0x1'
size=$(value_of "$uninstall_key" EstimatedSize)
kib=$(($(cat "$chosen"/* | wc -c) / 1024))
[ "$size" = "$(printf 'REG_DWORD 0x%x' "$kib")" ] || fail "EstimatedSize is '$size', the files take $kib KiB"
expect_value 'HKCU\Environment' Path "REG_EXPAND_SZ $user_path$chosen_win;"
echo "upgrade: $older to $version in $chosen_win, its entry updated, the PATH option kept"

# --- Run as installed, from the Start menu -------------------------------------------------------
[ -f "$shortcut" ] || fail "no Start menu shortcut $shortcut_win"
wine start "$shortcut_win" >>"$XSESSION_TMP/app.log" 2>&1
wait_until 60 has_window || fail "the Start menu shortcut showed no Propwright window"
# The uninstaller, run in place as Setup runs the installed one (_?=), ends with exit code 2
# while Propwright runs, and removes nothing.
# A batch file keeps the quotes around the folder with a space, which wine would escape.
printf '@echo off\r\n"%s\\uninstall.exe" /S _?=%s\r\nexit /b %%errorlevel%%\r\n' "$chosen_win" "$chosen_win" \
    >"$XSESSION_TMP/in-place.bat"
wine cmd /c "Z:${XSESSION_TMP//\//\\}\\in-place.bat"
status=$?
[ $status -eq 2 ] || fail "uninstall.exe /S with Propwright running ended with status $status, not 2"
[ "$(ls "$chosen" | sort)" = "$installed_files" ] || fail "uninstall.exe /S with Propwright running left: $(ls "$chosen")"
expect_value "$uninstall_key" DisplayVersion "REG_SZ $version"
[ -f "$shortcut" ] || fail "uninstall.exe /S with Propwright running removed the shortcut"
# Setup with its pages asks, in the user's language, to close Propwright; closed, Retry installs
# (the README, changed here, is Setup's again).
printf 'changed\r\n' >"$chosen/README.txt"
show_setup de_DE.UTF-8
wait_until 60 has_texts Lizenzabkommen || fail "no German licence page; the window shows:
$texts"
to_front 'Installation von Propwright'
xdotool key --clearmodifiers Return
wait_until 20 has_texts 'propwright-gen zum PATH hinzufügen' || fail "no components page:
$texts"
xdotool key --clearmodifiers Return
asks_to_close() { texts=$(window_texts) && grep -qF 'Propwright wird noch ausgeführt.' <<<"$texts"; }
wait_until 60 asks_to_close || fail "Setup did not ask in German to close Propwright; the window shows:
$texts"
grep -qx '&Wiederholen' <<<"$texts" && grep -qx 'Abbrechen' <<<"$texts" ||
    fail "the question's buttons are not Retry and Cancel:
$texts"
wine taskkill /f /im propwright.exe >/dev/null 2>&1
wait_until 20 sh -c "! wine '$probe' window 'Propwright (dbl click'" || fail "Propwright did not end"
xdotool key --clearmodifiers Return
wait_until 60 has_texts '&Fertigstellen' || fail "Retry did not lead to the finish page; the window shows:
$texts"
close_setup
[ "$(ls "$chosen" | sort)" = "$installed_files" ] || fail "the install after Retry left: $(ls "$chosen")"
cmp -s "$chosen/README.txt" "$unpacked/$folder/README.txt" || fail "Retry did not install the files"
expect_value "$uninstall_key" InstallLocation "REG_SZ $chosen_win"
echo "running: the uninstaller /S ends with status 2; Setup asks to close Propwright, then Retry installs"
echo "installed: the Start menu shortcut starts the window"

# --- Silent uninstalls ------------------------------------------------------------------------
# uninstall FOLDER [SWITCH]: the uninstaller runs on from a copy of itself, done when its
# folder and its key are gone.
uninstalled() { [ ! -e "$1" ] && ! key_exists "$uninstall_key"; }
uninstall() {
    local from=$1
    shift
    wine "$from/uninstall.exe" /S "$@" || fail "uninstall.exe /S $* failed with status $?: $(ls "$from" 2>&1)"
    wait_until 60 uninstalled "$from" ||
        fail "uninstall.exe /S $* left $(ls "$from" 2>&1) and the key $(key_exists "$uninstall_key" && echo present)"
}
# Nothing of Setup's is left; the PATH is as it was, to the character; the setting stays.
uninstall "$chosen"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu shortcut"
expect_value 'HKCU\Environment' Path "REG_EXPAND_SZ $user_path"
expect_value "$settings_key" codeStyle 'REG_SZ kept'
echo "uninstall: no file, shortcut or key left, the PATH as it was, the setting kept"

# With no PATH of the user's own: installed without the option, in the user's programs
# folder, nothing is added; an upgrade with /PATH makes the entry the PATH, and a command
# prompt finds propwright-gen (wine's cmd finds nothing through a PATH as long as the one
# above); the uninstaller removes the value again, and with /REMOVESETTINGS the setting and
# its key.
wine reg delete 'HKCU\Environment' /v Path /f >/dev/null || fail "could not remove the user's PATH"
wine "$setup" /S || fail "Setup /S failed"
expect_value "$uninstall_key" InstallLocation "REG_SZ $dir_win"
[ "$(ls "$dir" | sort)" = "$installed_files" ] || fail "$dir_win holds: $(ls "$dir" 2>&1)"
[ -z "$(value_of 'HKCU\Environment' Path)" ] || fail "Setup without /PATH made a PATH: $(value_of 'HKCU\Environment' Path)"
[ -z "$(value_of "$uninstall_key" PathEntry)" ] || fail "Setup without /PATH recorded a PATH entry"
wine "$setup" /S /PATH || fail "Setup /S /PATH failed"
expect_value 'HKCU\Environment' Path "REG_EXPAND_SZ $dir_win"
answer=$(wine cmd /c propwright-gen --version 2>/dev/null | tr -d '\r')
[ "$answer" = "propwright-gen $version" ] || fail "propwright-gen --version from a command prompt answered '$answer'"
uninstall "$dir" /REMOVESETTINGS
[ -z "$(value_of 'HKCU\Environment' Path)" ] || fail "the uninstaller left the PATH $(value_of 'HKCU\Environment' Path)"
! key_exists 'HKCU\Software\Propwright' || fail "uninstall.exe /REMOVESETTINGS left HKCU\\Software\\Propwright"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu shortcut"
echo "PATH option: off by default; on, propwright-gen runs from a command prompt; /REMOVESETTINGS removes the setting"
echo "$(basename "$setup") ($(stat -c %s "$setup") bytes): installs, upgrades and uninstalls cleanly"
