# Every target of the project builds with these; a warning fails the build.
add_library(touchline_warnings INTERFACE)
target_compile_options(touchline_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
  -Wconversion -Wsign-conversion -Wnull-dereference -Wimplicit-fallthrough)
# GCC 12 reports -Wrestrict on `"text" + std::string` at -O2 and above, a known false
# positive of its inliner; the check stays on for other compilers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(touchline_warnings INTERFACE -Wno-restrict)
endif()
