# quenmar ARGUMENT, started with no display, prints an answer whose first line is EXPECTED on
# stdout and ends with 0.
# Usage: cmake -DQUENMAR=<program> -DARGUMENT=<option> -DEXPECTED=<first line>
#          -P quenmar_answers.cmake
cmake_minimum_required(VERSION 3.25)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${QUENMAR} ${ARGUMENT} RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 60)
string(REGEX REPLACE "\n.*" "" first_line "${out}")
if(NOT result STREQUAL "0" OR NOT first_line STREQUAL "${EXPECTED}" OR NOT err STREQUAL "")
  message(FATAL_ERROR "exit status ${result}\nstdout:\n${out}\nstderr:\n${err}\n"
                      "expected a first line: ${EXPECTED}")
endif()
