# Started with no display, quenmar says in one line that it needs a graphical session and ends
# with 1, before Qt can end it with its own advice.
# Usage: cmake -DQUENMAR=<program> -DEXPECTED=<the line> -P quenmar_without_display.cmake
cmake_minimum_required(VERSION 3.25)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${QUENMAR} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 60)
if(NOT result STREQUAL "1")
  message(FATAL_ERROR "exit status ${result}, not 1; stderr:\n${err}")
endif()
if(NOT err STREQUAL "${EXPECTED}\n" OR NOT out STREQUAL "")
  message(FATAL_ERROR "stdout:\n${out}\nstderr:\n${err}\nexpected on stderr:\n${EXPECTED}")
endif()
