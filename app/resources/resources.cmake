# The program's resources besides the window icon (the propwright_appicon library): the Windows
# icon, manifest and version block, and on Linux the desktop entry and the hicolor theme icons.
include_guard(GLOBAL)
include(GNUInstallDirs)

# Writes the Windows resource script with the version block filled from the project's version
# (the file version is the project's version; the product version its release line, major and
# minor) and sets out_var to its path.
function(propwright_windows_rc out_var)
    set(PROPWRIGHT_RESOURCES_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(PROPWRIGHT_FILE_VERSION
        "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${PROJECT_VERSION_TWEAK}")
    set(PROPWRIGHT_PRODUCT_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
    string(REPLACE "." "," PROPWRIGHT_FILE_VERSION_LIST "${PROPWRIGHT_FILE_VERSION}")
    string(REPLACE "." "," PROPWRIGHT_PRODUCT_VERSION_LIST "${PROPWRIGHT_PRODUCT_VERSION}")
    set(rc ${PROJECT_BINARY_DIR}/app/resources/propwright.rc)
    configure_file(${PROPWRIGHT_RESOURCES_DIR}/propwright.rc.in ${rc} @ONLY)
    set(${out_var} ${rc} PARENT_SCOPE)
endfunction()

function(propwright_add_resources target)
    set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})

    if(WIN32)
        propwright_windows_rc(rc)
        target_sources(${target} PRIVATE ${rc})
        if(MSVC)
            # The manifest comes from the .rc; the linker's own would collide with it.
            target_link_options(${target} PRIVATE /MANIFEST:NO)
        endif()
    endif()

    if(UNIX AND NOT APPLE)
        # Component "desktop" lets the install rules be tried without the executable.
        install(FILES ${dir}/propwright.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
        foreach(size IN ITEMS 16 24 32 48 256)
            install(FILES ${dir}/icons/propwright-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME propwright.png COMPONENT desktop)
        endforeach()
    endif()
endfunction()
