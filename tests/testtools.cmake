# The programs that a folder of tests runs besides the project's own. A folder whose tools are
# missing still registers its tests: ctest reports them as skipped and names what is missing.
# In CI (CI set in the environment, as CI services set it) a missing tool fails the configure
# step instead, so that a run there never passes with fewer tests than it claims.

# Appends to the list named by `list_name` each of the programs not found on the PATH.
function(propwright_find_programs list_name)
    set(result ${${list_name}})
    foreach(program IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "PROPWRIGHT_PROGRAM_${program}" variable)
        find_program(${variable} ${program})
        if(NOT ${variable})
            list(APPEND result ${program})
        endif()
    endforeach()
    set(${list_name} ${result} PARENT_SCOPE)
endfunction()

# Fails the configure step in CI when `missing` is not empty; elsewhere says which tests will
# be skipped. `tests` names them for the message ("the window-system tests").
function(propwright_check_tools tests missing)
    if(NOT missing)
        return()
    endif()
    list(JOIN missing ", " names)
    if(NOT "$ENV{CI}" STREQUAL "")
        message(FATAL_ERROR "Not installed: ${names}, which ${tests} need. "
                            "scripts/setup.sh installs it.")
    endif()
    message(STATUS "Not installed: ${names}; ${tests} are reported as skipped "
                   "(scripts/setup.sh installs it)")
endfunction()

# add_test(NAME name COMMAND ...) when `missing` is empty; else a test of that name that says
# what is missing and is reported as skipped.
function(propwright_add_test_with_tools name missing)
    if(NOT missing)
        add_test(NAME ${name} COMMAND ${ARGN})
        return()
    endif()
    list(JOIN missing ", " names)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: not installed: ${names}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
endfunction()
