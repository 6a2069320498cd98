# Every target of the project builds with these. TOUCHLINE_WERROR makes a warning fail the build:
# the presets and CI turn it on; a user's own build with another compiler or optimisation level
# must not break on a warning new to it.
add_library(touchline_warnings INTERFACE)
target_compile_options(touchline_warnings INTERFACE
  -Wall -Wextra -Wpedantic
  -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
  -Wconversion -Wsign-conversion -Wimplicit-fallthrough)
if(TOUCHLINE_WERROR)
  target_compile_options(touchline_warnings INTERFACE -Werror)
endif()
# GCC 12 reports -Wrestrict on `"text" + std::string` at -O2 and above, a known false
# positive of its inliner; the check stays on for other compilers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(touchline_warnings INTERFACE -Wno-restrict)
endif()
# GCC checks null dereferences only when optimising, and then flags paths inside libstdc++
# (streambuf, basic_string) that cannot be taken; clang's check is exact, so it keeps it.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(touchline_warnings INTERFACE -Wnull-dereference)
endif()
