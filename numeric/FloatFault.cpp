/*
 * Gives each fault kind its message and throws it as an EFloatFault.
 */
#include "numeric/FloatFault.h"

const char* EFloatFault::what() const noexcept {
    switch (kind_) {
    case TFloatFaultKind::ZeroDivide:
        return "Floating point division by zero";
    case TFloatFaultKind::Overflow:
        return "Floating point overflow";
    case TFloatFaultKind::Invalid:
        // Leaves the switch for the last return, which ends every path.
        break;
    }
    return "Invalid floating point operation";
}

void RaiseFloatFault(TFloatFaultKind kind) {
    throw EFloatFault(kind);
}
