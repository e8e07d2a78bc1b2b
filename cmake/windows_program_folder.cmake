# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the program folder for Windows together (cmake -P, from Windows.cmake):
# what the installer installs and the zip holds. Programs and DLLs are
# stripped. Writes two lists for the installer beside the folder:
# install_files.nsh (what to install) and uninstall_files.nsh (what to remove,
# files first, then the folders deepest first), so that the uninstaller
# removes exactly what was installed.
#   FOLDER    the folder to make
#   STRIP     the strip program
#   PROGRAMS  the .exe files
#   DLLS      the DLLs beside the programs
#   PLUGINS   Qt plugins as FOLDER/NAME.dll pairs below QT_PLUGINS
#   QT_PLUGINS  Qt's plugins folder
#   FILES     other files for the top of the folder
#   HELP      the help pages' folder
#   TRANSLATIONS  the catalogues (.qm)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER} ${FOLDER}/translations)
foreach(binary IN LISTS PROGRAMS DLLS)
  get_filename_component(name ${binary} NAME)
  execute_process(COMMAND ${STRIP} --strip-unneeded -o ${FOLDER}/${name} ${binary} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(plugin IN LISTS PLUGINS)
  get_filename_component(subfolder ${plugin} DIRECTORY)
  file(MAKE_DIRECTORY ${FOLDER}/${subfolder})
  execute_process(COMMAND ${STRIP} --strip-unneeded -o ${FOLDER}/${plugin} ${QT_PLUGINS}/${plugin}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(COPY ${FILES} DESTINATION ${FOLDER})
file(COPY ${HELP} DESTINATION ${FOLDER})
file(COPY ${TRANSLATIONS} DESTINATION ${FOLDER}/translations)

# The installer's lists, with Windows paths below $INSTDIR.
get_filename_component(lists_folder ${FOLDER} DIRECTORY)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${FOLDER} ${FOLDER}/*)
list(REMOVE_ITEM folders ${files})
list(SORT files)
set(install "")
set(uninstall "")
set(current_folder "-")
foreach(file IN LISTS files)
  get_filename_component(subfolder ${file} DIRECTORY)
  string(REPLACE "/" "\\" windows_subfolder "${subfolder}")
  string(REPLACE "/" "\\" windows_file "${file}")
  if(NOT subfolder STREQUAL current_folder)
    string(APPEND install "SetOutPath \"$INSTDIR\\${windows_subfolder}\"\n")
    set(current_folder "${subfolder}")
  endif()
  string(APPEND install "File \"${FOLDER}/${file}\"\n")
  string(APPEND uninstall "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# Deepest first: a folder is empty once the ones inside it are gone.
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND uninstall "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
file(WRITE ${lists_folder}/install_files.nsh "${install}")
file(WRITE ${lists_folder}/uninstall_files.nsh "${uninstall}")
