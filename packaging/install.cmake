# The program and its data files stay together under lib/quillmoor-ruleforge, since the
# program finds its data beside itself; bin gets a link to it.
include(GNUInstallDirs)
set(RF_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/quillmoor-ruleforge)

install(TARGETS ruleforge huewright RUNTIME DESTINATION ${RF_INSTALL_DIR})
if(TARGET huewright-convert)
    install(TARGETS huewright-convert RUNTIME DESTINATION ${RF_INSTALL_DIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${RF_INSTALL_DIR}
        PATTERN "pictures" EXCLUDE PATTERN "icons" EXCLUDE)

install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    foreach(program ruleforge huewright huewright-convert)
        if(EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RF_INSTALL_DIR}/\${program}\")
            file(CREATE_LINK ../${RF_INSTALL_DIR}/\${program}
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\" SYMBOLIC)
        endif()
    endforeach()
")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/quillmoor-ruleforge.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/ruleforge.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME quillmoor-ruleforge.svg)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quillmoor-huewright.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quillmoor-huewright-scheme.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/ruleforge-huewright.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME quillmoor-huewright.svg)
