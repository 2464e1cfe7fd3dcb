# Cross-building the Windows programs with Debian's mingw-w64 (the -posix compilers), linked
# statically so that each .exe needs nothing but Windows' own DLLs. libpng comes from
# scripts/build-windows-deps.sh; the tests run under Wine (scripts/wine-run-test.sh).
# Included by mingw-x86_64.cmake and mingw-i686.cmake, which set LT_MINGW_ARCH.
set(triplet ${LT_MINGW_ARCH}-w64-mingw32)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${LT_MINGW_ARCH})
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} ${CMAKE_CURRENT_LIST_DIR}/../build/windows-deps/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ZLIB_USE_STATIC_LIBS ON)
set(PNG_USE_STATIC_LIBS ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
set(CMAKE_CROSSCOMPILING_EMULATOR env;LT_WINE_ARCH=${LT_MINGW_ARCH};bash;${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run-test.sh)
