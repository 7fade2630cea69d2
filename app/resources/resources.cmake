# The program's resources: the window icon (compiled in through Qt's resource system), the Windows
# icon, manifest and version block, and on Linux the desktop entry and the hicolor theme icons.
include_guard(GLOBAL)
include(GNUInstallDirs)

function(propwright_add_resources target)
    set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})

    # Explicit rcc step: qt_standard_project_setup turns on AUTOMOC and AUTOUIC, not AUTORCC.
    qt_add_resources(qrc_sources ${dir}/propwright.qrc)
    target_sources(${target} PRIVATE ${qrc_sources})

    if(WIN32)
        target_sources(${target} PRIVATE ${dir}/propwright.rc)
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
