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
  else()
    message(FATAL_ERROR "exports.def: cannot read the entry\n  ${_bt_line}")
  endif()
endforeach()
unset(_bt_lines)
unset(_bt_line)
