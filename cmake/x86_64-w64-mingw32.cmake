# Cross build of the model and its golden test for 64-bit Windows with
# Debian's MinGW-w64 compiler (g++-mingw-w64-x86-64-posix), used with
# -DJUNCTION_MODEL_ONLY=ON. The programs are linked statically, so that they
# need no MinGW runtime DLLs; CTest starts them through wine64
# (script/wine-run, which gives wine a prefix of its own in the build folder).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
get_filename_component(junction_source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${junction_source_dir}/script/wine-run;${CMAKE_BINARY_DIR}/wineprefix")
