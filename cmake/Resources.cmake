# The files that ship with the app: plk_config.xml is generated from its template with the
# build's launcher settings, and the banned-word list is ours unless the build names the
# release one. Both land in ${PROJECT_BINARY_DIR}/resource/; the other tables ship from resource/.
option(TOUCHLINE_RELEASE "A release build: the launcher settings and the banned-word list must be given" OFF)

# name|placeholder, which a release may not keep|what it holds
set(touchline_resource_settings
  "TOUCHLINE_SERVER_IP|https://launcher.placeholder.invalid/|base address of the launcher service (https, ends in /)"
  "TOUCHLINE_ACCOUNT_SERVER|https://account.placeholder.invalid/|base address of the account server (https, ends in /)"
  "TOUCHLINE_SERVER_ID|XXX|server-list identifier, three upper-case letters"
  "TOUCHLINE_CHANNEL_ID|placeholder-store|distribution channel (app store name)"
  "TOUCHLINE_CHANNE_INFO|XX|channel code among shared game servers, two upper-case letters"
  "TOUCHLINE_DATAEYE_ID|00000000000000000000000000000000|analytics application id, 32 upper-case hex digits")

# The forms of the settings that plk_config.xml holds are the configuration reader's, checked
# when the build writes the file (below). The analytics id only goes into a comment, which the
# reader skips, so its form is checked here; it also keeps "--" out of the comment.
set(touchline_form_TOUCHLINE_DATAEYE_ID "^[0-9A-F]+$")

set(touchline_missing)
foreach(row ${touchline_resource_settings})
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 placeholder)
  list(GET fields 2 doc)
  set(${name} "${placeholder}" CACHE STRING "${doc}")
  if(DEFINED touchline_form_${name} AND NOT "${${name}}" MATCHES "${touchline_form_${name}}")
    message(FATAL_ERROR "${name} is \"${${name}}\": expected ${doc}")
  endif()
  if(TOUCHLINE_RELEASE AND "${${name}}" STREQUAL "${placeholder}")
    list(APPEND touchline_missing ${name})
  endif()
endforeach()
string(LENGTH "${TOUCHLINE_DATAEYE_ID}" dataeye_length)
if(NOT dataeye_length EQUAL 32)
  message(FATAL_ERROR "TOUCHLINE_DATAEYE_ID must be 32 upper-case hex digits, got ${dataeye_length}")
endif()

set(TOUCHLINE_DIRTY_WORDS "" CACHE FILEPATH "Release banned-word list (empty: the small development list in resource/dirtyWords/)")
if(TOUCHLINE_DIRTY_WORDS STREQUAL "")
  if(TOUCHLINE_RELEASE)
    list(APPEND touchline_missing TOUCHLINE_DIRTY_WORDS)
  endif()
  set(touchline_dirty_words ${PROJECT_SOURCE_DIR}/resource/dirtyWords/dirtyWords.txt)
elseif(NOT EXISTS "${TOUCHLINE_DIRTY_WORDS}")
  message(FATAL_ERROR "TOUCHLINE_DIRTY_WORDS names \"${TOUCHLINE_DIRTY_WORDS}\", which does not exist")
else()
  set(touchline_dirty_words "${TOUCHLINE_DIRTY_WORDS}")
endif()

if(touchline_missing)
  list(JOIN touchline_missing ", " missing_text)
  message(FATAL_ERROR "TOUCHLINE_RELEASE is ON but these build settings still hold their development "
    "placeholders: ${missing_text}. Pass each with -D<name>=<value>.")
endif()

# Writes the template with every setting escaped for XML text, so that no value can add markup
# or a line: the reader then sees each value as given, on its template line.
function(touchline_write_plk_config template output)
  foreach(row ${touchline_resource_settings})
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    string(REPLACE "&" "&amp;" value "${${name}}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    string(REPLACE "\r" "&#13;" value "${value}")
    string(REPLACE "\n" "&#10;" value "${value}")
    set(${name} "${value}")
  endforeach()
  configure_file(${template} ${output} @ONLY)
endfunction()

set(TOUCHLINE_RESOURCE_BUILD_DIR ${PROJECT_BINARY_DIR}/resource)
set(touchline_plk_template ${PROJECT_SOURCE_DIR}/resource/plk_config.xml.in)
set(touchline_plk_config ${TOUCHLINE_RESOURCE_BUILD_DIR}/plk_config.xml)
touchline_write_plk_config(${touchline_plk_template} ${touchline_plk_config})
configure_file(${touchline_dirty_words} ${TOUCHLINE_RESOURCE_BUILD_DIR}/dirtyWords/dirtyWords.txt COPYONLY)

# Every build checks the file it wrote with the host's own reader; a setting of the wrong form
# fails the build with a message that names it.
if(TARGET tl_host)
  add_executable(configcheck ${PROJECT_SOURCE_DIR}/tools/configcheck/main.cpp)
  target_link_libraries(configcheck PRIVATE tl_host touchline_warnings)
  set(touchline_plk_checked ${TOUCHLINE_RESOURCE_BUILD_DIR}/plk_config.xml.checked)
  add_custom_command(OUTPUT ${touchline_plk_checked}
    COMMAND configcheck ${touchline_plk_config} ${touchline_plk_template}
    COMMAND ${CMAKE_COMMAND} -E touch ${touchline_plk_checked}
    DEPENDS configcheck ${touchline_plk_config} ${touchline_plk_template}
    COMMENT "Checking plk_config.xml against the launcher configuration's rules"
    VERBATIM)
  add_custom_target(touchline_plk_config_check ALL DEPENDS ${touchline_plk_checked})
endif()

# The command's defaults point at this tree; the library itself takes paths.
if(TARGET tl_host)
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/host/cli/CheckResourcesCommand.cpp ${PROJECT_SOURCE_DIR}/host/cli/DemoResources.cpp
    DIRECTORY ${PROJECT_SOURCE_DIR}/host
    APPEND PROPERTY COMPILE_DEFINITIONS
      TOUCHLINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TOUCHLINE_BINARY_DIR="${PROJECT_BINARY_DIR}")
endif()
