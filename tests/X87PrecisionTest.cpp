// The x87 precision control, as Windows leaves it for a new thread, is raised to 64 bits.
#include "numeric/X87Precision.h"

#include <gtest/gtest.h>

namespace {

#if defined(__i386__) || defined(__x86_64__)
unsigned short ControlWord() {
    unsigned short control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    return control;
}

void SetControlWord(unsigned short control) {
    asm volatile("fldcw %0" : : "m"(control));
}

TEST(X87Precision, RaisedTo64BitsFromWhatWindowsGivesAThread) {
    const unsigned short original = ControlWord();
    SetControlWord(0x027F); // 53-bit precision, all exceptions masked
    volatile long double one = 1, tiny = 0x1p-60L;
    const long double at53 = one + tiny;
    EXPECT_EQ(at53, one) << "the control word did not take";
    EXPECT_TRUE(UseX87ExtendedPrecision());
    EXPECT_EQ(ControlWord() & 0x0300, 0x0300);
    SetControlWord(original);
}
#endif

} // namespace
