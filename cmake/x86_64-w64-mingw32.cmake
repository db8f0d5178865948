# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler
# (g++-mingw-w64-x86-64-posix). CTest starts the programs through wine64
# (script/wine-run, which gives wine a prefix of its own in the build folder).
#
# Two uses:
# - with -DJUNCTION_MODEL_ONLY=ON, the model and its golden test, linked
#   statically, so that they need no MinGW runtime DLLs;
# - with -DJUNCTION_WINDOWS_QT=FOLDER (the Qt for Windows that script/windows-qt
#   builds, with giflib in FOLDER/giflib), the whole program, linked to Qt's
#   DLLs and the MinGW runtime DLLs, which wine finds through WINEPATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES JUNCTION_WINDOWS_QT)
if(JUNCTION_WINDOWS_QT)
    set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${JUNCTION_WINDOWS_QT} ${JUNCTION_WINDOWS_QT}/giflib)
    set(CMAKE_PREFIX_PATH ${JUNCTION_WINDOWS_QT})
    # Qt's host tools (moc, rcc, uic) are Debian's.
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
    # The DLLs the programs load, for wine: Qt's and the MinGW runtime's.
    execute_process(COMMAND x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll
        OUTPUT_VARIABLE junction_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(junction_gcc_dlls "${junction_libstdcxx}" DIRECTORY)
    set(JUNCTION_WINDOWS_DLL_DIRS ${JUNCTION_WINDOWS_QT}/bin ${junction_gcc_dlls} /usr/x86_64-w64-mingw32/lib)
    # Boost's header-only libraries are Debian's, which serve any target;
    # through a folder of their own, so that no other host header is seen.
    set(junction_boost_headers ${CMAKE_BINARY_DIR}/windows-headers)
    if(NOT EXISTS ${junction_boost_headers}/boost)
        file(MAKE_DIRECTORY ${junction_boost_headers})
        file(CREATE_LINK /usr/include/boost ${junction_boost_headers}/boost SYMBOLIC)
    endif()
    set(Boost_INCLUDE_DIR ${junction_boost_headers})
    set(Boost_NO_BOOST_CMAKE ON)
else()
    set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
    set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
    set(JUNCTION_WINDOWS_DLL_DIRS)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
get_filename_component(junction_source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(junction_wine_paths)
foreach(dir IN LISTS JUNCTION_WINDOWS_DLL_DIRS)
    list(APPEND junction_wine_paths --path ${dir})
endforeach()
if(JUNCTION_WINDOWS_QT)
    list(APPEND junction_wine_paths --qt-starter ${CMAKE_BINARY_DIR}/bin/junction-wine-environment.exe
        --fonts ${CMAKE_BINARY_DIR}/fonts)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "${junction_source_dir}/script/wine-run;${junction_wine_paths};${CMAKE_BINARY_DIR}/wineprefix")
