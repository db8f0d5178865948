# junction_version: an interface target whose users can include "Version.h",
# generated into the build tree from the project version, so that a program's
# --version and its About text always name the version being built.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in
    ${CMAKE_BINARY_DIR}/generated/version/Version.h @ONLY)
add_library(junction_version INTERFACE)
target_include_directories(junction_version INTERFACE ${CMAKE_BINARY_DIR}/generated/version)
