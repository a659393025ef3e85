# Installs the build into a fresh prefix and runs the installed programs from there:
# the files land where the desktop and the programs look for them, the programs find
# their data under share/, and running them writes nothing below the prefix.
# cmake -DBUILD_DIR=... -DPREFIX=... -DFIXTURE=scheme.hws -DWITH_DESKTOP=ON|OFF
#       -DWITH_HUEWRIGHT=1|0 -DWITH_PREVIEW=1|0 -P this
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/ruleforge bin/huewright-convert
    share/quillmoor-ruleforge/csstags.dat share/quillmoor-ruleforge/template.dat
    share/quillmoor-ruleforge/htmlfile.dat share/quillmoor-ruleforge/css/reset.css
    share/quillmoor-ruleforge/dhtml/tabs.html share/quillmoor-ruleforge/help/index.html
    share/quillmoor-ruleforge/tutorial/index.html)
if(WITH_DESKTOP)
    list(APPEND expected
        share/applications/quillmoor-ruleforge.desktop
        share/icons/hicolor/scalable/apps/quillmoor-ruleforge.svg
        share/icons/hicolor/16x16/apps/quillmoor-ruleforge.png
        share/icons/hicolor/256x256/apps/quillmoor-ruleforge.png
        share/mime/packages/quillmoor-ruleforge.xml
        share/metainfo/example.quillmoor.ruleforge.metainfo.xml
        share/man/man1/ruleforge.1.gz share/man/man1/huewright-convert.1.gz
        share/doc/quillmoor-ruleforge/copyright share/doc/quillmoor-ruleforge/changelog.gz)
endif()
set(programs ruleforge)
if(WITH_HUEWRIGHT)
    list(APPEND programs huewright)
    list(APPEND expected bin/huewright)
    if(WITH_DESKTOP)
        list(APPEND expected
            share/applications/quillmoor-huewright.desktop
            share/icons/hicolor/scalable/apps/quillmoor-huewright.svg
            share/icons/hicolor/48x48/apps/quillmoor-huewright.png
            share/man/man1/huewright.1.gz)
    endif()
endif()
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# The live preview's plugin goes to the package's own library folder, where the
# program looks for it relative to its own folder; nothing else goes to lib/.
if(WITH_PREVIEW)
    file(GLOB_RECURSE plugins RELATIVE ${PREFIX} ${PREFIX}/lib*/*)
    if(NOT plugins MATCHES "^lib(/[a-z0-9_-]+)?/quillmoor-ruleforge/ruleforge-preview[.][a-z]+$")
        message(FATAL_ERROR "the preview plugin is not alone in lib/: '${plugins}'")
    endif()
endif()
# The pictures and toolbar icons are compiled into the program.
foreach(absent share/quillmoor-ruleforge/pictures share/quillmoor-ruleforge/icons)
    if(EXISTS ${PREFIX}/${absent})
        message(FATAL_ERROR "installed but should not be: ${absent}")
    endif()
endforeach()

file(GLOB_RECURSE before LIST_DIRECTORIES true RELATIVE ${PREFIX} ${PREFIX}/*)

# --version answers without a display, as on a terminal logged in from afar.
foreach(program ${programs})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                --unset=QT_QPA_PLATFORM ${PREFIX}/bin/${program} --version
        RESULT_VARIABLE result OUTPUT_VARIABLE version)
    if(NOT result EQUAL 0 OR NOT version MATCHES "^Quillmoor [A-Za-z]+ [0-9]")
        message(FATAL_ERROR "${program} --version: ${result} '${version}'")
    endif()
endforeach()

# The colour chart needs the page template, which only share/ holds.
set(chart ${PREFIX}-chart.html)
file(REMOVE ${chart})
execute_process(COMMAND ${PREFIX}/bin/huewright-convert ${FIXTURE} ${chart}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS ${chart})
    message(FATAL_ERROR "installed huewright-convert made no chart: ${result} ${errors}")
endif()
file(READ ${chart} page)
if(NOT page MATCHES "<!DOCTYPE html>")
    message(FATAL_ERROR "the chart does not come from the installed template")
endif()

file(GLOB_RECURSE after LIST_DIRECTORIES true RELATIVE ${PREFIX} ${PREFIX}/*)
if(NOT before STREQUAL after)
    message(FATAL_ERROR "running the programs wrote below the prefix")
endif()
message(STATUS "installed layout checked in ${PREFIX}")
