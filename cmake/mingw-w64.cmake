# Cross-builds Propwright for 64-bit Windows against a static Qt built for mingw-w64 by
# scripts/setup-windows.sh. moc, rcc and uic come from the host's Qt (Debian's qt6-base-dev).
#
# The kit is found from PROPWRIGHT_QT_MINGW (a CMake or environment variable), else in the
# cache folder where scripts/setup-windows.sh builds it.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-target.cmake)

if(NOT PROPWRIGHT_QT_MINGW)
    if(DEFINED ENV{PROPWRIGHT_QT_MINGW} AND NOT "$ENV{PROPWRIGHT_QT_MINGW}" STREQUAL "")
        set(PROPWRIGHT_QT_MINGW "$ENV{PROPWRIGHT_QT_MINGW}")
    else()
        # The kit's version is the one scripts/windows-kit.sh names.
        file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../scripts/windows-kit.sh" version
             REGEX "^qt_mingw_version=")
        string(REPLACE "qt_mingw_version=" "" version "${version}")
        set(PROPWRIGHT_QT_MINGW "$ENV{HOME}/.cache/propwright/qt6-mingw-${version}")
    endif()
endif()
get_filename_component(PROPWRIGHT_QT_MINGW "${PROPWRIGHT_QT_MINGW}" ABSOLUTE)
# The cache holds the kit's folder as resolved, also when it was given empty (the windows preset
# without the environment variable).
set(PROPWRIGHT_QT_MINGW "${PROPWRIGHT_QT_MINGW}" CACHE PATH "The static Qt for mingw-w64" FORCE)
# try_compile projects read the toolchain again and must find the same kit.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PROPWRIGHT_QT_MINGW)

list(APPEND CMAKE_FIND_ROOT_PATH "${PROPWRIGHT_QT_MINGW}")
list(PREPEND CMAKE_PREFIX_PATH "${PROPWRIGHT_QT_MINGW}/lib/cmake")

set(QT_HOST_PATH /usr CACHE PATH "Host Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt's CMake packages")

# One self-contained executable: libstdc++, libgcc and winpthread linked in, so it imports
# only the system's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Released without its symbols, which are half its size.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)

