# What the options ask for, checked before anything is looked up.

# The stand-in host is the command's library and what the tests, benchmarks and fuzz targets
# drive the layer through.
if(TOUCHLINE_CLI OR TOUCHLINE_TESTS OR TOUCHLINE_BENCH OR TOUCHLINE_FUZZ)
  set(TOUCHLINE_HOST ON)
else()
  set(TOUCHLINE_HOST OFF)
endif()

if(TOUCHLINE_RUNTIME_ONLY AND TOUCHLINE_HOST)
  message(FATAL_ERROR "TOUCHLINE_RUNTIME_ONLY builds the runtime alone; the tests, benchmarks, fuzz targets "
    "and the command need the layer. Turn TOUCHLINE_TESTS, TOUCHLINE_BENCH, TOUCHLINE_FUZZ and TOUCHLINE_CLI off too.")
endif()

set(touchline_sanitizers)
foreach(option TOUCHLINE_SANITIZE TOUCHLINE_TSAN TOUCHLINE_FUZZ)
  if(${option})
    list(APPEND touchline_sanitizers ${option})
  endif()
endforeach()
list(LENGTH touchline_sanitizers sanitizer_count)
if(sanitizer_count GREATER 1)
  list(JOIN touchline_sanitizers " and " both)
  message(FATAL_ERROR "${both} instrument the whole build in different ways; choose one.")
endif()

if(TOUCHLINE_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TOUCHLINE_FUZZ needs clang's libFuzzer; configure with -DCMAKE_CXX_COMPILER=clang++ "
    "(the fuzz preset does).")
endif()
