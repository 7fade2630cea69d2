#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and the .NET SDK where
# the system packages it. Quick when they are all present: apt-get runs only when something is
# missing.
set -euo pipefail

packages=(
    # build
    cmake g++ make qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
    # the window's translations: lupdate, lrelease and their CMake package, and Qt's own texts
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # the formatting check
    clang-format
    # the fuzz targets: clang with libFuzzer and the sanitizers' runtime
    clang libclang-rt-dev
    # the Debian package and the tools that check it
    dpkg-dev file lintian desktop-file-utils appstream man-db
    # a screen reader's view of the window: a D-Bus session, the AT-SPI bus and its client library
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    # a real X server for the window-system tests and screenshots
    xvfb xauth openbox xdotool xclip x11-utils imagemagick
    # the Gambas compiler and interpreter that check the generated Gambas classes
    gambas3-devel gambas3-runtime
    # LibreOffice Basic, headless, that runs the generated VBA class modules
    libreoffice-core-nogui
    # the window's font, the icon tools and the check of the Windows resources
    fonts-wine icoutils binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev g++-mingw-w64-x86-64
)

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

# The .NET SDK, whose compiler builds and runs the generated VB.NET classes. Some systems
# package it (dotnet-sdk-8.0 and the like); Debian 12 does not, and then this says what to do.
if ! command -v dotnet >/dev/null 2>&1; then
    sdk=$(apt-cache pkgnames dotnet-sdk- 2>/dev/null | grep -E '^dotnet-sdk-[0-9]+\.[0-9]+$' | sort -V | tail -n 1 || true)
    if [ -n "$sdk" ]; then
        missing+=("$sdk")
    else
        cat >&2 <<'DOTNET'
The .NET SDK (dotnet), which the VB.NET tests need, is not packaged for this system. Install
it from Microsoft's package repository for it (its packages-microsoft-prod package, then
apt-get install dotnet-sdk-8.0 or newer) or with Microsoft's dotnet-install script, and put
dotnet on the PATH. Until then those tests are reported as skipped; with CI set, the
configure step fails.
DOTNET
    fi
fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
