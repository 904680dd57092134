# quenby_library(<name> <folder> [USES <target>...] [PRIVATE <target>...])
#
# One static library, quenby_<name>, of every source below <folder>. A new file needs no entry here.
function(quenby_library name folder)
  cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    add_library(quenby_${name} INTERFACE)
    target_link_libraries(quenby_${name} INTERFACE quenby_options ${arg_USES})
    return()
  endif()
  add_library(quenby_${name} STATIC ${sources})
  target_link_libraries(quenby_${name} PUBLIC quenby_options ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# Makes the build of <target> fail when an include below <folder> goes against the layering.
function(quenby_check_layers target folder)
  set(checker ${PROJECT_SOURCE_DIR}/tools/check_layers.py)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  add_custom_command(
    OUTPUT layers.stamp
    COMMAND Python3::Interpreter -B ${checker} ${folder}
    COMMAND ${CMAKE_COMMAND} -E touch layers.stamp
    DEPENDS ${checker} ${sources}
    COMMENT "Checking the layering")
  add_custom_target(check-layers DEPENDS layers.stamp)
  add_dependencies(${target} check-layers)
endfunction()
