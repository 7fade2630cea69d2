# The Windows zip, build-windows/packages/propwright-<version>-windows-x64.zip
# (scripts/package-windows.sh): the two programs with the README's user part, the licence and
# the third-party notices, to unpack and run; no installer.
include_guard(GLOBAL)

set(PROPWRIGHT_WINDOWS_ZIP_NAME propwright-${PROJECT_VERSION}-windows-x64)
set(PROPWRIGHT_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/packages/${PROPWRIGHT_WINDOWS_ZIP_NAME}.zip)
set(writer ${CMAKE_CURRENT_LIST_DIR}/writewindowszip.cmake)
add_custom_command(OUTPUT ${PROPWRIGHT_WINDOWS_ZIP}
    COMMAND ${CMAKE_COMMAND} -DNAME=${PROPWRIGHT_WINDOWS_ZIP_NAME}
        -DWINDOW_EXE=$<TARGET_FILE:propwright> -DGEN_EXE=$<TARGET_FILE:propwright-gen>
        -DREADME=${PROJECT_SOURCE_DIR}/README.md -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
        -DNOTICES=$<TARGET_PROPERTY:propwright_notices_file,NOTICES_FILE>
        -DDATE=${PROPWRIGHT_RELEASE_DATE} -DOUTPUT=${PROPWRIGHT_WINDOWS_ZIP} -P ${writer}
    DEPENDS ${writer} propwright propwright-gen propwright_notices_file
        $<TARGET_PROPERTY:propwright_notices_file,NOTICES_FILE>
        ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${PROPWRIGHT_WINDOWS_ZIP})
set_target_properties(windows_zip PROPERTIES ZIP_FILE ${PROPWRIGHT_WINDOWS_ZIP}
                                             ZIP_FOLDER ${PROPWRIGHT_WINDOWS_ZIP_NAME})
