# Cross build of the model and its golden test to WebAssembly with Debian's
# emscripten (em++), used with -DJUNCTION_MODEL_ONLY=ON; the web page's build
# (web/) uses it too. The programs run under node, which CTest starts them
# through. Emscripten's JavaScript tools need Debian's node-acorn, found
# through NODE_PATH when the node on PATH is not Debian's own.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# C++ exceptions carry the model's error messages; without exceptions
# emscripten turns every throw into an abort. They are WebAssembly's own
# (-fwasm-exceptions: every browser since 2021 and node 17 have them), which
# cost nothing until something throws; emscripten's older JavaScript ones
# (-fexceptions) send every call that may throw within a try through a
# trampoline in JavaScript, which made the page's engine about 15 % slower
# and 80 KB larger. An old emscripten's loader
# fetches the .wasm file with fetch() when the JavaScript engine has it, as a
# recent node does, and fails on a file path; compiling the module
# synchronously makes it read the file from disk instead. NODERAWFS gives the
# programs the host's files. -msimd128 lets the compiler use WebAssembly's
# 128-bit vectors (every browser of the last years and node have them); it
# reorders no arithmetic, so the traffic stays the same, as the golden test
# checks.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -msimd128")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fwasm-exceptions -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1")
set(CMAKE_EXECUTABLE_SUFFIX ".js")
set(CMAKE_CROSSCOMPILING_EMULATOR node)
