#pragma once
// The bytes the heap has handed out and not yet taken back, for tests that look for growth.
#include <cstddef>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime, which replaces malloc and so its statistics.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

inline std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    // The C runtime's heap, block by block: what is in use.
    std::size_t used = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY) used += entry._size;
    return used;
#elif defined(__EMSCRIPTEN__)
    return std::size_t(mallinfo().uordblks); // dlmalloc's, which has no mallinfo2
#else
    return mallinfo2().uordblks;
#endif
}
