# The game: one static library per layer, each linking only the layer below it, so a layer can use
# nothing above it (tools/check_layers.sh checks the includes the same way):
#   engine < framework < services < render < game/core < game/world < game/screens < diagnostics < scenes
# The executable, the tests and the benchmarks link zumi_game, which brings in every layer.
function(zumi_layer target below)
  set(sources "")
  foreach(d ${ARGN})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND sources ${s})
  endforeach()
  if(NOT sources)
    set(empty ${CMAKE_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${empty} "// the ${target} library before its first source\n")
    list(APPEND sources ${empty})
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${below})
endfunction()

zumi_layer(zumi_framework zumi_engine framework)
target_include_directories(zumi_framework PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zumi_framework PUBLIC nlohmann_json::nlohmann_json fmt::fmt)
zumi_layer(zumi_services zumi_framework services)
zumi_layer(zumi_render zumi_services render)
target_include_directories(zumi_render PRIVATE ${STB_INCLUDE_DIR})
zumi_layer(zumi_core zumi_render game/core)
zumi_layer(zumi_world zumi_core game/world)
zumi_layer(zumi_screens zumi_world game/screens)
zumi_layer(zumi_diagnostics zumi_screens diagnostics)
zumi_layer(zumi_scenes zumi_diagnostics scenes)

add_library(zumi_game INTERFACE)
target_link_libraries(zumi_game INTERFACE zumi_scenes)
