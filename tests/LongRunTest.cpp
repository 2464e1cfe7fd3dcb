// Ten thousand presses of "Draw": the picture settles after the second, and the heap stops growing.
#include "HeadlessProgram.h"

#include <gtest/gtest.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime, which replaces malloc and so its statistics.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

std::size_t HeapInUse() {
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

TEST(LongRun, TenThousandPressesSettleAfterTheSecond) {
    HeadlessProgram program;
    program.PressDraw(2);
    const std::vector<std::uint8_t> second = program.Picture().Bytes();
    const std::size_t heapAfterTwo = HeapInUse();
    program.PressDraw(9998);
    const std::size_t heapAfterAll = HeapInUse();
    EXPECT_TRUE(program.Picture().Bytes() == second);
    EXPECT_LE(heapAfterAll, heapAfterTwo);
    EXPECT_TRUE(program.backend.reports.empty());
    std::printf("heap in use after 2 presses: %zu bytes, after 10000: %zu bytes\n", heapAfterTwo,
                heapAfterAll);
}

} // namespace
