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
