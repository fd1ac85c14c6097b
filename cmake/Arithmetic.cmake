# Floating-point rules for everything binotetra compiles.
#
# Every result of the libraries is a fixed sequence of binary64 operations
# rounded to nearest-even.  That holds only when the compiler neither fuses
# a*b+c into an FMA (g++ does so under -march=native unless told not to, and
# clang contracts by default), nor keeps intermediates in extended precision,
# nor reassociates.  The interface target binotetra_arith carries the flags
# that pin this down; the libraries, tests and tools all link it.  The one
# fused multiply-add of the libraries is written by hand in the exact
# products (core/word.hpp), where it gives the splitting sequence's bits;
# BINOTETRA_PRODUCTS selects how it is built.

set(_bt_bad_fp_flags
    "-ffast-math" "-Ofast" "-ffinite-math-only" "-funsafe-math-optimizations"
    "-fassociative-math" "-freciprocal-math" "-ffp-contract=fast" "-ffp-contract=on"
    "-ffp-model=fast" "-fcx-limited-range" "-mfpmath=387"
    "-mfpmath=both")
string(TOUPPER "${CMAKE_BUILD_TYPE}" _bt_build_type)
foreach(_bt_var CMAKE_C_FLAGS CMAKE_CXX_FLAGS CMAKE_C_FLAGS_${_bt_build_type}
        CMAKE_CXX_FLAGS_${_bt_build_type})
  separate_arguments(_bt_flags UNIX_COMMAND "${${_bt_var}}")
  foreach(_bt_flag IN LISTS _bt_flags)
    if(_bt_flag IN_LIST _bt_bad_fp_flags)
      message(FATAL_ERROR
        "${_bt_var} contains ${_bt_flag}, which changes binary64 arithmetic; "
        "binotetra's results are defined bit for bit and cannot be built with it.")
    endif()
  endforeach()
endforeach()

add_library(binotetra_arith INTERFACE)
target_compile_options(binotetra_arith INTERFACE
  -ffp-contract=off
  -fno-math-errno
  # C++ compilers keep binary64 in binary64 on SSE2 targets; core/dd/dd.hpp
  # refuses FLT_EVAL_METHOD != 0.  For C, ask for it explicitly.
  $<$<COMPILE_LANG_AND_ID:C,GNU>:-fexcess-precision=standard>
  # g++'s superword vectoriser turns a product beside a sum and a difference
  # into one alternating add/subtract, which its x86 back end then fuses with
  # the product (vfmaddsub, vfmsubadd) whatever -ffp-contract says, on any
  # target with FMA (-march=native): a contraction.  The lane kernels are
  # written in vectors themselves and lose nothing without it.
  $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-fno-tree-slp-vectorize>
  $<$<COMPILE_LANG_AND_ID:C,GNU>:-fno-tree-slp-vectorize>)
if(BINOTETRA_PRODUCTS STREQUAL "split")
  target_compile_definitions(binotetra_arith INTERFACE BT_SPLIT_PRODUCTS)
elseif(BINOTETRA_PRODUCTS STREQUAL "outline")
  target_compile_definitions(binotetra_arith INTERFACE BT_FUSED_OUT_OF_LINE)
endif()

add_library(binotetra_warnings INTERFACE)
target_compile_options(binotetra_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wfloat-conversion -Wcast-qual -Wold-style-cast
  $<$<BOOL:${BINOTETRA_WERROR}>:-Werror>)
