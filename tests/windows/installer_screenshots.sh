#!/usr/bin/env bash
# Screenshots of Setup's pages as a user of each locale sees them, for a person to look at: the
# licence, the components with the PATH option, the folder, the finish page, and the question
# Setup asks when Propwright is running. Installs into the session's prefix and uninstalls
# again. Not a test: nothing is checked but that each page came.
# Runs inside tests/windows/wine-session.sh.
# Usage: installer_screenshots.sh SETUP WINPROBE_EXE OUT_DIR [LOCALE...] (default en_US de_DE)
set -uo pipefail
[ $# -ge 3 ] || { echo "usage: $0 SETUP WINPROBE_EXE OUT_DIR [LOCALE...]" >&2; exit 2; }
setup=$(realpath "$1")
probe=$(realpath "$2")
out=$(realpath -m "$3")
shift 3
locales=("$@")
[ ${#locales[@]} -gt 0 ] || locales=(en_US de_DE)
source "$(dirname "$0")/../x11/xsession.sh"
[ -n "${WINEPREFIX:-}" ] || fail "no wine session: run through tests/windows/wine-session.sh"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
# A failure ends Setup and Propwright too.
trap 'wineserver -k 2>/dev/null; xsession_stop' EXIT
mkdir -p "$out"

read -r local_appdata <<<"$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')"
dir_win="$local_appdata\\Programs\\Propwright"

# The texts of Setup's window, found by a part of its caption ("Propwright" until the caption is
# known), and the same texts twice in a row half a second apart: a page that has finished drawing.
window_texts() { wine "$probe" texts "$caption_part" 2>/dev/null | tr -d '\r'; }
settled() {
    local before
    before=$(window_texts) && sleep 0.5 && [ "$(window_texts)" = "$before" ] && texts=$before
}
# next_page: waits for a page other than the one shown, once it has settled.
next_page() {
    local from=$texts
    changed() { settled && [ "$texts" != "$from" ]; }
    wait_until 120 changed || fail "Setup showed no next page after: $from"
}
# shot NAME: the screen without the task bar, cut to the windows on the desktop.
shot() {
    import -window root -crop 1280x990+0+0 -trim +repage "$out/$NAME-$1.png"
    echo "$out/$NAME-$1.png"
}
# key KEY: the pointer over Setup's window (found by its whole caption, when wine can take it
# on the command line), which then takes the key.
key() {
    local left top right bottom
    read -r left top right bottom <<<"$(wine "$probe" window "$(head -1 <<<"$texts")" | tr -d '\r' |
        sed -n 's/.* left=\([0-9-]*\) top=\([0-9-]*\) right=\([0-9-]*\) bottom=\([0-9-]*\) .*/\1 \2 \3 \4/p')"
    [ -z "$bottom" ] || xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
    xdotool key --clearmodifiers "$1"
}

# A fresh install shows the folder page, which an upgrade skips: any install is removed first.
uninstall() {
    local uninstaller
    uninstaller=$(winepath -u "$dir_win\\uninstall.exe")
    [ -f "$uninstaller" ] || return 0
    wine "$uninstaller" /S "_?=$dir_win" || fail "uninstall failed"
    rm -f "$uninstaller"
}

uninstall
for locale in "${locales[@]}"; do
    NAME=setup-$locale
    texts=""
    caption_part=Propwright
    LC_ALL=$locale.UTF-8 LANG=$locale.UTF-8 wine "$setup" >>"$XSESSION_TMP/app.log" 2>&1 &
    setup_pid=$!
    next_page
    shot 1-licence
    # The caption's end from its last non-ASCII letter on, which wine takes on the command line:
    # " Propwright " or "Propwright Setup ", never the start of Propwright's own caption.
    caption_part=$(head -1 <<<"$texts" | LC_ALL=C sed 's/.*[^ -~]//')
    key Return
    next_page
    shot 2-components
    key Return
    next_page
    shot 3-folder
    key Return
    # The install runs, then the finish page comes with its Run box.
    installed() { [ -f "$(winepath -u "$dir_win\\uninstall.exe")" ]; }
    wait_until 120 installed || fail "Setup installed nothing"
    sleep 3
    wait_until 60 settled
    shot 4-finish
    key space # clears the Run box
    key Return
    wait "$setup_pid"
    # An upgrade while Propwright runs: Setup asks to close it.
    wine "$(winepath -u "$dir_win\\propwright.exe")" >>"$XSESSION_TMP/app.log" 2>&1 &
    program=$!
    wait_until 60 wine "$probe" window 'Propwright (dbl click' || fail "Propwright did not start"
    LC_ALL=$locale.UTF-8 LANG=$locale.UTF-8 wine "$setup" >>"$XSESSION_TMP/app.log" 2>&1 &
    setup_pid=$!
    texts=""
    next_page
    key Return
    next_page
    key Return
    next_page
    shot 5-running
    key Escape # Cancel
    wait "$setup_pid"
    wine taskkill /f /im propwright.exe >/dev/null 2>&1
    wait "$program"
    uninstall
done
