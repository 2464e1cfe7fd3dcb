// Ten thousand presses of "Draw": the picture settles after the second, and the heap stops growing.
#include "app/ScenePicture.h"
#include "tests/HeadlessProgram.h"
#include "tests/HeapInUse.h"

#include <gtest/gtest.h>

namespace {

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
