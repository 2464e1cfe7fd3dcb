# The web build: Debian's emscripten, through its own toolchain file (not emcmake, which puts an
# emulator of its own in place of ours). zlib, libpng and MPFR for wasm come from
# scripts/build-web-deps.sh; emscripten's system libraries from its writable copy under build/.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node;--no-experimental-fetch)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_CURRENT_LIST_DIR}/../build/web-deps/prefix)
# The forms model reports faults with C++ exceptions; Debian's ready-built libraries have the
# JavaScript-based kind. Memory grows as the picture needs it. Programs run under node by default
# (the tests, the export tool), with node's file system and their exit status; the page's module
# says otherwise.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1")
