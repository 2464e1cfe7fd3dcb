// The whole Draw press computed with the MPFR emulation of extended arithmetic, as on CPUs
// without the x87.
#include "DrawnProgram.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawPressPortable(benchmark::State& state) {
    DrawnProgram program;
    for (auto _ : state)
        Control_Panel->Button1->Click();
    if (!program.backend.reports.empty()) state.SkipWithError("the handler faulted");
}
BENCHMARK(BM_DrawPressPortable);

} // namespace

BENCHMARK_MAIN();
