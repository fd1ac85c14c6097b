# The listing programs, C programs that call every export directly through
# the public headers and list inputs and results as bit patterns; included
# by tests/listing/CMakeLists.txt and by the cross builds (cross/).  Needs
# BINOTETRA_LIBRARIES, the library targets and binotetra_arith.
#
#   reference_cases  every export on a fixed set of inputs; the host bindings
#                    (Python, Octave, Fortran, R) must give its bits
#   wide_listing     every export on a few thousand inputs each and on every
#                    input of the fuzz corpus; builds for different
#                    platforms must give its bits (tools/platforms.sh)
set(_bt_listing_dir ${CMAKE_CURRENT_LIST_DIR})
set(BINOTETRA_FUZZ_CORPUS ${binotetra_SOURCE_DIR}/tests/fuzz/corpus CACHE PATH
    "The fuzz corpus that wide_listing replays")

# The fuzz corpus, built into wide_listing as byte arrays.
file(GLOB_RECURSE _bt_corpus CONFIGURE_DEPENDS ${BINOTETRA_FUZZ_CORPUS}/*)
set(_bt_corpus_inc ${CMAKE_CURRENT_BINARY_DIR}/corpus.inc)
add_custom_command(OUTPUT ${_bt_corpus_inc}
  COMMAND ${CMAKE_COMMAND} -DCORPUS=${BINOTETRA_FUZZ_CORPUS} -DOUTPUT=${_bt_corpus_inc}
          -P ${_bt_listing_dir}/embed_corpus.cmake
  DEPENDS ${_bt_listing_dir}/embed_corpus.cmake ${_bt_corpus}
  COMMENT "Embedding the fuzz corpus in wide_listing"
  VERBATIM)

add_executable(reference_cases ${_bt_listing_dir}/reference_cases.c)
target_include_directories(reference_cases PRIVATE ${binotetra_SOURCE_DIR}
                           ${binotetra_SOURCE_DIR}/include)
add_executable(wide_listing ${_bt_listing_dir}/wide_listing.c ${_bt_corpus_inc})
target_include_directories(wide_listing PRIVATE ${binotetra_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
foreach(_bt_prog reference_cases wide_listing)
  target_link_libraries(${_bt_prog} PRIVATE binotetra_arith m)
  foreach(_lib IN LISTS BINOTETRA_LIBRARIES)
    if(TARGET ${_lib})
      target_link_libraries(${_bt_prog} PRIVATE ${_lib})
    endif()
  endforeach()
  target_compile_options(${_bt_prog} PRIVATE -Wall -Wextra -Wpedantic
    $<$<BOOL:${BINOTETRA_WERROR}>:-Werror>)
endforeach()
