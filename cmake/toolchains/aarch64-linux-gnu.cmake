# Cross build for 64-bit Arm Linux with Debian's g++-aarch64-linux-gnu:
#
#   cmake -S . -B build/aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
#
# GCC contracts a*b+c into a fused multiply-add by default on AArch64 in its
# GNU modes; binotetra's arithmetic flags (cmake/Arithmetic.cmake,
# -ffp-contract=off) forbid it here as everywhere.  The programs run under
# qemu-aarch64 with the cross sysroot: qemu-aarch64 -L /usr/aarch64-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(_bt_triple aarch64-linux-gnu)
find_program(CMAKE_C_COMPILER NAMES ${_bt_triple}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${_bt_triple}-g++ REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${_bt_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${_bt_triple})
