/*
 * Reads the clock and the environment once, during static initialisation, and prints each later
 * step against that starting time, flushed at once.
 */
#include "forms/StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStarted = Clock::now();
const bool kTracing = std::getenv("LT_STARTUP_TRACE") != nullptr;

} // namespace

void StartupStep(const char* step) {
    if (!kTracing) return;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - kStarted).count();
    std::fprintf(stderr, "startup: %7.1f ms  %s\n", ms, step);
    std::fflush(stderr);
}
