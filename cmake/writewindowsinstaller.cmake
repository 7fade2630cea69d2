# Writes the Windows installer from the Windows zip: the zip's folder FOLDER, unpacked, is what
# makensis packs, so the installer installs exactly the files the zip holds. The installer's
# copyright line is the licence's.
#   cmake -DZIP=... -DFOLDER=... -DVERSION=... -DFILE_VERSION=a.b.c.d -DSCRIPT=propwright.nsi
#         -DICON=....ico -DMAKENSIS=... -DOUTPUT=...-setup.exe [-DCOMPRESSOR=...]
#         -P writewindowsinstaller.cmake
# COMPRESSOR replaces the script's solid LZMA ("none": stored), for an installer that only a
# test runs.
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS ZIP FOLDER VERSION FILE_VERSION SCRIPT ICON MAKENSIS OUTPUT)
    if(NOT ${var})
        message(FATAL_ERROR "writewindowsinstaller.cmake needs -D${var}=...")
    endif()
endforeach()

foreach(var IN ITEMS ZIP SCRIPT ICON OUTPUT)
    get_filename_component(${var} "${${var}}" ABSOLUTE)
endforeach()

set(stage "${OUTPUT}.stage")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${ZIP}" WORKING_DIRECTORY "${stage}"
    COMMAND_ERROR_IS_FATAL ANY)

file(STRINGS "${stage}/${FOLDER}/LICENSE.txt" copyright REGEX "^Copyright " LIMIT_COUNT 1)
string(STRIP "${copyright}" copyright)
if(copyright STREQUAL "")
    message(FATAL_ERROR "${ZIP}: LICENSE.txt has no copyright line")
endif()

set(options)
if(COMPRESSOR)
    list(APPEND options "-DCOMPRESSOR=${COMPRESSOR}")
endif()
file(REMOVE "${OUTPUT}")
# -WX: a warning, such as a text missing in one of the languages, fails the build.
execute_process(COMMAND "${MAKENSIS}" -V2 -WX -INPUTCHARSET UTF8 -DVERSION=${VERSION}
        -DFILE_VERSION=${FILE_VERSION} "-DCOPYRIGHT=${copyright}" "-DSOURCE=${stage}/${FOLDER}"
        "-DICON=${ICON}" "-DOUTFILE=${OUTPUT}" ${options} "${SCRIPT}"
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
