#pragma once
// Where start-up spends its time: with LT_STARTUP_TRACE set in the environment, each step of
// start-up prints one line to standard error, the milliseconds since the program's first static
// initialisation and the step ("startup: 12.3 ms  backend ready"). Otherwise a step costs one
// test of a flag.
void StartupStep(const char* step);
