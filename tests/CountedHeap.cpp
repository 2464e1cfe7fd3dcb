// The Windows tests' count of the heap in use: every block the program's C++ code and MPFR take
// from the C runtime, counted as it is handed out and taken back. Walking the runtime's heap
// instead counts its own caches of freed blocks too, which some Wine versions keep and grow.
#include "tests/HeapInUse.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#if MPFR_USE_MINI_GMP
#include <mini-gmp.h> // what MPFR is built on here
#else
#include <gmp.h>
#endif
#include <new>

namespace {

std::atomic<std::size_t> inUse{0};

void* Take(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (block) inUse += _msize(block);
    return block;
}

void Give(void* block) {
    if (!block) return;
    inUse -= _msize(block);
    std::free(block);
}

void* TakeOrThrow(std::size_t size) {
    if (void* block = Take(size)) return block;
    throw std::bad_alloc();
}

void* GmpTake(std::size_t size) {
    void* block = Take(size);
    if (!block) std::abort(); // as GMP's own allocator does
    return block;
}

void* GmpResize(void* block, std::size_t, std::size_t size) {
    const std::size_t before = block ? _msize(block) : 0;
    void* resized = std::realloc(block, size ? size : 1);
    if (!resized) std::abort();
    inUse += _msize(resized);
    inUse -= before;
    return resized;
}

void GmpGive(void* block, std::size_t) {
    Give(block);
}

// Before any test: MPFR's numbers and its cached constants are counted from the first.
const bool gmpCounted = [] {
    mp_set_memory_functions(GmpTake, GmpResize, GmpGive);
    return true;
}();

} // namespace

std::size_t CountedHeapInUse() {
    return inUse;
}

void* operator new(std::size_t size) {
    return TakeOrThrow(size);
}
void* operator new[](std::size_t size) {
    return TakeOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size);
}
void operator delete(void* block) noexcept {
    Give(block);
}
void operator delete[](void* block) noexcept {
    Give(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Give(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Give(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Give(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Give(block);
}
