# Each instruments every target of the project, so that what a test or a fuzz target reaches
# is checked wherever the code lives.
if(TOUCHLINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(TOUCHLINE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(TOUCHLINE_FUZZ)
  # Coverage everywhere, libFuzzer's main only in the fuzz targets (fuzz/CMakeLists.txt); an
  # undefined-behaviour report must stop the run, or the fuzzer would not see it.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
