# Every target of the project builds with these; a warning fails the build.
add_library(touchline_warnings INTERFACE)
target_compile_options(touchline_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
  -Wconversion -Wsign-conversion -Wnull-dereference -Wimplicit-fallthrough)
