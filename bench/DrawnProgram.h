#pragma once
#include "app/ControlPanel.h"
#include "app/LinearTransform.h"
#include "forms/HeadlessBackend.h"

#include <benchmark/benchmark.h>

// The program after start-up and one press, as a user's second press finds it.
struct DrawnProgram {
    THeadlessBackend backend;
    TApplication app{backend};
    DrawnProgram() {
        StartLinearTransform(app);
        Control_Panel->Button1->Click();
    }
};

// Times the Draw handler on a picture already drawn once, whichever arithmetic the binary has.
inline void TimeDrawPresses(benchmark::State& state) {
    DrawnProgram program;
    for (auto _ : state)
        Control_Panel->Button1->Click();
    if (!program.backend.reports.empty()) state.SkipWithError("the handler faulted");
}
