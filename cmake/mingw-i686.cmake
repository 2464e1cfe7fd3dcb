# 32-bit Windows: doubles on SSE2, rounded as on x86-64, not on the x87 at its own precision.
set(LT_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
