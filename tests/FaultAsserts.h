/*
 * Runs an action that must raise a floating-point fault and checks both the fault's kind and its
 * text, picked by the expected kind, without stopping the caller.
 */
#pragma once
#include "numeric/FloatFault.h"

#include <gtest/gtest.h>

constexpr const char* kZeroDivideText = "Floating point division by zero";
constexpr const char* kInvalidText = "Invalid floating point operation";
constexpr const char* kOverflowText = "Floating point overflow";

// Runs action and expects exactly this fault, with its exact message.
template <class Action> void ExpectFault(TFloatFaultKind kind, Action&& action) {
    try {
        action();
        // Reached only when action returned normally; non-fatal, so the caller's later checks
        // still run.
        ADD_FAILURE() << "no fault raised";
    } catch (const EFloatFault& fault) {
        EXPECT_EQ(fault.Kind(), kind);
        EXPECT_STREQ(fault.what(), kind == TFloatFaultKind::ZeroDivide ? kZeroDivideText
                                   : kind == TFloatFaultKind::Invalid  ? kInvalidText
                                                                       : kOverflowText);
    }
}
