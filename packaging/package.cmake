# The Debian package, built by `make package` (cpack in a build configured for /usr).
# Its dependencies are read from the programs' linked libraries by dpkg-shlibdeps; the
# few things a program starts or loads without linking them are named below.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmoor-ruleforge)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quillmoor)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillmoor Ruleforge team <ruleforge@quillmoor.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.quillmoor.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Help pages, the browser test and the libraries' files open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# The first line is the synopsis, the rest the long description; cpack indents its lines
# and marks the empty one as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "style sheet editor with a colour-scheme tool
Quillmoor Ruleforge edits Cascading Style Sheets and the web pages that use
them: tabbed, syntax-highlighted documents, six dialogs that build font,
colour, border, margin, padding and alignment declarations, a tag list for
new rules, ready-made style sheet and script libraries, and a test of the
page in any installed web browser.

Its colour-scheme tool, Huewright, picks colours by numbers, sliders, a
colour wheel or from the screen, keeps named schemes in .hws files, and
exports them as colour charts, style sheets and palettes. The
huewright-convert command converts palette files from the command line.")
include(CPack)
