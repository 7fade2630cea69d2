# Copies the attribution files of a Qt source tree into DESTINATION, keeping their places: every
# qt_attribution.json of the libraries' sources (src/), the licence and copyright files each
# names, and Qt's own licence texts (LICENSES/). scripts/setup-windows.sh keeps them with the
# kit, and the Windows build writes the notices of what it links in from them.
#   cmake -DQT_SOURCE=DIR -DDESTINATION=DIR -P copyqtattributions.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/qtattributions.cmake)

foreach(var IN ITEMS QT_SOURCE DESTINATION)
    if(NOT ${var})
        message(FATAL_ERROR "usage: cmake -DQT_SOURCE=DIR -DDESTINATION=DIR -P copyqtattributions.cmake")
    endif()
endforeach()

get_filename_component(QT_SOURCE "${QT_SOURCE}" ABSOLUTE)
get_filename_component(DESTINATION "${DESTINATION}" ABSOLUTE)
file(GLOB_RECURSE attributions RELATIVE "${QT_SOURCE}" "${QT_SOURCE}/src/*qt_attribution.json")
if(NOT attributions)
    message(FATAL_ERROR "No qt_attribution.json under ${QT_SOURCE}/src")
endif()
set(copies LICENSES/LGPL-3.0-only.txt LICENSES/GPL-3.0-only.txt)
foreach(json IN LISTS attributions)
    list(APPEND copies "${json}")
    get_filename_component(dir "${json}" DIRECTORY)
    qt_attribution_entries("${QT_SOURCE}/${json}" entries)
    foreach(entry IN LISTS entries)
        qt_attribution_files("${entry}" files)
        foreach(file IN LISTS files)
            cmake_path(SET path NORMALIZE "${dir}/${file}")
            list(APPEND copies "${path}")
        endforeach()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES copies)

# Into a folder beside the destination first, so that a destination is complete or absent.
set(partial "${DESTINATION}.partial")
file(REMOVE_RECURSE "${partial}")
foreach(file IN LISTS copies)
    if(NOT EXISTS "${QT_SOURCE}/${file}")
        message(FATAL_ERROR "${QT_SOURCE}/${file}, named by Qt's attribution files, is missing")
    endif()
    get_filename_component(dir "${file}" DIRECTORY)
    file(COPY "${QT_SOURCE}/${file}" DESTINATION "${partial}/${dir}")
endforeach()
file(RENAME "${partial}" "${DESTINATION}")
list(LENGTH copies count)
message(STATUS "Qt's attribution files: ${count} files in ${DESTINATION}")
