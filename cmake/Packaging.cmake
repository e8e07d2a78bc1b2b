# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack's DEB generator: scripts/package builds it.
set(QUILLMEND_MAINTAINER "Quillmend developers <developers@quillmend.org>"
    CACHE STRING "Maintainer named in the Debian package")

# The copyright file and the changelog a Debian package carries.
set(QUILLMEND_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillmend)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
                   COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/debian/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/data/debian/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES data/debian/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${QUILLMEND_DOC_DIR})
install(FILES data/WORDLISTS.md DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmend)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmend)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUILLMEND_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "repair text damaged by e-mail, web pages and PDF files")
# The lines after the summary; CPack puts a blank before each.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillmend rejoins hard-wrapped paragraphs, strips e-mail reply marks, fixes\n\
indentation and the spacing between words, sentences and paragraphs, keeps\n\
lists apart, capitalises sentences and corrects common misspellings.\n\
.\n\
It is a small text editor with Clean Everything and Clean Selected, it can\n\
clean text as it is copied in other programs (Auto Clean) or with a hot key,\n\
and it lives in the system tray. The command-line filter quillmend-clean\n\
gives the same engine to scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Used when present: Wayland sessions, the event sounds, the editor's font,
# Qt's own texts (buttons, standard dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, sound-theme-freedesktop, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "poppler-utils")
include(CPack)
