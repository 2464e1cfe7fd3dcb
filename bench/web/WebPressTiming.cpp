// The Draw press in wasm, timed with the steady clock: the second and later presses, as
// BM_DrawPressPortable times them natively. Prints the mean over the best of several rounds.
//   node linear-transform-web-press.js [PRESSES_PER_ROUND]
#include "app/ControlPanel.h"
#include "app/LinearTransform.h"
#include "forms/HeadlessBackend.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    THeadlessBackend backend;
    TApplication app(backend);
    StartLinearTransform(app);
    Control_Panel->Button1->Click();
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < presses; ++i)
            Control_Panel->Button1->Click();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / presses);
    }
    if (!backend.reports.empty()) {
        std::fprintf(stderr, "the press faulted: %s\n", backend.reports.front().c_str());
        return 1;
    }
    std::printf("wasm Draw press: %.2f us (best of 5 rounds of %d)\n", best, presses);
    return 0;
}
