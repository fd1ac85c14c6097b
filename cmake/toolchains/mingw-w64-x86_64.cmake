# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64):
#
#   cmake -S . -B build/mingw -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
#
# The libraries become binofun.dll, ... with their import libraries
# (libbinofun.dll.a, ...), linked so that they import only Windows system
# DLLs and the C runtime (see binotetra_add_library).  The win32 thread
# flavour of the compiler is preferred when installed: its runtime needs no
# libwinpthread-1.dll.  The programs run under wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_bt_triple x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${_bt_triple}-gcc-win32 ${_bt_triple}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${_bt_triple}-g++-win32 ${_bt_triple}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${_bt_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_bt_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
