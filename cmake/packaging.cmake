# The Debian package (scripts/package.sh): the executables, the desktop entry and icons that
# app/resources installs, and here the AppStream metainfo, the manual pages and the package's
# documents. Its version is the project's, as in the Windows version block.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(PROPWRIGHT_MAINTAINER "Propwright Developers <maintainers@propwright.org>")
set(resources ${PROJECT_SOURCE_DIR}/app/resources)
set(generated ${PROJECT_BINARY_DIR}/package)

# The changelog's date in the form Debian's changelog wants (RFC 2822).
execute_process(COMMAND date -u -R -d "${PROPWRIGHT_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE PROPWRIGHT_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

configure_file(${resources}/org.propwright.Propwright.metainfo.xml.in
    ${generated}/org.propwright.Propwright.metainfo.xml @ONLY)
install(FILES ${generated}/org.propwright.Propwright.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog are installed compressed, as Debian policy asks: gzip -9n
# keeps no name or time stamp, so the package is the same from build to build.
find_program(GZIP gzip REQUIRED)
function(propwright_gzipped source target_path out_var)
    add_custom_command(OUTPUT ${target_path}.gz
        COMMAND ${GZIP} -9nc ${source} > ${target_path}.gz
        DEPENDS ${source} VERBATIM)
    set(${out_var} ${target_path}.gz PARENT_SCOPE)
endfunction()

set(compressed)
foreach(page IN ITEMS propwright propwright-gen)
    configure_file(${resources}/${page}.1.in ${generated}/${page}.1 @ONLY)
    propwright_gzipped(${generated}/${page}.1 ${generated}/${page}.1 gz)
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND compressed ${gz})
endforeach()
configure_file(${resources}/changelog.in ${generated}/changelog @ONLY)
propwright_gzipped(${generated}/changelog ${generated}/changelog gz)
list(APPEND compressed ${gz})
# The screenshot the metainfo names, under the name it has on the project's site.
set(PROPWRIGHT_SCREENSHOT ${generated}/screenshots/propwright-${PROJECT_VERSION}.png)
add_custom_command(OUTPUT ${PROPWRIGHT_SCREENSHOT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/screenshots
    # In English, whatever language the one who builds uses.
    COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C.UTF-8 $<TARGET_FILE:propwright-screenshot>
            ${PROPWRIGHT_SCREENSHOT}
    DEPENDS propwright-screenshot VERBATIM)
add_custom_target(propwright_package_files ALL DEPENDS ${compressed} ${PROPWRIGHT_SCREENSHOT})
install(FILES ${resources}/copyright ${gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/propwright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME propwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PROPWRIGHT_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PROPWRIGHT_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://propwright.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font is Tahoma, which Debian ships in fonts-wine; without it the window falls back
# to a wider face.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debinstalledsize.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write property code for class modules")
# The long description, after the summary: CPack indents each line and marks an empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Propwright writes the property code of a class module for a BASIC-family
language: the backing-field declarations and each property's getter and
setter Subs, from one property described at a time (name, type, default,
getter, setter, help lines, field prefix, change test). Code it wrote, or
code of the same shapes, can be pasted back into its list.

The window can stay on top and roll up to its caption bar. The command
propwright-gen writes the same code from a JSON table, and back.")
include(CPack)
