# orvik_library(<target> SOURCES <files...> [DEPS <targets...>])
# One static library per folder, from the files listed (no globs), with the
# include root src/ (headers are included as "engine/houses.h") and the
# generated headers.
function(orvik_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()
