# Instruction sets: the same sources compiled once per line of
# core/simd/isa.def whose architecture is the target's, chosen at run time
# (core/simd/dispatch.hpp).
#
# binotetra_add_isa_objects(NAME SOURCE...) compiles the sources once per
# instruction set as the OBJECT libraries NAME_<isa>, each with
#   BT_ISA_NS=isa_<isa>  the namespace of everything it compiles
#                        (core/word.hpp), so no inline function is shared
#                        between instruction sets,
#   BT_ISA_WIDTH         its widest lanes (binary64 words),
#   the architecture's baseline and the instruction set's flags, after the
#   user's flags: a later -march replaces an earlier one (-march=native
#   included), and the baseline's -mno- list switches off whatever the
#   user's flags added one by one (-mavx2, -mfma, ...); the instruction
#   set's own -m flags then add exactly its extensions,
# and the arithmetic flags of binotetra_arith (-ffp-contract=off), hidden
# visibility and position-independent code, ready for a shared library.
# NAME is an INTERFACE library that carries all the objects.
#
#   BINOTETRA_ISAS   the instruction sets built, in the order of the list
#
# The variables are set in the scope that includes this file (the project,
# and the cross build of the tests, tests/listing/cross).
set(BINOTETRA_ISA_LIST ${CMAKE_CURRENT_LIST_DIR}/../core/simd/isa.def)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BINOTETRA_ISA_LIST})

set(_bt_arch other)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|x64)$")
  set(_bt_arch x86_64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  set(_bt_arch aarch64)
endif()

# The baseline of each architecture: x86-64 with everything beyond its SSE2
# off; -mno-sse3 also takes SSSE3, SSE4, AVX, AVX2 and AVX-512 with it.
# AArch64: Armv8.0-A, whose Advanced SIMD and fused multiply-add every
# AArch64 processor has (a later -march of the user's, SVE say, is
# replaced).
set(_bt_baseline_x86_64 -march=x86-64 -mtune=generic -mno-sse3 -mno-popcnt -mno-xsave -mno-avx
    -mno-fma -mno-f16c -mno-bmi -mno-bmi2 -mno-lzcnt -mno-movbe -mno-adx -mno-gfni -mno-vaes
    -mno-vpclmulqdq -mno-aes -mno-pclmul -mno-sha -mno-rdrnd -mno-rdseed)
set(_bt_baseline_aarch64 -march=armv8-a)
set(_bt_baseline_other)

set(BINOTETRA_ISAS)
file(STRINGS ${BINOTETRA_ISA_LIST} _bt_lines REGEX "^BT_ISA\\(")
foreach(_bt_line IN LISTS _bt_lines)
  if(NOT _bt_line MATCHES
     "^BT_ISA\\(([a-z0-9_]+), ([a-z0-9_]+), ([0-9]+), \"([^\"]*)\", \"([^\"]*)\", \"[^\"]*\"\\)$")
    message(FATAL_ERROR "isa.def: cannot read the line\n  ${_bt_line}")
  endif()
  set(_isa ${CMAKE_MATCH_1})
  if(NOT (CMAKE_MATCH_2 STREQUAL "any" OR CMAKE_MATCH_2 STREQUAL _bt_arch))
    continue()
  endif()
  list(APPEND BINOTETRA_ISAS ${_isa})
  set(_bt_width_${_isa} ${CMAKE_MATCH_3})
  separate_arguments(_flags UNIX_COMMAND "${CMAKE_MATCH_4}")
  separate_arguments(_gnu UNIX_COMMAND "${CMAKE_MATCH_5}")
  set(_bt_flags_${_isa} ${_bt_baseline_${_bt_arch}} ${_flags})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND _bt_flags_${_isa} ${_gnu})
  endif()
endforeach()
unset(_bt_lines)

function(binotetra_add_isa_objects name)
  add_library(${name} INTERFACE)
  foreach(_isa IN LISTS BINOTETRA_ISAS)
    set(_obj ${name}_${_isa})
    add_library(${_obj} OBJECT ${ARGN})
    target_link_libraries(${_obj} PRIVATE binotetra_kernels binotetra_arith binotetra_warnings)
    target_compile_definitions(${_obj} PRIVATE BT_ISA_NS=isa_${_isa}
                               BT_ISA_WIDTH=${_bt_width_${_isa}})
    target_compile_options(${_obj} PRIVATE ${_bt_flags_${_isa}} -fno-exceptions -fno-rtti)
    set_target_properties(${_obj} PROPERTIES
      POSITION_INDEPENDENT_CODE ON
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${_obj}>)
  endforeach()
endfunction()
