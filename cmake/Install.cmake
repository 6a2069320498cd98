# What `cmake --install` puts under the prefix: the static libraries with their headers (the
# generated message and skin headers too) under include/touchline, launcher.proto for server
# teams, the touchline command, and the files by which a game finds the library:
# lib/cmake/touchline/ for find_package and lib/pkgconfig/touchline.pc.
include(CMakePackageConfigHelpers)

set(touchline_config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/touchline)
set(touchline_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/touchline)
get_property(touchline_exported GLOBAL PROPERTY TOUCHLINE_EXPORTED_TARGETS)

install(TARGETS ${touchline_exported} EXPORT touchlineTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT touchlineTargets NAMESPACE touchline:: DESTINATION ${touchline_config_dir})

# Only the folders that hold headers: the skin folders under src/skins/ hold data alone.
if(TOUCHLINE_RUNTIME_ONLY)
  set(header_globs rt/*.h)
else()
  set(header_globs *.h)
endif()
set(headers)
foreach(glob ${header_globs})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${glob})
  list(APPEND headers ${found})
endforeach()
foreach(header ${headers})
  get_filename_component(dir ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/src/${header} DESTINATION ${touchline_include_dir}/${dir})
endforeach()
if(NOT TOUCHLINE_RUNTIME_ONLY)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/ DESTINATION ${touchline_include_dir} FILES_MATCHING PATTERN "*.h")
  install(FILES ${PROJECT_SOURCE_DIR}/src/com/proto/launcher.proto DESTINATION ${CMAKE_INSTALL_DATADIR}/touchline)
endif()
if(TARGET touchline)
  install(TARGETS touchline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

configure_package_config_file(${touchline_cmake}/touchlineConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/touchlineConfig.cmake
  INSTALL_DESTINATION ${touchline_config_dir})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/touchlineConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/touchlineConfig.cmake ${PROJECT_BINARY_DIR}/package/touchlineConfigVersion.cmake
  DESTINATION ${touchline_config_dir})

# pkg-config links static libraries in order, each before what it uses: the reverse of the
# order in which src/ declares them.
set(touchline_pc_libs)
foreach(target ${touchline_exported})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    get_target_property(output ${target} OUTPUT_NAME)
    list(PREPEND touchline_pc_libs -l${output})
  endif()
endforeach()
list(JOIN touchline_pc_libs " " TOUCHLINE_PC_LIBS)
# Relative to the file itself, so that `cmake --install --prefix` anywhere gives a working file.
file(RELATIVE_PATH TOUCHLINE_PC_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" TOUCHLINE_PC_PREFIX "${TOUCHLINE_PC_PREFIX}")
set(TOUCHLINE_PC_LIBDIR ${CMAKE_INSTALL_LIBDIR})
set(TOUCHLINE_PC_INCLUDEDIR ${touchline_include_dir})
configure_file(${touchline_cmake}/touchline.pc.in ${PROJECT_BINARY_DIR}/package/touchline.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/touchline.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
