# The include rules check fails on a tree that breaks them, and names each file that does.
# Usage: cmake -DCHECK=<check_includes.cmake> -DFIXTURES=<fixture tree>
#          -P check_includes_catches.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURES} -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the include rules")
endif()
foreach(file engine/uses_qt.cpp engine/uses_json.h engine/uses_cli11.cpp engine/uses_posix.cpp
        engine/uses_files.cpp framework/uses_engine.cpp cli/opens_a_file.cpp)
  string(FIND "${output}" "${file}:" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name ${file}:\n${output}")
  endif()
endforeach()
foreach(file engine/report.h framework/clean.cpp cli/clean.cpp)
  string(FIND "${output}" "${file}:" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check named ${file}, which keeps the rules:\n${output}")
  endif()
endforeach()
