# The Windows installer, build-windows/packages/propwright-<version>-windows-x64-setup.exe
# (scripts/package-windows.sh): the Windows zip's files installed for the current user, made
# with NSIS from app/resources/windows-installer/propwright.nsi.
include_guard(GLOBAL)
# The zip its files come from.
include(${CMAKE_CURRENT_LIST_DIR}/windowszip.cmake)

find_program(PROPWRIGHT_MAKENSIS makensis)
if(NOT PROPWRIGHT_MAKENSIS)
    message(FATAL_ERROR "makensis not found: the Windows installer needs Debian's nsis package, "
                        "which scripts/setup-windows.sh installs")
endif()

set(PROPWRIGHT_WINDOWS_INSTALLER
    ${PROJECT_BINARY_DIR}/packages/propwright-${PROJECT_VERSION}-windows-x64-setup.exe)
set(installer_dir ${PROJECT_SOURCE_DIR}/app/resources/windows-installer)
# The version block's four numbers, as the program's own (app/resources/resources.cmake).
set(file_version ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
foreach(part IN ITEMS PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        string(APPEND file_version .0)
    else()
        string(APPEND file_version .${PROJECT_VERSION_${part}})
    endif()
endforeach()
set(writer ${CMAKE_CURRENT_LIST_DIR}/writewindowsinstaller.cmake)
add_custom_command(OUTPUT ${PROPWRIGHT_WINDOWS_INSTALLER}
    COMMAND ${CMAKE_COMMAND} -DZIP=${PROPWRIGHT_WINDOWS_ZIP} -DFOLDER=${PROPWRIGHT_WINDOWS_ZIP_NAME}
        -DVERSION=${PROJECT_VERSION} -DFILE_VERSION=${file_version}
        -DSCRIPT=${installer_dir}/propwright.nsi
        -DICON=${PROJECT_SOURCE_DIR}/app/resources/icons/propwright.ico
        -DMAKENSIS=${PROPWRIGHT_MAKENSIS} -DOUTPUT=${PROPWRIGHT_WINDOWS_INSTALLER} -P ${writer}
    DEPENDS ${writer} windows_zip ${PROPWRIGHT_WINDOWS_ZIP} ${installer_dir}/propwright.nsi
        ${installer_dir}/userpath.nsh ${installer_dir}/strings.nsh ${installer_dir}/running.nsh
        ${PROJECT_SOURCE_DIR}/app/resources/icons/propwright.ico
    VERBATIM)
add_custom_target(windows_installer ALL DEPENDS ${PROPWRIGHT_WINDOWS_INSTALLER})
set_target_properties(windows_installer PROPERTIES INSTALLER_FILE ${PROPWRIGHT_WINDOWS_INSTALLER}
                                                   FILE_VERSION ${file_version})
