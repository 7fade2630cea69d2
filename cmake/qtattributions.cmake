# Reading Qt's attribution files (qt_attribution.json): one object or an array of them, each
# naming a third-party library of Qt's source and the files of its licence.
include_guard(GLOBAL)

# qt_attribution_entries(JSON_FILE out_var): sets out_var to the entries' JSON texts, as a list
# whose semicolons are escaped.
function(qt_attribution_entries json_file out_var)
    file(READ "${json_file}" json)
    string(JSON type TYPE "${json}")
    set(entries)
    if(type STREQUAL "ARRAY")
        string(JSON count LENGTH "${json}")
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON entry GET "${json}" ${i})
            string(REPLACE ";" "\\;" entry "${entry}")
            list(APPEND entries "${entry}")
        endforeach()
    else()
        string(REPLACE ";" "\\;" json "${json}")
        list(APPEND entries "${json}")
    endif()
    set(${out_var} "${entries}" PARENT_SCOPE)
endfunction()

# qt_attribution_value(ENTRY KEY out_var): the entry's text under KEY, empty when it has none.
function(qt_attribution_value entry key out_var)
    string(JSON value ERROR_VARIABLE missing GET "${entry}" "${key}")
    if(missing)
        set(value "")
    endif()
    set(${out_var} "${value}" PARENT_SCOPE)
endfunction()

# qt_attribution_files(ENTRY out_var): the files of the entry's licence and copyright, relative
# to its qt_attribution.json.
function(qt_attribution_files entry out_var)
    set(files)
    foreach(key IN ITEMS LicenseFile CopyrightFile)
        qt_attribution_value("${entry}" ${key} file)
        if(file)
            list(APPEND files "${file}")
        endif()
    endforeach()
    string(JSON count ERROR_VARIABLE missing LENGTH "${entry}" LicenseFiles)
    if(NOT missing AND count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON file GET "${entry}" LicenseFiles ${i})
            list(APPEND files "${file}")
        endforeach()
    endif()
    set(${out_var} "${files}" PARENT_SCOPE)
endfunction()
