#pragma once
// The only exception a drawing operation may raise is the floating-point fault, with one of its
// three messages; anything else stops the fuzzer.
#include "numeric/FloatFault.h"

#include <cstdlib>
#include <cstring>

template <class Action> void ExpectOnlyFloatFaults(Action&& action) {
    try {
        action();
    } catch (const EFloatFault& fault) {
        const char* m = fault.what();
        if (std::strcmp(m, "Floating point division by zero") != 0 &&
            std::strcmp(m, "Invalid floating point operation") != 0 &&
            std::strcmp(m, "Floating point overflow") != 0)
            std::abort();
    }
}
