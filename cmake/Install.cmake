# Installation: the shared libraries (versioned, with SONAME and namelink),
# the public headers, a CMake package configuration and pkg-config files.
#
#   cmake --install build --prefix /opt/binotetra
#
# installs under GNUInstallDirs locations:
#   lib/libbinofun.so.0.2.0, lib/libbinofun.so.0, lib/libbinofun.so, ...
#   include/binofun.h, ..., include/binotetra_export.h, include/binotetra.hpp
#   lib/cmake/binotetra/binotetraConfig.cmake (+ Version, Targets)
#   lib/pkgconfig/binofun.pc, ..., lib/pkgconfig/binotetra.pc
#   share/binotetra/R/binotetra.R, share/binotetra/fortran/binotetra.f90,
#   share/binotetra/octave/*.m and binotetra_mex.mex (when mkoctfile is found)
#
# A consumer writes find_package(binotetra) and links the imported targets
# binotetra::binofun, binotetra::binolin, binotetra::tetrafun and
# binotetra::tetralin, or asks pkg-config for binofun (one library) or
# binotetra (all of them).  The files are relocatable for CMake; the .pc
# files are written at install time with the prefix actually used, so that
# --prefix and DESTDIR both give correct paths.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(BINOTETRA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/binotetra)

set(_bt_installed)
foreach(_lib IN LISTS BINOTETRA_LIBRARIES)
  if(TARGET ${_lib})
    list(APPEND _bt_installed ${_lib})
    # The same names inside a build that includes this project.
    add_library(binotetra::${_lib} ALIAS ${_lib})
  endif()
endforeach()

if(NOT _bt_installed)
  return()
endif()

install(TARGETS ${_bt_installed}
  EXPORT binotetraTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    COMPONENT Runtime
    NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(_bt_headers ${PROJECT_SOURCE_DIR}/include/binotetra_export.h)
foreach(_lib IN LISTS _bt_installed)
  list(APPEND _bt_headers ${PROJECT_SOURCE_DIR}/include/${_lib}.h)
endforeach()
# The C++ headers binotetra.hpp (every library's header) and
# binotetra_linalg.hpp (bitetralin's routines on its arrays).
if("${_bt_installed}" STREQUAL "${BINOTETRA_LIBRARIES}")
  list(APPEND _bt_headers ${PROJECT_SOURCE_DIR}/include/binotetra.hpp
       ${PROJECT_SOURCE_DIR}/include/binotetra_linalg.hpp)
endif()
install(FILES ${_bt_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)

# The host bindings.  The source of the Fortran module (compiled with the
# user's Fortran compiler).
install(FILES ${PROJECT_SOURCE_DIR}/bindings/fortran/binotetra.f90
              ${PROJECT_SOURCE_DIR}/bindings/fortran/binotetra_linalg.f90
  DESTINATION ${CMAKE_INSTALL_DATADIR}/binotetra/fortran COMPONENT Development)

# R: the code of the R package as one script, share/binotetra/R/binotetra.R,
# written at install time with the libdir of the prefix actually used in
# place of the line that records BINOTETRA_LIBDIR, so that bt_load() finds
# the libraries installed beside it first.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(_bt_r_libdir "${CMAKE_INSTALL_LIBDIR}")
else()
  set(_bt_r_libdir "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}")
endif()
install(CODE "
  file(READ \"${PROJECT_SOURCE_DIR}/bindings/r/R/binotetra.R\" _bt_r)
  set(_bt_line \".bt_configured_libdir <- Sys.getenv(\\\"BINOTETRA_LIBDIR\\\")\")
  string(FIND \"\${_bt_r}\" \"\${_bt_line}\" _bt_at)
  if(_bt_at LESS 0)
    message(FATAL_ERROR \"bindings/r/R/binotetra.R: no line \${_bt_line}\")
  endif()
  string(REPLACE \"\${_bt_line}\" \".bt_configured_libdir <- \\\"${_bt_r_libdir}\\\"\" _bt_r \"\${_bt_r}\")
  file(WRITE \"${CMAKE_CURRENT_BINARY_DIR}/R/binotetra.R\" \"\${_bt_r}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/binotetra/R\"
       TYPE FILE FILES \"${CMAKE_CURRENT_BINARY_DIR}/R/binotetra.R\")"
  COMPONENT Development)
# The export table beside the script, which reads it when sourced.
install(FILES ${BINOTETRA_EXPORT_TABLE} DESTINATION ${CMAKE_INSTALL_DATADIR}/binotetra/R
  COMPONENT Development)

# Octave: the .m files and, when mkoctfile is found, a gateway built for the
# installation, whose run path leads from its own folder to the libdir
# (share/binotetra/octave -> ../../../lib), into share/binotetra/octave.
set(_bt_octave_dir ${CMAKE_INSTALL_DATADIR}/binotetra/octave)
file(GLOB _bt_octave_m CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bindings/octave/*.m)
install(FILES ${_bt_octave_m} DESTINATION ${_bt_octave_dir} COMPONENT Development)
# The classdef types dd and qd and their common base, each in its class folder.
foreach(_bt_class binotetra_number dd qd)
  install(FILES ${PROJECT_SOURCE_DIR}/bindings/octave/@${_bt_class}/${_bt_class}.m
          DESTINATION ${_bt_octave_dir}/@${_bt_class} COMPONENT Development)
endforeach()
# (Not in a cross build: mkoctfile builds for the Octave of this machine.)
find_program(MKOCTFILE mkoctfile)
if(MKOCTFILE AND NOT CMAKE_CROSSCOMPILING)
  include(${PROJECT_SOURCE_DIR}/bindings/octave/Gateway.cmake)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(_bt_octave_rpath "${CMAKE_INSTALL_LIBDIR}")
  else()
    file(RELATIVE_PATH _bt_rel /p/${_bt_octave_dir} /p/${CMAKE_INSTALL_LIBDIR})
    set(_bt_octave_rpath "$ORIGIN/${_bt_rel}")
  endif()
  binotetra_octave_gateway(binotetra_mex_install ${CMAKE_BINARY_DIR}/octave/binotetra_mex.mex
                           ${_bt_octave_rpath})
  install(FILES ${CMAKE_BINARY_DIR}/octave/binotetra_mex.mex DESTINATION ${_bt_octave_dir}
    COMPONENT Runtime)
else()
  message(STATUS "No mkoctfile: the Octave gateway is not built or installed (Debian: liboctave-dev)")
endif()

# CMake package: binotetraConfig.cmake, its version file and the targets.
install(EXPORT binotetraTargets
  NAMESPACE binotetra::
  DESTINATION ${BINOTETRA_CMAKE_DIR}
  COMPONENT Development)
string(REPLACE ";" ", " BINOTETRA_LIBRARIES_TEXT "${BINOTETRA_LIBRARIES}")
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/binotetraConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/binotetraConfig.cmake
  INSTALL_DESTINATION ${BINOTETRA_CMAKE_DIR})
# The SONAME carries the major version, so the package promises the same.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/binotetraConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/binotetraConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/binotetraConfigVersion.cmake
  DESTINATION ${BINOTETRA_CMAKE_DIR}
  COMPONENT Development)

# pkg-config: one file per library and binotetra.pc requiring all of them.
# Configured twice: now for everything but the prefix, and at install time
# for the prefix (which --prefix may change after configuration).
foreach(_dir LIB INCLUDE)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${_dir}DIR}")
    set(BT_PC_${_dir}DIR "${CMAKE_INSTALL_${_dir}DIR}")
  else()
    set(BT_PC_${_dir}DIR "\${prefix}/${CMAKE_INSTALL_${_dir}DIR}")
  endif()
endforeach()
set(BT_PC_PREFIX "@CMAKE_INSTALL_PREFIX@")
set(BT_PC_VERSION ${PROJECT_VERSION})
set(_bt_pc_dir ${CMAKE_CURRENT_BINARY_DIR}/pkgconfig)
set(_bt_pc_names)
foreach(_lib IN LISTS _bt_installed)
  set(BT_PC_NAME ${_lib})
  set(BT_PC_DESCRIPTION "${BINOTETRA_${_lib}_DESCRIPTION} (binotetra)")
  set(BT_PC_REQUIRES "")
  set(BT_PC_LIBS "-L\${libdir} -l${_lib}")
  set(BT_PC_CFLAGS "-I\${includedir}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/binotetra.pc.in ${_bt_pc_dir}/${_lib}.pc.in @ONLY)
  list(APPEND _bt_pc_names ${_lib})
endforeach()
set(BT_PC_NAME binotetra)
set(BT_PC_DESCRIPTION "Double-double and quad-double arithmetic: all binotetra libraries")
string(REPLACE ";" " " BT_PC_REQUIRES "${_bt_installed}")
set(BT_PC_LIBS "")
set(BT_PC_CFLAGS "")
configure_file(${CMAKE_CURRENT_LIST_DIR}/binotetra.pc.in ${_bt_pc_dir}/binotetra.pc.in @ONLY)
list(APPEND _bt_pc_names binotetra)

install(CODE "
  set(_bt_files)
  foreach(_pc ${_bt_pc_names})
    configure_file(\"${_bt_pc_dir}/\${_pc}.pc.in\" \"${_bt_pc_dir}/install/\${_pc}.pc\" @ONLY)
    list(APPEND _bt_files \"${_bt_pc_dir}/install/\${_pc}.pc\")
  endforeach()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig\"
       TYPE FILE FILES \${_bt_files})"
  COMPONENT Development)
