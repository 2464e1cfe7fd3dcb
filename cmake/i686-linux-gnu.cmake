# Cross-building for 32-bit x86 Linux with Debian's cross compiler and i386 multiarch libraries,
# with the flags of the 32-bit Windows build (doubles on SSE2, the extended type on the x87);
# the tests run under qemu-user, which emulates 32-bit code where the kernel runs none.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(LT_CROSS_TRIPLET i686-linux-gnu)
set(LT_CROSS_MULTIARCH i386-linux-gnu)
set(LT_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
