#include "numeric/X87Precision.h"

bool UseX87ExtendedPrecision() {
#if defined(__i386__) || defined(__x86_64__)
    unsigned short control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    control = static_cast<unsigned short>(control | 0x0300); // precision control: 64 bits
    asm volatile("fldcw %0" : : "m"(control));
    // 1 + 2^-60 is 1 at 53 bits, and just above 1 at 64.
    volatile long double one = 1;
    volatile long double tiny = 0x1p-60L;
    const long double sum = one + tiny;
    return sum - one == tiny;
#else
    return true;
#endif
}
