# Installed layout, as the file-system hierarchy wants it:
#   <prefix>/bin                          the programs
#   <prefix>/share/quillmoor-ruleforge    their data files (tag list, templates, libraries, help)
# The programs look for their data in ../share/quillmoor-ruleforge beside themselves first,
# so any prefix works and nothing is written below the prefix at run time; the build tree
# keeps the data beside the programs. On Linux the desktop's files come along: menu
# entries, icons, the scheme file type, the software-centre description, manual pages.
include(GNUInstallDirs)
# Folders made by the installation open to everyone, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(RF_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/quillmoor-ruleforge)
set(RF_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(RF_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

set(RF_PROGRAMS ruleforge)
foreach(program huewright huewright-convert)
    if(TARGET ${program})
        list(APPEND RF_PROGRAMS ${program})
    endif()
endforeach()
install(TARGETS ${RF_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${RF_DATA_INSTALL_DIR}
        PATTERN "pictures" EXCLUDE PATTERN "icons" EXCLUDE)

if(NOT UNIX OR APPLE)
    return()
endif()

# The applications that get a menu entry, an icon and (below) a manual page.
set(RF_DESKTOP_APPS quillmoor-ruleforge)
set(RF_ICON_quillmoor-ruleforge ${PROJECT_SOURCE_DIR}/resources/pictures/ruleforge.svg)
if(TARGET huewright)
    list(APPEND RF_DESKTOP_APPS quillmoor-huewright)
    set(RF_ICON_quillmoor-huewright ${RF_PACKAGING_DIR}/icons/quillmoor-huewright.svg)
endif()

# The icon theme's fixed sizes are drawn from the scalable pictures at build time, so
# they never drift from them.
add_executable(rf_render_icon ${RF_PACKAGING_DIR}/render_icon.cpp)
target_link_libraries(rf_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(RF_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(RF_GENERATED)
foreach(app ${RF_DESKTOP_APPS})
    install(FILES ${RF_ICON_${app}} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${app}.svg)
    install(FILES ${RF_PACKAGING_DIR}/${app}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size ${RF_ICON_SIZES})
        set(png ${RF_PACKAGING_OUT}/icons/${size}x${size}/${app}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${RF_PACKAGING_OUT}/icons/${size}x${size}
            # Sanitizer builds check for leaks at exit; Qt's font set-up is not ours to fix.
            COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                    $<TARGET_FILE:rf_render_icon> ${RF_ICON_${app}} ${size} ${png}
            DEPENDS rf_render_icon ${RF_ICON_${app}} VERBATIM)
        list(APPEND RF_GENERATED ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endforeach()

# Manual pages and the change log are compressed without names or times in them, so
# two builds of one source give the same files.
function(rf_compressed source destination)
    get_filename_component(name ${source} NAME)
    set(copy ${RF_PACKAGING_OUT}/compressed/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND gzip -9nf ${copy}
        DEPENDS ${source} VERBATIM)
    set(RF_GENERATED ${RF_GENERATED} ${copy}.gz PARENT_SCOPE)
    install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

foreach(program ${RF_PROGRAMS})
    rf_compressed(${RF_PACKAGING_DIR}/man/${program}.1 ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set(RF_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillmoor-ruleforge)
rf_compressed(${RF_PACKAGING_DIR}/changelog ${RF_DOC_DIR})
install(FILES ${RF_PACKAGING_DIR}/copyright DESTINATION ${RF_DOC_DIR})
install(FILES ${RF_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quillmoor-ruleforge)

add_custom_target(rf_desktop_files ALL DEPENDS ${RF_GENERATED})

install(FILES ${RF_PACKAGING_DIR}/quillmoor-ruleforge.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${RF_PACKAGING_DIR}/example.quillmoor.ruleforge.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

include(${RF_PACKAGING_DIR}/package.cmake)
