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

# Nothing else either: no POSIX or platform header (<unistd.h>, <windows.h>), so that the engine
# builds and is tested alone on any system; it reaches the disk through the writer its callers
# hand it. Its own headers and leading_int.h are the only quoted includes.
set(standard_headers
  algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
  condition_variable coroutine deque exception execution filesystem format forward_list fstream
  functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits
  list locale map memory memory_resource mutex new numbers numeric optional ostream queue random
  ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream
  stack stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
  type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
  version cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal
  cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype)
file(GLOB engine_headers RELATIVE "${SOURCE_DIR}/engine" "${SOURCE_DIR}/engine/*.h")
foreach(pair IN LISTS engine_includes)
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 file)
  list(GET parts 1 name)
  if(name MATCHES "${foreign_header}")
    continue()  # named above
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" quoted REGEX "^[ \t]*#[ \t]*include[ \t]*\"${name}\"")
  if(quoted)
    if(NOT name IN_LIST engine_headers AND NOT name STREQUAL "leading_int.h")
      string(APPEND violations "${file}: includes ${name}; the engine includes its own headers "
                               "and leading_int.h only\n")
    endif()
  elseif(NOT name IN_LIST standard_headers)
    string(APPEND violations
           "${file}: includes ${name}; the engine uses the standard library only\n")
  endif()
endforeach()

# Files are created, replaced, synced and opened by the file layer (files/) alone, under one rule;
# the tool, the study run, the form and the case files ask it.
set(file_call "(^|[^A-Za-z0-9_.>])(open|openat|rename|renameat|fsync|syncfs|mkstemp)[ \t]*\\(|O_NOFOLLOW")
foreach(folder cli study_run form case_file)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h"
       "${SOURCE_DIR}/${folder}/*.cpp")
  list(SORT files)
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "${file_call}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line MATCHES "^//")
        continue()
      endif()
      string(APPEND violations "${file}: calls the file system itself (${line}); ask files/\n")
    endforeach()
  endforeach()
endforeach()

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
