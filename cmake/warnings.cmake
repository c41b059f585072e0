# The compiler rules of every target of the project, linked by each target rather than set for
# the whole directory, so that a target carries its rules wherever it is built.
option(QUENMAR_WERROR "Treat compiler warnings as errors (the test presets turn it on)" OFF)

add_library(quenmar_warnings INTERFACE)
add_library(quenmar::warnings ALIAS quenmar_warnings)
# A fused multiply-add changes the last bits of a product-plus-sum and with them the printed
# digits of the report; every machine must print the same report. (MSVC contracts nothing unless
# asked to.)
target_compile_options(quenmar_warnings INTERFACE
  "$<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall;-Wextra;-ffp-contract=off>"
  "$<$<AND:$<CXX_COMPILER_ID:GNU,Clang,AppleClang>,$<BOOL:${QUENMAR_WERROR}>>:-Werror>"
  "$<$<CXX_COMPILER_ID:MSVC>:/W4>"
  "$<$<AND:$<CXX_COMPILER_ID:MSVC>,$<BOOL:${QUENMAR_WERROR}>>:/WX>")

# Fails the configure when a target that compiles code does not link quenmar::warnings; the
# top CMakeLists.txt calls it last. Qt's generated resource objects are Qt's, not ours.
function(quenmar_require_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR target MATCHES "_resources_[0-9]+$")
      continue()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(NOT "quenmar::warnings" IN_LIST libs)
      message(FATAL_ERROR "${target} (${dir}) does not link quenmar::warnings")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quenmar_require_warnings(${subdir})
  endforeach()
endfunction()
