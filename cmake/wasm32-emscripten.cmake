# Cross build of the model and its golden test to WebAssembly with Debian's
# emscripten (em++), used with -DJUNCTION_MODEL_ONLY=ON; the web page's build
# (web/) uses it too. The programs run under node, which CTest starts them
# through. Emscripten's JavaScript tools need Debian's node-acorn, found
# through NODE_PATH when the node on PATH is not Debian's own.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# C++ exceptions, which carry the model's error messages, are WebAssembly's
# own: CMakeLists.txt asks for them in every WebAssembly build. An old
# emscripten's loader fetches the .wasm file with fetch() when the JavaScript
# engine has it, as a recent node does, and fails on a file path; compiling
# the module synchronously makes it read the file from disk instead.
# NODERAWFS gives the programs the host's files. -msimd128 lets the compiler
# use WebAssembly's 128-bit vectors (every browser of the last years and node
# have them); it reorders no arithmetic, so the traffic stays the same, as
# the golden test checks.
set(CMAKE_CXX_FLAGS_INIT "-msimd128")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1")
set(CMAKE_EXECUTABLE_SUFFIX ".js")
set(CMAKE_CROSSCOMPILING_EMULATOR node)
