# Writes THIRD-PARTY-NOTICES.txt for the Windows programs, which link a static Qt kit: Qt's own
# licence (LGPL-3.0, with the GPL-3.0 it builds on) and how to rebuild the programs against a
# changed Qt, then every library of Qt's attribution files whose code the kit holds, with its
# copyright and licence texts. What the kit holds is read from the symbols of its libraries
# (cmake/qtattributionsymbols.txt says which symbol shows which library).
# Lines are wrapped at 100 columns here, as the About box shows them (NoticesColumns).
#   cmake -DKIT=DIR -DATTRIBUTIONS=DIR -DSYMBOLS=FILE -DNM=TOOL -DQT_VERSION=X.Y.Z
#         -DPROGRAM_VERSION=X.Y.Z.W "-DLICENCE_NAME=MIT License" -DOUTPUT=FILE -P writenotices.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/qtattributions.cmake)

foreach(var IN ITEMS KIT ATTRIBUTIONS SYMBOLS NM QT_VERSION PROGRAM_VERSION LICENCE_NAME OUTPUT)
    if(NOT ${var})
        message(FATAL_ERROR "writenotices.cmake needs -D${var}=...")
    endif()
endforeach()
if(NOT IS_DIRECTORY "${ATTRIBUTIONS}/src")
    message(FATAL_ERROR "No Qt attribution files in ${ATTRIBUTIONS}: scripts/setup-windows.sh puts them there")
endif()

# The symbols the kit defines, one a line.
file(GLOB_RECURSE binaries "${KIT}/lib/*.a" "${KIT}/lib/*.obj" "${KIT}/plugins/*.a" "${KIT}/plugins/*.obj")
set(symbols_file "${OUTPUT}.symbols")
execute_process(COMMAND "${NM}" --defined-only --just-symbols ${binaries}
    OUTPUT_FILE "${symbols_file}" ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(READ "${symbols_file}" symbols)
file(REMOVE "${symbols_file}")

file(STRINGS "${SYMBOLS}" rows REGEX "^[^#]")
set(known_ids)
foreach(row IN LISTS rows)
    string(REGEX MATCH "^([^ ]+) +([^ ]+)$" matched "${row}")
    if(NOT matched)
        message(FATAL_ERROR "${SYMBOLS}: cannot read the line '${row}'")
    endif()
    list(APPEND known_ids "${CMAKE_MATCH_1}")
    set(symbol_of_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

function(append_file file)
    file(READ "${file}" text)
    string(REGEX REPLACE "\r\n" "\n" text "${text}")
    string(STRIP "${text}" text)
    file(APPEND "${OUTPUT}" "${text}\n")
endfunction()

# Each line of the text, wrapped at the last space before column 101; a word longer than a line
# stays whole.
function(wrapped text result)
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(out "")
    foreach(line IN LISTS lines)
        set(kept "")
        string(REGEX MATCHALL "[^ ]+" words "${line}")
        foreach(word IN LISTS words)
            string(LENGTH "${kept} ${word}" length)
            if(kept STREQUAL "")
                set(kept "${word}")
            elseif(length GREATER 100)
                string(APPEND out "${kept}\n")
                set(kept "${word}")
            else()
                string(APPEND kept " ${word}")
            endif()
        endforeach()
        string(APPEND out "${kept}\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" out "${out}")
    string(REPLACE "${semicolon}" ";" out "${out}")
    set(${result} "${out}" PARENT_SCOPE)
endfunction()

function(heading text)
    string(LENGTH "${text}" length)
    string(REPEAT "=" ${length} line)
    file(APPEND "${OUTPUT}" "\n\n${text}\n${line}\n\n")
endfunction()

# The entries whose code the kit holds, by name, each with the folder of its attribution file.
file(GLOB_RECURSE attribution_files "${ATTRIBUTIONS}/src/*qt_attribution.json")
list(SORT attribution_files)
set(names)
foreach(json IN LISTS attribution_files)
    get_filename_component(dir "${json}" DIRECTORY)
    qt_attribution_entries("${json}" entries)
    foreach(entry IN LISTS entries)
        qt_attribution_value("${entry}" Id id)
        if(NOT id IN_LIST known_ids)
            message(FATAL_ERROR "Qt's attribution ${id} (${json}) is not in ${SYMBOLS}: "
                "add the symbol that shows its code is in a kit, or - if it never is")
        endif()
        set(symbol "${symbol_of_${id}}")
        if(symbol STREQUAL "-")
            continue()
        endif()
        string(FIND "${symbols}" "${symbol}" at)
        if(at EQUAL -1)
            continue()
        endif()
        qt_attribution_value("${entry}" Name name)
        list(APPEND names "${name}")
        set(entry_of_${name} "${entry}")
        set(dir_of_${name} "${dir}")
    endforeach()
endforeach()
list(SORT names CASE INSENSITIVE)

file(WRITE "${OUTPUT}" "Third-party notices for Propwright ${PROGRAM_VERSION} for Windows

propwright.exe and propwright-gen.exe contain Qt ${QT_VERSION} (Qt Core, Qt GUI, Qt Widgets and
the Windows platform plugin), linked in statically, and the third-party code that Qt compiles
into those libraries. Qt is used under the GNU Lesser General Public License version 3
(LGPL-3.0); each library below is used under the licence given with it. Propwright itself is
under the ${LICENCE_NAME} (LICENSE.txt).
")
heading("Using a changed Qt")
file(APPEND "${OUTPUT}" "The LGPL-3.0 lets you change Qt and use your changed version with Propwright. The
programs can be rebuilt against a changed Qt from their complete sources, published with each
release of Propwright at https://propwright.org under the ${LICENCE_NAME}:
scripts/setup-windows.sh is the recipe that builds the Qt kit, a static Qt ${QT_VERSION} for
Windows, from Debian 12's qt6-base source package, with mingw-w64; change that Qt, build the kit
with the recipe, and scripts/build-windows.sh links the programs against it.
")
heading("Qt ${QT_VERSION}: GNU Lesser General Public License version 3")
append_file("${ATTRIBUTIONS}/LICENSES/LGPL-3.0-only.txt")
heading("Qt ${QT_VERSION}: GNU General Public License version 3, which the LGPL-3.0 supplements")
append_file("${ATTRIBUTIONS}/LICENSES/GPL-3.0-only.txt")

foreach(name IN LISTS names)
    set(entry "${entry_of_${name}}")
    heading("${name}")
    # A line each: what Qt uses it for, where it comes from, its version and its licence.
    foreach(key IN ITEMS QtUsage Homepage Version License)
        qt_attribution_value("${entry}" ${key} value)
        if(key STREQUAL "License")
            qt_attribution_value("${entry}" LicenseId id)
            if(id)
                string(APPEND value " (${id})")
            endif()
        endif()
        string(REGEX REPLACE "[ \t]*\r?\n[ \t]*" " " value "${value}")
        string(STRIP "${value}" value)
        if(value AND NOT key STREQUAL "QtUsage")
            set(value "${key}: ${value}")
        endif()
        if(value)
            wrapped("${value}" value)
            file(APPEND "${OUTPUT}" "${value}\n")
        endif()
    endforeach()
    qt_attribution_value("${entry}" Copyright copyright)
    if(copyright)
        string(REGEX REPLACE "[ \t]*\r?\n[ \t]*" "\n" copyright "${copyright}")
        string(STRIP "${copyright}" copyright)
        wrapped("${copyright}" copyright)
        file(APPEND "${OUTPUT}" "\n${copyright}\n")
    endif()
    qt_attribution_files("${entry}" files)
    foreach(file IN LISTS files)
        file(APPEND "${OUTPUT}" "\n")
        append_file("${dir_of_${name}}/${file}")
    endforeach()
endforeach()
list(LENGTH names count)
message(STATUS "Third-party notices: Qt and ${count} libraries in ${OUTPUT}")
