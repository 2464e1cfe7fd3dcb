#pragma once
// The bytes the heap has handed out and not yet taken back, for tests that look for growth.
#include <cstddef>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime, which replaces malloc and so its statistics.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
// Counted by the tests' own allocation functions (CountedHeap.cpp).
std::size_t CountedHeapInUse();
#endif

inline std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    return CountedHeapInUse();
#elif defined(__EMSCRIPTEN__)
    return std::size_t(mallinfo().uordblks); // dlmalloc's, which has no mallinfo2
#else
    return mallinfo2().uordblks;
#endif
}
