// The whole Draw press computed with the MPFR emulation of extended arithmetic, as on CPUs
// without the x87.
#include "bench/DrawnProgram.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawPressPortable(benchmark::State& state) {
    TimeDrawPresses(state);
}
BENCHMARK(BM_DrawPressPortable);

} // namespace

BENCHMARK_MAIN();
