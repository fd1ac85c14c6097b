# The libraries and exports of exports/exports.def, read once for the whole
# build:
#
#   BINOTETRA_LIBRARIES                 the libraries, in table order
#   BINOTETRA_<library>_COMPONENTS      2 (double-double), 4 (quad-double) or
#                                       0 (both; each export gives its own)
#   BINOTETRA_<library>_DESCRIPTION     the one-line description
#   BINOTETRA_<library>_EXPORTS         the exports of the library, in order
#   BINOTETRA_EXPORTS                   every export, in table order
#
# Editing the table reconfigures the build.
set(BINOTETRA_EXPORT_TABLE ${PROJECT_SOURCE_DIR}/exports/exports.def)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BINOTETRA_EXPORT_TABLE})

set(BINOTETRA_LIBRARIES)
set(BINOTETRA_EXPORTS)
file(STRINGS ${BINOTETRA_EXPORT_TABLE} _bt_lines REGEX "^BT_(LIBRARY|EXPORT)\\(")
foreach(_bt_line IN LISTS _bt_lines)
  if(_bt_line MATCHES "^BT_LIBRARY\\(([a-z]+), ([024]), \"([^\"]*)\"\\)$")
    list(APPEND BINOTETRA_LIBRARIES ${CMAKE_MATCH_1})
    set(BINOTETRA_${CMAKE_MATCH_1}_COMPONENTS ${CMAKE_MATCH_2})
    set(BINOTETRA_${CMAKE_MATCH_1}_DESCRIPTION "${CMAKE_MATCH_3}")
    set(BINOTETRA_${CMAKE_MATCH_1}_EXPORTS)
  elseif(_bt_line MATCHES "^BT_EXPORT\\(([a-z]+), ([a-z_0-9]+), ([a-z]+), ([24]), (BT_[A-Z]+(\\([a-z_0-9]+\\))?), \\(.*\\)\\)$")
    if(NOT CMAKE_MATCH_1 IN_LIST BINOTETRA_LIBRARIES)
      message(FATAL_ERROR "exports.def: ${CMAKE_MATCH_2} belongs to ${CMAKE_MATCH_1}, "
                          "which no BT_LIBRARY line above it declares")
    endif()
    list(APPEND BINOTETRA_${CMAKE_MATCH_1}_EXPORTS ${CMAKE_MATCH_2})
    list(APPEND BINOTETRA_EXPORTS ${CMAKE_MATCH_2})
    string(APPEND _bt_part_${CMAKE_MATCH_1} "${_bt_line}\n")
  else()
    message(FATAL_ERROR "exports.def: cannot read the entry\n  ${_bt_line}")
  endif()
endforeach()
unset(_bt_lines)
unset(_bt_line)

# Each library's part of the table, for its generated exports and lane
# table (core/exports/): BINOTETRA_GENERATED_DIR/exports_<library>.def, the
# library's BT_EXPORT lines (rewritten only when they change); and
# lanes_all.hpp, every library's lane table for the programs that see
# several (the tests of the instruction sets).
set(BINOTETRA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(_bt_all "// Generated from exports/exports.def by cmake/Exports.cmake.\n")
string(APPEND _bt_all "#ifndef BINOTETRA_GENERATED_LANES_ALL_HPP\n"
                      "#define BINOTETRA_GENERATED_LANES_ALL_HPP\n")
foreach(_bt_lib IN LISTS BINOTETRA_LIBRARIES)
  file(CONFIGURE OUTPUT ${BINOTETRA_GENERATED_DIR}/exports_${_bt_lib}.def
       CONTENT "/* ${_bt_lib}'s part of exports/exports.def, generated. */\n${_bt_part_${_bt_lib}}"
       @ONLY)
  string(APPEND _bt_all "#define BT_TABLE_LIBRARY ${_bt_lib}\n"
                        "#define BT_TABLE_EXPORTS \"exports_${_bt_lib}.def\"\n")
  if(EXISTS ${PROJECT_SOURCE_DIR}/${_bt_lib}/isa.def)
    string(APPEND _bt_all "#define BT_TABLE_HAND_LANES \"${_bt_lib}/isa.def\"\n")
  endif()
  string(APPEND _bt_all "#include \"core/exports/lanes_table.hpp\"\n"
                        "#undef BT_TABLE_LIBRARY\n#undef BT_TABLE_EXPORTS\n#undef BT_TABLE_HAND_LANES\n")
  unset(_bt_part_${_bt_lib})
endforeach()
string(APPEND _bt_all "#endif\n")
file(CONFIGURE OUTPUT ${BINOTETRA_GENERATED_DIR}/lanes_all.hpp CONTENT "${_bt_all}" @ONLY)
unset(_bt_all)
