# SPDX-License-Identifier: GPL-3.0-or-later
# The GNOME Shell extension that hands Quillmend the copies made in every
# program and the hot key (data/gnome-shell). GNOME Shell 45 loads an
# extension's code as ES modules, earlier versions through their own
# imports; the two small entry files load the Shell's modules each way
# around the same code, and the build writes the one for the Shell it is
# built for into extension.js.
set(QUILLMEND_GNOME_SHELL_FORMAT "" CACHE STRING
    "The GNOME Shell extension's module format: 43 (GNOME Shell 43 and 44) or 45 (45 and later); empty: the installed gnome-shell's, else 43")
set(format ${QUILLMEND_GNOME_SHELL_FORMAT})
if(NOT format)
  set(format 43)
  find_program(QUILLMEND_GNOME_SHELL gnome-shell)
  if(QUILLMEND_GNOME_SHELL)
    execute_process(COMMAND ${QUILLMEND_GNOME_SHELL} --version OUTPUT_VARIABLE shell_version ERROR_QUIET)
    if(shell_version MATCHES "([0-9]+)\\.[0-9]+" AND CMAKE_MATCH_1 GREATER_EQUAL 45)
      set(format 45)
    endif()
  endif()
endif()
if(format STREQUAL "43")
  set(QUILLMEND_SHELL_VERSIONS "\"43\", \"44\"")
elseif(format STREQUAL "45")
  set(QUILLMEND_SHELL_VERSIONS "\"45\", \"46\", \"47\", \"48\", \"49\"")
else()
  message(FATAL_ERROR "QUILLMEND_GNOME_SHELL_FORMAT is 43 or 45, not ${format}")
endif()
message(STATUS "GNOME Shell extension for GNOME Shell ${QUILLMEND_SHELL_VERSIONS}")

set(source ${CMAKE_SOURCE_DIR}/data/gnome-shell/quillmend@quillmend.org)
set(extension ${CMAKE_BINARY_DIR}/gnome-shell/quillmend@quillmend.org)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}/quillmend.js)
file(READ ${source}/quillmend.js QUILLMEND_SHELL_CODE)
configure_file(${source}/extension-${format}.js.in ${extension}/extension.js @ONLY)
configure_file(${source}/metadata.json.in ${extension}/metadata.json @ONLY)

# The key setting's schema, compiled beside it where the Shell looks first.
find_program(QUILLMEND_GLIB_COMPILE_SCHEMAS glib-compile-schemas REQUIRED)
set(schema org.gnome.shell.extensions.quillmend.gschema.xml)
add_custom_command(OUTPUT ${extension}/schemas/gschemas.compiled ${extension}/schemas/${schema}
                   COMMAND ${CMAKE_COMMAND} -E copy ${source}/schemas/${schema} ${extension}/schemas/${schema}
                   COMMAND ${QUILLMEND_GLIB_COMPILE_SCHEMAS} --strict ${extension}/schemas
                   DEPENDS ${source}/schemas/${schema} VERBATIM)
add_custom_target(gnome_shell_extension ALL DEPENDS ${extension}/schemas/gschemas.compiled)
install(DIRECTORY ${extension} DESTINATION ${CMAKE_INSTALL_DATADIR}/gnome-shell/extensions)
