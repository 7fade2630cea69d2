# Cross-builds Propwright for 64-bit Windows with Debian's mingw-w64 (the posix thread model:
# the win32 model of GCC 12 has no std::thread or std::mutex), against a static Qt built for it
# by scripts/setup-windows.sh. moc, rcc and uic come from the host's Qt (Debian's qt6-base-dev).
#
# The kit is found from PROPWRIGHT_QT_MINGW (a CMake or environment variable), else in the
# cache folder where scripts/setup-windows.sh builds it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT PROPWRIGHT_QT_MINGW)
    if(DEFINED ENV{PROPWRIGHT_QT_MINGW} AND NOT "$ENV{PROPWRIGHT_QT_MINGW}" STREQUAL "")
        set(PROPWRIGHT_QT_MINGW "$ENV{PROPWRIGHT_QT_MINGW}")
    else()
        set(PROPWRIGHT_QT_MINGW "$ENV{HOME}/.cache/propwright/qt6-mingw-6.4.2")
    endif()
endif()
get_filename_component(PROPWRIGHT_QT_MINGW "${PROPWRIGHT_QT_MINGW}" ABSOLUTE)
# The cache holds the kit's folder as resolved, also when it was given empty (the windows preset
# without the environment variable).
set(PROPWRIGHT_QT_MINGW "${PROPWRIGHT_QT_MINGW}" CACHE PATH "The static Qt for mingw-w64" FORCE)
# try_compile projects read the toolchain again and must find the same kit.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PROPWRIGHT_QT_MINGW)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${PROPWRIGHT_QT_MINGW}")
list(PREPEND CMAKE_PREFIX_PATH "${PROPWRIGHT_QT_MINGW}/lib/cmake")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr CACHE PATH "Host Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt's CMake packages")

# One self-contained executable: libstdc++, libgcc and winpthread linked in, so it imports
# only the system's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Released without its symbols, which are half its size.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)

