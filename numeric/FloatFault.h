#pragma once
// The single exception type for floating-point faults. what() is the exact text the user sees.
#include <exception>

enum class TFloatFaultKind { ZeroDivide, Invalid, Overflow };

class EFloatFault : public std::exception {
public:
    explicit EFloatFault(TFloatFaultKind kind) : kind_(kind) {}
    TFloatFaultKind Kind() const { return kind_; }
    const char* what() const noexcept override;

private:
    TFloatFaultKind kind_;
};

[[noreturn]] void RaiseFloatFault(TFloatFaultKind kind);
