# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Quillmend for 64-bit Windows with Debian's mingw-w64 (the
# "posix" thread model, which std::thread and std::mutex need):
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_prefix x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)
set(CMAKE_AR ${mingw_prefix}-ar)
set(CMAKE_RANLIB ${mingw_prefix}-ranlib)
set(CMAKE_STRIP ${mingw_prefix}-strip)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs run alone: the C and C++ runtimes and the thread library are
# linked in rather than shipped as DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Qt for Windows, as scripts/build-qt-windows installs it, in the folder that
# QUILLMEND_QT_WINDOWS names (a cache variable, or else the environment's):
# the desktop program is built when it is given. Its CMake files run Debian's
# host tools (moc, rcc, uic) of the same version from /usr.
if(NOT QUILLMEND_QT_WINDOWS AND DEFINED ENV{QUILLMEND_QT_WINDOWS})
  set(QUILLMEND_QT_WINDOWS $ENV{QUILLMEND_QT_WINDOWS})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLMEND_QT_WINDOWS)
if(QUILLMEND_QT_WINDOWS AND EXISTS ${QUILLMEND_QT_WINDOWS}/quillmend-recipe)
  list(APPEND CMAKE_FIND_ROOT_PATH ${QUILLMEND_QT_WINDOWS})
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
