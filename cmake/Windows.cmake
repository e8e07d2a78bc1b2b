# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows build makes besides its programs.

# The zip users download (scripts/package-windows): the filter, its word
# lists, the licence and a README.txt with Windows line ends, in a folder of
# the zip's name.
set(zip_name quillmend-clean-${PROJECT_VERSION}-win64)
set(zip_folder ${CMAKE_BINARY_DIR}/zip/${zip_name})
configure_file(${CMAKE_SOURCE_DIR}/data/windows/README.txt ${CMAKE_BINARY_DIR}/zip/README.txt @ONLY NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${zip_name}.zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}
  COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${zip_folder}/quillmend-clean.exe $<TARGET_FILE:quillmend-clean>
  COMMAND ${CMAKE_COMMAND} -E copy ${QUILLMEND_WORD_LISTS} ${CMAKE_SOURCE_DIR}/LICENSE
          ${CMAKE_BINARY_DIR}/zip/README.txt ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip
          ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/${zip_name}.zip --format=zip ${zip_name}
  DEPENDS quillmend-clean ${QUILLMEND_WORD_LISTS} ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/zip/README.txt
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${CMAKE_BINARY_DIR}/${zip_name}.zip)

# The tests run under Wine, each program through tests/windows/wine_run,
# which keeps a Wine prefix of the build's own.
if(NOT QUILLMEND_TESTS)
  return()
endif()
enable_testing()
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/windows/wine_run)
endif()

# Debian's libgtest-dev has googletest's source; it is built for Windows here.
set(QUILLMEND_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "googletest's source, built for the Windows tests")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUILLMEND_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)

add_subdirectory(tests/unit)
add_subdirectory(tests/windows)
