# Language level, warnings, and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -fno-semantic-interposition")

# Designated initialisers leave fields out on purpose, and GCC 12 sees overlapping copies in
# ordinary string concatenation.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# What every target that runs product code compiles with. Build-time generators leave it out.
add_library(quenby_options INTERFACE)
target_include_directories(quenby_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(QUENBY_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(quenby_options INTERFACE ${sanitizers} -O1 -g1 -fno-omit-frame-pointer
                                                  -Wno-maybe-uninitialized)
  target_compile_definitions(quenby_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(quenby_options INTERFACE ${sanitizers})
endif()
