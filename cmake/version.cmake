# The version reaches code through one generated header; the metainfo and the package read
# PROJECT_VERSION directly. The About box keeps its own fixed text (a form test holds the two
# equal).
configure_file(${CMAKE_CURRENT_LIST_DIR}/quenmar_version.h.in
  ${PROJECT_BINARY_DIR}/generated/quenmar_version.h @ONLY)
add_library(quenmar_version INTERFACE)
add_library(quenmar::version ALIAS quenmar_version)
target_include_directories(quenmar_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
