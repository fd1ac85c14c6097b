# CPU paths: the same sources compiled once per instruction set, chosen at
# run time (core/simd/dispatch.hpp).
#
# binotetra_add_cpu_paths(NAME SOURCE...) compiles the sources once per path
# as the OBJECT libraries NAME_<path>, each with
#   BT_PATH_NS=path_<path>  the namespace of everything the path compiles
#                           (core/simd/lanes.hpp), so no inline function is
#                           shared between paths,
#   BT_PATH_WIDTH           its widest lanes (binary64 words),
#   the path's instruction-set flags, after the user's flags: a later
#   -march replaces an earlier one (-march=native included), and the -mno-
#   list switches off whatever the user's flags added one by one (-mavx2,
#   -mfma, ...); the path's own -m flags then add exactly its extensions.
# and the arithmetic flags of binotetra_arith (-ffp-contract=off), hidden
# visibility and position-independent code, ready for a shared library.
# NAME is an INTERFACE library that carries all the objects and defines
# BT_HAVE_PATH_<PATH> for each path built, for the dispatching sources.
#
# x86-64: portable (one word), sse2 (2), avx2 (4), avx512 (8, AVX-512F).
# Elsewhere: the portable path only, with the user's flags.
set(_bt_x86_64 OFF)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|x64)$")
  set(_bt_x86_64 ON)
endif()

if(_bt_x86_64)
  # Everything beyond x86-64's SSE2 off; -mno-sse3 also takes SSSE3, SSE4,
  # AVX, AVX2 and AVX-512 with it.
  set(_bt_baseline -march=x86-64 -mtune=generic -mno-sse3 -mno-popcnt -mno-xsave -mno-avx
      -mno-fma -mno-f16c -mno-bmi -mno-bmi2 -mno-lzcnt -mno-movbe -mno-adx -mno-gfni -mno-vaes
      -mno-vpclmulqdq -mno-aes -mno-pclmul -mno-sha -mno-rdrnd -mno-rdseed)
  set(BINOTETRA_CPU_PATHS portable sse2 avx2 avx512)
  set(_bt_width_portable 1)
  set(_bt_width_sse2 2)
  set(_bt_width_avx2 4)
  set(_bt_width_avx512 8)
  set(_bt_flags_portable ${_bt_baseline})
  set(_bt_flags_sse2 ${_bt_baseline})
  # AVX2 brings SSE3 to SSE4.2, POPCNT and AVX; FMA stays off.
  set(_bt_flags_avx2 ${_bt_baseline} -mavx2 -mno-fma -mno-f16c)
  # AVX-512F brings AVX2.  Its instruction set contains fused multiply-adds
  # and clang cannot turn FMA off without AVX-512F: there no fused operation
  # is generated because contraction is off (tests/check_no_fma.sh checks
  # the libraries).  g++ keeps AVX-512F with -mno-fma.
  set(_bt_flags_avx512 ${_bt_baseline} -mavx512f)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND _bt_flags_avx512 -mno-fma -mno-f16c)
  endif()
else()
  set(BINOTETRA_CPU_PATHS portable)
  set(_bt_width_portable 1)
  set(_bt_flags_portable)
endif()

function(binotetra_add_cpu_paths name)
  add_library(${name} INTERFACE)
  foreach(_path IN LISTS BINOTETRA_CPU_PATHS)
    set(_obj ${name}_${_path})
    add_library(${_obj} OBJECT ${ARGN})
    target_link_libraries(${_obj} PRIVATE binotetra_kernels binotetra_arith binotetra_warnings)
    target_compile_definitions(${_obj} PRIVATE BT_PATH_NS=path_${_path}
                               BT_PATH_WIDTH=${_bt_width_${_path}})
    target_compile_options(${_obj} PRIVATE ${_bt_flags_${_path}} -fno-exceptions -fno-rtti)
    set_target_properties(${_obj} PROPERTIES
      POSITION_INDEPENDENT_CODE ON
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${_obj}>)
    string(TOUPPER ${_path} _up)
    target_compile_definitions(${name} INTERFACE BT_HAVE_PATH_${_up})
  endforeach()
endfunction()
