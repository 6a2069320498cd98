# Where an installed library keeps its parts (CMAKE_INSTALL_INCLUDEDIR, ..._LIBDIR, ..._BINDIR).
include(GNUInstallDirs)

# touchline_library(<target> [EXPORT])
# What every library of the project shares: headers from src/ and the generated tree while
# building, from include/touchline once installed; C++20 for whoever links it; our warnings
# for its own sources only. With EXPORT it is installed, as touchline::<target> in
# libtouchline_<name>.a for tl_<name>.
function(touchline_library target)
  cmake_parse_arguments(ARG "EXPORT" "" "" ${ARGN})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  else()
    set(scope PUBLIC)
    # The options alone: linking touchline_warnings would put it in the installed link interface.
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:touchline_warnings,INTERFACE_COMPILE_OPTIONS>)
  endif()
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/touchline>)
  target_compile_features(${target} ${scope} cxx_std_20)
  if(ARG_EXPORT)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      string(REGEX REPLACE "^tl_" "touchline_" output ${target})
      set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output})
    endif()
    set_property(GLOBAL APPEND PROPERTY TOUCHLINE_EXPORTED_TARGETS ${target})
  endif()
endfunction()

# touchline_module(<target> [EXPORT] DIRS <dir>... [DEPS <target>...] [PRIVATE_DEPS <target>...])
# A static library of every .cpp directly in the given source folders, so that a
# new file needs no edit here. Folders without sources yet are allowed.
function(touchline_module name)
  cmake_parse_arguments(ARG "EXPORT" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(ARG_EXPORT)
    touchline_library(${name} EXPORT)
  else()
    touchline_library(${name})
  endif()
endfunction()

# touchline_component(<name> <target>...)
# touchline::<name>: one part of the library for a game to link, the same name inside this
# build (add_subdirectory) and once installed (find_package).
function(touchline_component name)
  set(target touchline_${name})
  if(NOT TARGET ${target})
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  set_property(GLOBAL APPEND PROPERTY TOUCHLINE_EXPORTED_TARGETS ${target})
  add_library(touchline::${name} ALIAS ${target})
endfunction()

# touchline_test(NAME DIR <dir> DEPS <target>...)
# One GoogleTest executable of every *_test.cpp below <dir>; CTest lists each of its cases as
# "<NAME>.<suite>.<case>", so that a failure names the case, labelled <NAME>.
function(touchline_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  file(GLOB_RECURSE helpers CONFIGURE_DEPENDS ${ARG_DIR}/support/*.cpp)
  add_executable(${name} ${sources} ${helpers})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/host)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} touchline_test_support GTest::gmock GTest::gtest_main touchline_warnings)
  target_compile_definitions(${name} PRIVATE TOUCHLINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TOUCHLINE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Listing the cases runs the executable, which takes a while under the sanitizers. Cases keep
  # the names their tables give them, not a dump of the parameter.
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS ${name} TIMEOUT 300)
endfunction()
