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

if(TARGET quillmend)
  # The catalogues, compiled by Debian's lrelease of the same Qt version;
  # Qt's own German texts come from Debian's Qt.
  set(program_catalogues ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations/quillmend_de.qm
      ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations/qtbase_de.qm)
  add_custom_command(OUTPUT ${program_catalogues}
    COMMAND /usr/lib/qt6/bin/lrelease -silent ${CMAKE_SOURCE_DIR}/translations/quillmend_de.ts
            -qm ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations/quillmend_de.qm
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/qt6/translations/qtbase_de.qm ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations/
    DEPENDS ${CMAKE_SOURCE_DIR}/translations/quillmend_de.ts VERBATIM)
  add_custom_target(windows_translations ALL DEPENDS ${program_catalogues})

  # The program folder: the programs, the Qt and C++ runtime DLLs they need,
  # Qt's plugins, the word lists, help and catalogues. Qt's DLLs also run the
  # programs in bin/ (the tests), so they are copied there too.
  set(mingw_runtime /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
      /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
  set(qt_dlls)
  foreach(module Core Gui Widgets Network PrintSupport)
    list(APPEND qt_dlls ${QUILLMEND_QT_WINDOWS}/bin/Qt6${module}.dll)
  endforeach()
  set(qt_plugins platforms/qwindows.dll styles/qwindowsvistastyle.dll)
  # The tests' windows need no display: Qt's "minimal" platform.
  foreach(plugin ${qt_plugins} platforms/qminimal.dll)
    get_filename_component(plugin_folder ${plugin} DIRECTORY)
    file(COPY ${QUILLMEND_QT_WINDOWS}/plugins/${plugin} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${plugin_folder})
  endforeach()
  file(COPY ${qt_dlls} ${mingw_runtime} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

  set(program_name quillmend-${PROJECT_VERSION}-win64)
  set(program_folder ${CMAKE_BINARY_DIR}/program/${program_name})
  configure_file(${CMAKE_SOURCE_DIR}/data/windows/README-program.txt ${CMAKE_BINARY_DIR}/program/README.txt @ONLY
                 NEWLINE_STYLE CRLF)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/program/install_files.nsh ${CMAKE_BINARY_DIR}/program/uninstall_files.nsh
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${program_folder} -DSTRIP=${CMAKE_STRIP}
            "-DPROGRAMS=$<TARGET_FILE:quillmend>;$<TARGET_FILE:quillmend-clean>" "-DDLLS=${qt_dlls};${mingw_runtime}"
            "-DPLUGINS=${qt_plugins}" -DQT_PLUGINS=${QUILLMEND_QT_WINDOWS}/plugins
            "-DFILES=${QUILLMEND_WORD_LISTS};${CMAKE_SOURCE_DIR}/LICENSE;${CMAKE_BINARY_DIR}/program/README.txt"
            -DHELP=${CMAKE_SOURCE_DIR}/data/help "-DTRANSLATIONS=${program_catalogues}"
            -P ${CMAKE_SOURCE_DIR}/cmake/windows_program_folder.cmake
    DEPENDS quillmend quillmend-clean ${program_catalogues} ${QUILLMEND_WORD_LISTS} ${CMAKE_BINARY_DIR}/program/README.txt
            ${CMAKE_SOURCE_DIR}/cmake/windows_program_folder.cmake
    VERBATIM)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${program_name}.zip
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/program
            ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/${program_name}.zip --format=zip ${program_name}
    DEPENDS ${CMAKE_BINARY_DIR}/program/install_files.nsh VERBATIM)
  find_program(QUILLMEND_MAKENSIS makensis REQUIRED)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${program_name}-setup.exe
    COMMAND ${QUILLMEND_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DLISTS=${CMAKE_BINARY_DIR}/program
            -DICON=${CMAKE_SOURCE_DIR}/data/windows/quillmend.ico -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE
            -DOUTFILE=${CMAKE_BINARY_DIR}/${program_name}-setup.exe ${CMAKE_SOURCE_DIR}/data/windows/quillmend.nsi
    DEPENDS ${CMAKE_BINARY_DIR}/program/install_files.nsh ${CMAKE_SOURCE_DIR}/data/windows/quillmend.nsi VERBATIM)
  add_custom_target(windows_packages ALL
                    DEPENDS ${CMAKE_BINARY_DIR}/${program_name}.zip ${CMAKE_BINARY_DIR}/${program_name}-setup.exe)
endif()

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
