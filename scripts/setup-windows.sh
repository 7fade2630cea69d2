#!/usr/bin/env bash
# Installs what building and testing Propwright for Windows needs, on Debian 12: the mingw-w64
# cross compiler, wine, NSIS for the installer, and a static Qt 6.4.2 for Windows. Debian packages no Qt for Windows,
# so the Qt kit is cross-built here from Debian's own qt6-base source package, with Debian's
# qt6-base-dev as the host Qt (moc, rcc, uic); that takes about 40 minutes on two cores, once.
#
# The kit goes to $PROPWRIGHT_QT_MINGW, by default ~/.cache/propwright/qt6-mingw-6.4.2
# (scripts/windows-kit.sh). A kit already there is kept. A folder there that is not a kit is
# never touched: when it holds anything, the script refuses at once with status 2, before it
# installs or builds anything. The kit is built in a folder of its own beside the target and
# renamed into place when it is complete.
#
# With --check, the script only says what it would do with the kit's folder (or refuses as it
# would) and installs and builds nothing. Runs as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-kit.sh

case ${1:-} in
    --check) check_only=1 ;;
    "") check_only= ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

kit=$(realpath -m "$PROPWRIGHT_QT_MINGW")
refuse() {
    echo "setup-windows.sh: $kit $1, so the Qt kit cannot go there; nothing was installed or changed." >&2
    echo "Point PROPWRIGHT_QT_MINGW at a kit, an empty folder or a path that does not exist yet." >&2
    exit 2
}
if is_qt_kit "$kit"; then
    plan="keep the Qt kit in $kit"
elif [ -e "$kit" ] || [ -L "$kit" ]; then
    [ -d "$kit" ] || refuse "is not a folder"
    [ -r "$kit" ] && [ -x "$kit" ] || refuse "cannot be read"
    [ -z "$(find "$kit" -mindepth 1 -maxdepth 1 -print -quit)" ] || refuse "holds files and is not a Qt kit"
    plan="build the Qt kit into the empty folder $kit"
else
    plan="build the Qt kit into $kit"
fi
if [ -n "$check_only" ]; then
    echo "setup-windows.sh would $plan."
    exit 0
fi

scripts/setup.sh

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt_install() {
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

packages=(
    # the cross compiler with the posix thread model, and its binutils and headers
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    # building Qt and the project; Debian's GoogleTest source, built for Windows by the project
    ninja-build cmake dpkg-dev qt6-base-dev qt6-base-dev-tools googletest
    # running the Windows programs and tests
    wine wine64 xvfb xauth xdotool icoutils
    # the Windows installer: makensis with its 64-bit stubs, plug-ins and Modern UI languages
    nsis
)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    apt_install "${missing[@]}"
fi

# Everything below works in folders made here, and removes only those (and the apt source
# entry it added) when it ends, however it ends.
work=
staging=
source_entry=
cleanup() {
    [ -z "$work" ] || rm -rf "$work"
    [ -z "$staging" ] || rm -rf "$staging"
    if [ -n "$source_entry" ]; then
        "${sudo[@]}" rm -f "$source_entry"
        "${sudo[@]}" apt-get update -qq || true
    fi
}
trap cleanup EXIT

# The target Qt must be the host Qt's version: its moc and uic write the target's code.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case $host_version in
    "$qt_mingw_version"+*) ;;
    *) echo "Debian's qt6-base-dev is $host_version; this recipe builds Qt $qt_mingw_version" >&2; exit 1 ;;
esac

# Unpacks Debian's qt6-base source of the host's version into $work; sets src to its folder.
unpack_qt_source() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/propwright-qt-mingw.XXXXXX")
    if ! (cd "$work" && apt-get source --download-only "qt6-base=$host_version") >/dev/null 2>&1; then
        # A source entry of its own for the archive of the machine's binary packages, removed
        # again when the script ends.
        local entry
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            entry=/etc/apt/sources.list.d/propwright-deb-src.sources
            [ -e "$entry" ] || { source_entry=$entry &&
                sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
                "${sudo[@]}" tee "$entry" >/dev/null; }
        else
            entry=/etc/apt/sources.list.d/propwright-deb-src.list
            [ -e "$entry" ] || { source_entry=$entry &&
                grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
                "${sudo[@]}" tee "$entry" >/dev/null; }
        fi
        "${sudo[@]}" apt-get update -qq
        (cd "$work" && apt-get source --download-only "qt6-base=$host_version")
    fi
    tar xf "$work"/qt6-base_*.orig.tar.xz -C "$work"
    src=$work/qtbase-everywhere-src-$qt_mingw_version
}

# Qt's attribution files, each qt_attribution.json with the licence texts it names, and Qt's
# own licence texts: the build writes the Windows programs' notices from them.
copy_attributions() {
    cmake -DQT_SOURCE="$1" -DDESTINATION="$2" -P cmake/copyqtattributions.cmake
}

if is_qt_kit "$kit"; then
    echo "Qt for Windows: $kit"
    if [ ! -d "$PROPWRIGHT_QT_ATTRIBUTIONS" ]; then
        # A kit made before its recipe kept the attribution files: they come from the same
        # source, into the user's cache, as the kit may be read-only.
        echo "Taking the Qt kit's attribution files from Debian's qt6-base source"
        unpack_qt_source
        copy_attributions "$src" "$PROPWRIGHT_QT_ATTRIBUTIONS"
    fi
    exit 0
fi

echo "Building Qt $qt_mingw_version for Windows into $kit (about 40 minutes on two cores)"
mkdir -p "$(dirname "$kit")"
staging=$(mktemp -d "$(dirname "$kit")/.$(basename "$kit").building.XXXXXX")
unpack_qt_source

# Qt 6.4.2's Windows plugin tests the dynamic-GL feature without testing OpenGL itself, and
# does not compile with OpenGL off: both places get the OpenGL test too. A source where the
# line has moved stops the build here rather than 30 minutes later.
window_cpp=$src/src/plugins/platforms/windows/qwindowswindow.cpp
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' "$window_cpp"
patched=$(grep -c '^#if QT_CONFIG(dynamicgl) && QT_CONFIG(opengl)$' "$window_cpp" || true)
if [ "$patched" -ne 2 ]; then
    echo "The OpenGL guard applied to $patched places of qwindowswindow.cpp, not 2: the recipe needs updating" >&2
    exit 1
fi

# Qt's own toolchain file for the kit: the compilers, and the target's root, as the project
# builds for them.
cp cmake/mingw-w64-target.cmake "$work/mingw-w64-toolchain.cmake"

# Static; Core, Gui, Widgets and Test with the Windows platform plugin and styles; the third-
# party libraries bundled. Debian's source leaves out the tablet header, so tablet events are
# off. The build folder's paths in the kit read /usr/src/qt-source.
cmake -G Ninja -S "$src" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$work/mingw-w64-toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$kit" \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=/usr/src/qt-source" \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=/usr/src/qt-source" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DFEATURE_opengles2=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF \
    -DFEATURE_fontconfig=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_testlib=ON -DFEATURE_widgets=ON
cmake --build "$work/build" -j"$(nproc)"
# The kit is relocatable: installed into the folder beside the target, then renamed into place.
cmake --install "$work/build" --prefix "$staging" >/dev/null
cp "$work/mingw-w64-toolchain.cmake" "$staging/lib/cmake/Qt6/mingw-w64-toolchain.cmake"
# The kit's own qt-cmake finds the toolchain next to it, wherever the kit is moved.
sed -i "s#\"$work/mingw-w64-toolchain.cmake\"#\"\${CMAKE_CURRENT_LIST_DIR}/mingw-w64-toolchain.cmake\"#" \
    "$staging/lib/cmake/Qt6/qt.toolchain.cmake"
copy_attributions "$src" "$staging/attributions"
chmod 755 "$staging"
# rename() takes the place of an empty folder and of nothing else: a folder that got files
# meanwhile makes this fail, and the staging folder is removed instead.
mv -T "$staging" "$kit"
staging=
echo "Qt for Windows installed in $kit"
