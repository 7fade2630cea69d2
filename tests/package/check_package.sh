#!/usr/bin/env bash
# Builds the Debian package of a configured Release build with CPack and checks it with the
# tools a Debian user's system trusts: lintian, desktop-file-validate and appstreamcli. Then it
# unpacks the package into a scratch root, checks that every file is where the desktop looks
# for it, and starts the installed program in a private X server until its window is shown.
# Usage: check_package.sh BUILD_DIR VERSION
set -uo pipefail
source "$(dirname "$0")/../x11/xsession.sh"

[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR VERSION" >&2; exit 2; }
build=$1
version=$2
work=$build/tests/package/check
rm -rf "$work"
mkdir -p "$work"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/packages/propwright_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $work/packages: $(ls "$work/packages")"

# lintian: no errors and no warnings; the tags it only notes are printed for the record.
lintian --allow-root --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian rejects the package"; }
sed 's/^/lintian: /' "$work/lintian.log"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = propwright ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), not $version"
[ "$(field Section)" = devel ] || fail "section $(field Section)"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "maintainer without an address: $(field Maintainer)"
field Depends | grep -q 'libqt6widgets6' || fail "the dependencies lack Qt Widgets: $(field Depends)"
[ "$(field Recommends)" = fonts-wine ] || fail "Recommends is '$(field Recommends)', not fonts-wine (the window's Tahoma)"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack the package"

# Installed-Size is in KiB, a file counting its size rounded up and a folder one, as dpkg
# counts it.
counted=$(find "$root" -mindepth 1 -printf '%y %s\n' |
    awk '$1 == "f" {kib += int(($2 + 1023) / 1024)} $1 != "f" {kib += 1} END {print kib}')
[ "$(field Installed-Size)" = "$counted" ] ||
    fail "Installed-Size is $(field Installed-Size) KiB, the files take $counted"

expected=$(sort <<'LIST'
usr/bin/propwright
usr/bin/propwright-gen
usr/share/applications/propwright.desktop
usr/share/doc/propwright/changelog.gz
usr/share/doc/propwright/copyright
usr/share/icons/hicolor/16x16/apps/propwright.png
usr/share/icons/hicolor/24x24/apps/propwright.png
usr/share/icons/hicolor/32x32/apps/propwright.png
usr/share/icons/hicolor/48x48/apps/propwright.png
usr/share/icons/hicolor/256x256/apps/propwright.png
usr/share/man/man1/propwright-gen.1.gz
usr/share/man/man1/propwright.1.gz
usr/share/metainfo/org.propwright.Propwright.metainfo.xml
LIST
)
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
[ "$actual" = "$expected" ] || fail "installed files differ from what is expected
expected:
$expected
installed:
$actual"

desktop=$root/usr/share/applications/propwright.desktop
metainfo=$root/usr/share/metainfo/org.propwright.Propwright.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log" >&2; fail "appstreamcli rejects the metainfo"; }

# What the desktop and the software centre follow from one file to the next.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_name" ] || fail "the desktop entry runs $exec_name, which is not in /usr/bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no hicolor icon named $icon"
grep -qF "<launchable type=\"desktop-id\">propwright.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch propwright.desktop"
grep -qF "<release version=\"$version\" date=\"" "$metainfo" || fail "the metainfo has no release $version"
grep -qF "<binary>$exec_name</binary>" "$metainfo" || fail "the metainfo does not provide $exec_name"

# The licence, MIT, said the same way in the copyright file (machine-readable, where Debian
# calls it Expat) and in the metainfo.
copyright=$root/usr/share/doc/propwright/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not license the files under Expat (MIT)"
grep -qF '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo's project licence is not MIT"

# The screenshot the metainfo names is the one the build made of the window, at least the size
# of the window's client area as it is created (726 x 375), and a PNG.
shot=$(sed -n 's|.*<image type="source">https://[^<]*/\([^/<]*\.png\)</image>.*|\1|p' "$metainfo")
[ -n "$shot" ] || fail "the metainfo names no screenshot"
shot=$build/package/screenshots/$shot
[ -f "$shot" ] || fail "the build made no $shot"
header=$(od -An -t x1 -N 24 "$shot" | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$shot is not a PNG"
width=$((16#${header:32:8}))
height=$((16#${header:40:8}))
[ "$width" -ge 726 ] && [ "$height" -ge 375 ] || fail "$shot is $width x $height, smaller than the window"

# A manual page for every executable, which man renders without a complaint.
for program in "$root"/usr/bin/*; do
    page=$root/usr/share/man/man1/$(basename "$program").1.gz
    [ -f "$page" ] || fail "no manual page for $(basename "$program")"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $(basename "$page"): $warnings"
done

# The installed program starts and shows its window.
xsession_start 1280x800 no-wm
"$root/usr/bin/propwright" >"$XSESSION_TMP/app.log" 2>&1 &
APP_PID=$!
QT_QPA_PLATFORM=xcb wait_until 60 xdotool search --onlyvisible --name '^Propwright \(dbl click' ||
    { cat "$XSESSION_TMP/app.log" >&2; fail "the installed propwright showed no window"; }
kill -0 "$APP_PID" || fail "the installed propwright ended"
echo "Package: $(basename "$deb") passes lintian, desktop-file-validate and appstreamcli; installed, it starts"
