// The page's address read as browsers decode it, each setting as the desktop program's option.
#include "app/text/PageAddress.h"

#include <gtest/gtest.h>

namespace {

// One address and what reading it should give. A refused row is judged by its message alone, so
// the 0 and false after that text are fillers.
struct AddressCase {
    const char* query;
    const char* error; // empty: accepted
    // It is -2 where the address gives no matrix. In the other accepted rows it shows the
    // decoding: a bare + is a space but %2B is a plus sign, so 1e%2B2 is read as 1e+2, which is
    // 100, and %31 is the digit 1.
    double m00;        // the matrix's first number when accepted
    bool fit, explore;
    // Defaulted so that rows may leave it out; the challenges&explore row is the one that sets it.
    bool challenges = false;
};

TEST(PageAddress, SettingsAreDecodedAndReadAsOptions) {
    const AddressCase cases[] = {
        {"", "", -2, false, false},
        {"?", "", -2, false, false},
        {"?matrix=0,1,0,-1,0,0,0,0,1", "", 0, false, false},
        {"?matrix=0.5+1+0;+-1+0+0;+0+0+1&fit", "", 0.5, true, false},
        {"?matrix=1e%2B2+0+0+0+1+0+0+0+1", "", 100, false, false},
        {"?matrix=%31+0+0+0+1+0+0+0+1&&explore", "", 1, false, true},
        {"?fit=&explore=", "", -2, true, true},
        {"?matrix=1%2", "--matrix \"1%2\": \"1%2\" is not a number", 0, false, false},
        {"?matrix=1,2", "--matrix \"1,2\": needs 9 numbers, got 2", 0, false, false},
        {"?colour=red", "unknown setting --colour=red", 0, false, false},
        {"?explore=yes", "unknown setting --explore=yes", 0, false, false},
        {"?challenges&explore", "", -2, false, true, true},
        {"?challenges=3", "unknown setting --challenges=3", 0, false, false},
        {"?show=labels,grid&fit", "", -2, true, false},
        {"?show=sparkles",
         "--show \"sparkles\": \"sparkles\" is not an overlay; the overlays are labels, grid, "
         "basis, area, eigen, steps, or all",
         0, false, false},
        {"?fit&window=0+1+0+1", "--window and --fit cannot be given together", 0, false, false},
        {"?lang=de&fit", "", -2, true, false},
        {"?lang=nl", "lang: unknown language \"nl\"; the languages are en, de, fr, es, pt_BR, it",
         0, false, false},
        {"?lang=", "lang: unknown language \"\"; the languages are en, de, fr, es, pt_BR, it", 0,
         false, false},
    };
    for (const AddressCase& c : cases) {
        const TPageStart start = ReadPageAddress(c.query);
        // Accepted rows are held to this too: their reason must be empty, besides the settings
        // being right.
        EXPECT_EQ(start.refusal.Why(), c.error) << c.query;
        if (*c.error) continue;
        // Compared exactly, not nearly: values such as 0.5 and 100 have no rounding in a double.
        EXPECT_EQ(start.scene.matrix[0][0], c.m00) << c.query;
        EXPECT_EQ(start.scene.fit, c.fit) << c.query;
        EXPECT_EQ(start.explore, c.explore) << c.query;
        EXPECT_EQ(start.challenges, c.challenges) << c.query;
    }
}

} // namespace
