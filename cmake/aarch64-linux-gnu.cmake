# Cross-building for arm64 with Debian's cross compiler and multiarch libraries; the tests run
# under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(LT_CROSS_TRIPLET aarch64-linux-gnu)
set(LT_CROSS_MULTIARCH aarch64-linux-gnu)
set(LT_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
