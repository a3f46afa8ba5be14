# add_layer(NAME [private libraries...]) makes src/NAME a library on top of the layer added before it.
#
# A layer's include path holds a link to its own folder alone, so an include that points the wrong way does not compile.
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})

  set(window ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${window})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${window}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${window})
  target_link_libraries(${name} PUBLIC ${MOXA_LAYER_BELOW} fmt::fmt PRIVATE ${ARGN})

  if(MOXA_LAYER_BELOW)
    target_precompile_headers(${name} REUSE_FROM engine)
  else()
    target_precompile_headers(${name} PRIVATE ${MOXA_PRECOMPILED})
  endif()
  set(MOXA_LAYER_BELOW ${name} PARENT_SCOPE)
endfunction()
