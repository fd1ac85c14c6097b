# binotetra_octave_gateway(TARGET OUTPUT RPATH [MADE_UP]): builds the MEX
# gateway binotetra_mex.c with mkoctfile (MKOCTFILE) into OUTPUT, linked
# against the libraries of this build and carrying the run path RPATH, as
# the target TARGET (built by default).  MADE_UP adds the made-up export of
# tests/made_up.def, which uses every parameter kind, with its stand-in
# tests/made_up.c (the gateway of the tests: a call by kinds end to end).  mkoctfile's object file goes to the folder of
# OUTPUT, so that two gateways do not share one.  The gateway includes
# include/<library>.h and exports/exports.def from the top of the tree; the
# exports are weak references (see binotetra_mex.c) and the libraries are
# linked even though only weak references use them.  The gateway does no
# arithmetic of its own, so Octave's compiler flags cannot change a bit.
function(binotetra_octave_gateway target output rpath)
  cmake_parse_arguments(_bt "MADE_UP" "" "" ${ARGN})
  get_filename_component(_dir ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${_dir})
  set(_libs)
  set(_headers)
  foreach(_lib IN LISTS BINOTETRA_LIBRARIES)
    list(APPEND _libs -L$<TARGET_FILE_DIR:${_lib}> -l${_lib})
    list(APPEND _headers ${PROJECT_SOURCE_DIR}/include/${_lib}.h)
  endforeach()
  set(_src ${PROJECT_SOURCE_DIR}/bindings/octave/binotetra_mex.c)
  set(_made_up)
  set(_made_up_files)
  if(_bt_MADE_UP)
    set(_made_up -DBINOTETRA_MEX_MADE_UP ${PROJECT_SOURCE_DIR}/bindings/octave/tests/made_up.c)
    foreach(_f made_up.c made_up.h made_up.def)
      list(APPEND _made_up_files ${PROJECT_SOURCE_DIR}/bindings/octave/tests/${_f})
    endforeach()
  endif()
  # The run path goes to the linker in a response file: mkoctfile runs the
  # compiler through a shell, which would expand $ORIGIN.
  set(_options ${_dir}/link-options.txt)
  file(GENERATE OUTPUT ${_options} CONTENT "-rpath=${rpath}\n")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env "CFLAGS=-O2 -Wall -Wextra -Wpedantic $<$<BOOL:${BINOTETRA_WERROR}>:-Werror>"
            ${MKOCTFILE} --mex -DBINOTETRA_MEX_OPTIONAL_EXPORTS -I${PROJECT_SOURCE_DIR}
            -o ${output} ${_src} ${_made_up} -Wl,--no-as-needed ${_libs} -Wl,@${_options}
    DEPENDS ${_src} ${_options} ${BINOTETRA_LIBRARIES} ${_headers} ${BINOTETRA_EXPORT_TABLE}
            ${_made_up_files}
    WORKING_DIRECTORY ${_dir}
    COMMENT "Building the Octave gateway ${output}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
