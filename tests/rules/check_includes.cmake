# The include rules of the layers, checked in the sources: the engine includes no Qt, JSON or
# option-parsing header, and the dialog layer no engine header. Linking alone cannot keep them,
# because a header-only library in /usr/include builds without a link.
# Usage: cmake -DSOURCE_DIR=<tree holding engine/ and framework/> -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${SOURCE_DIR}/engine" OR NOT IS_DIRECTORY "${SOURCE_DIR}/framework")
  message(FATAL_ERROR "SOURCE_DIR must hold engine/ and framework/: '${SOURCE_DIR}'")
endif()

set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
set(violations "")

# Every include of every C++ file under folder, as "file|included name" items.
function(quenmar_collect_includes folder out_var)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h"
       "${SOURCE_DIR}/${folder}/*.hpp" "${SOURCE_DIR}/${folder}/*.cpp")
  list(SORT files)
  set(pairs "")
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "${include_line}")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "${include_line}.*" "\\1" name "${line}")
      list(APPEND pairs "${file}|${name}")
    endforeach()
  endforeach()
  set(${out_var} "${pairs}" PARENT_SCOPE)
endfunction()

# Qt (<QString>, <QtCore/...>, <qglobal.h>), nlohmann-json and CLI11.
set(foreign_header "^(Q[A-Za-z]|q[a-z0-9_]+\\.h$|nlohmann/|CLI/)")
quenmar_collect_includes(engine engine_includes)
foreach(pair IN LISTS engine_includes)
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 file)
  list(GET parts 1 name)
  if(name MATCHES "${foreign_header}")
    string(APPEND violations
           "${file}: includes ${name}; the engine uses the standard library only\n")
  endif()
endforeach()

file(GLOB engine_headers RELATIVE "${SOURCE_DIR}/engine" "${SOURCE_DIR}/engine/*.h")
quenmar_collect_includes(framework framework_includes)
foreach(pair IN LISTS framework_includes)
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 file)
  list(GET parts 1 name)
  get_filename_component(base "${name}" NAME)
  if(name MATCHES "(^|/)engine/" OR base IN_LIST engine_headers)
    string(APPEND violations
           "${file}: includes ${name}; the dialog layer knows nothing of the check\n")
  endif()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes across the layers:\n${violations}")
endif()
