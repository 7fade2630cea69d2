#!/usr/bin/env bash
# Installs what building and testing Propwright for Windows needs, on Debian 12: the mingw-w64
# cross compiler, wine, and a static Qt 6.4.2 for Windows. Debian packages no Qt for Windows,
# so the Qt kit is cross-built here from Debian's own qt6-base source package, with Debian's
# qt6-base-dev as the host Qt (moc, rcc, uic); that takes about 40 minutes on two cores, once.
#
# The kit goes to $PROPWRIGHT_QT_MINGW, by default ~/.cache/propwright/qt6-mingw-6.4.2; a kit
# already there is kept. Runs as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

qt_version=6.4.2
kit=$(realpath -m "${PROPWRIGHT_QT_MINGW:-$HOME/.cache/propwright/qt6-mingw-$qt_version}")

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

if [ -f "$kit/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "Qt for Windows: $kit"
    exit 0
fi

# The target Qt must be the host Qt's version: its moc and uic write the target's code.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case $host_version in
    "$qt_version"+*) ;;
    *) echo "Debian's qt6-base-dev is $host_version; this recipe builds Qt $qt_version" >&2; exit 1 ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/propwright-qt-mingw.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
echo "Building Qt $qt_version for Windows into $kit (about 40 minutes on two cores)"

if ! apt-get source --download-only "qt6-base=$host_version" >/dev/null 2>&1; then
    # A source entry for the same archive as the machine's binary packages.
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo[@]}" tee /etc/apt/sources.list.d/propwright-deb-src.sources >/dev/null
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            "${sudo[@]}" tee /etc/apt/sources.list.d/propwright-deb-src.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq
    apt-get source --download-only "qt6-base=$host_version"
fi
tar xf qt6-base_*.orig.tar.xz
src=$work/qtbase-everywhere-src-$qt_version
# Qt 6.4.2's Windows plugin tests the dynamic-GL feature without testing OpenGL itself, and
# does not compile with OpenGL off: both places get the OpenGL test too.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$src/src/plugins/platforms/windows/qwindowswindow.cpp"

# Qt's own toolchain file for the kit: the compilers, and the target's root.
cat >mingw-w64-toolchain.cmake <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN

# Static; Core, Gui, Widgets and Test with the Windows platform plugin and styles; the third-
# party libraries bundled. Debian's source leaves out the tablet header, so tablet events are
# off. The build folder's paths in the kit read /usr/src/qt-source.
cmake -G Ninja -S "$src" -B build \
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
cmake --build build -j"$(nproc)"
# A kit that failed to install completely is removed, so that the next run builds it again.
rm -rf "$kit"
cmake --install build >/dev/null || { rm -rf "$kit"; exit 1; }
cp mingw-w64-toolchain.cmake "$kit/lib/cmake/Qt6/mingw-w64-toolchain.cmake"
# The kit's own qt-cmake finds the toolchain next to it, wherever the kit is moved.
sed -i "s#\"$work/mingw-w64-toolchain.cmake\"#\"\${CMAKE_CURRENT_LIST_DIR}/mingw-w64-toolchain.cmake\"#" \
    "$kit/lib/cmake/Qt6/qt.toolchain.cmake"
echo "Qt for Windows installed in $kit"
