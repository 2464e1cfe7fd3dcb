// Numbers as a teacher writes them, wherever a number goes: each rounded once to the double
// nearest its exact value, the plain ones read as they always were.
#include "app/scene/NumberExpression.h"
#include "app/scene/NumberText.h"
#include "app/text/SceneFields.h"
#include "app/text/SceneOptions.h"
#include "numeric/BigFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace {

// Compares the bytes because == calls 0.0 and -0.0 equal: with it the "-0" row below would pass
// even if the sign were lost.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Builds the refusal expected for a text that is made at run time. The reason must bring its own
// leading space, as nothing is put between the closing quote and it.
std::string Quoted(const std::string& text, const char* why) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    quoted += why;
    return quoted;
}

struct ReadCase {
    const char* text;
    double value;
};

// The whole expression is worked out before the one rounding to a double. 0.1*3 must give 0.3,
// where doubles give 0.30000000000000004, and 1e-400/1e-400 must give 1 though neither side fits a
// double. Angles are in degrees. Powers group from the right, 2^3^2 = 2^9 = 512, and bind tighter
// than a sign in front, so -2^2 is -4.
TEST(NumberExpression, ReadsToTheDoubleNearestTheExactValue) {
    const ReadCase cases[] = {
        {"1/2", 0.5},
        {"sqrt(3)/2", 0.8660254037844386},
        {"√3/2", 0.8660254037844386},
        {"cos(30)", big::CosDegrees(30)},
        {"cos 30°", big::CosDegrees(30)},
        {"cos30°", big::CosDegrees(30)},
        {"COS(30°)", big::CosDegrees(30)},
        {"sin(45)", big::SinDegrees(45)},
        {"sin 30", 0.5},
        {"cos(60)", 0.5},
        {"cos(90)", 0},
        {"tan(45)", 1},
        {"cos(0.1)", big::CosDegrees(0.1)}, // 0.1 degrees exactly, not the double's
        {"sin(-30)", -0.5},
        {"√2", 1.4142135623730951},
        {"√(2)", 1.4142135623730951},
        {"sqrt 2", 1.4142135623730951},
        {"sqrt(0.25)", 0.5},
        {"2^-3", 0.125},
        {"(1/2)^2", 0.25},
        {"2^3^2", 512},
        {"-2^2", -4},
        {"(-2)^3", -8},
        {"0^0", 1},
        {"(1/3)^-2", 9},
        {"-(1/3)", -1.0 / 3},
        {"1/3", 1.0 / 3},
        {"0.1*3", 0.3},
        {"0.1 × 3", 0.3},
        {"0.1·3", 0.3},
        {"2⋅3", 6},
        {"0.3÷3", 0.1},
        {"0.1+0.2", 0.3},
        {"1e300+1e-300-1e300", 1e-300},
        {"1e-400/1e-400", 1},
        {"1e400*1e-400", 1},
        {"pi", std::numbers::pi},
        {"π", std::numbers::pi},
        {"2*pi", 2 * std::numbers::pi},
        {"pi/2", std::numbers::pi / 2},
        {"-−1", 1},
        {"--3", 3},
        {"( 1 + 2 ) * 3", 9},
        {"2e-1*5", 1},
        {".5+.5", 1},
        // Plain numbers read as ever.
        {"-2", -2},
        {"+3", 3},
        {"1e308", 1e308},
        {"0.1", 0.1},
        {"-0", -0.0},
        {"4.9e-324", 4.9e-324},
    };
    for (const ReadCase& c : cases) {
        // No row expects 7, so a reader that accepts the text but leaves out alone is caught.
        double out = 7;
        const TRefusal refused = ReadSceneNumber(c.text, out);
        EXPECT_FALSE(refused) << c.text << ": " << refused.Why();
        EXPECT_TRUE(SameBits(out, c.value)) << c.text << " read " << out << ", not " << c.value;
    }
}

// Which reason wins is part of the check. "1/0 x" is no number rather than a division by zero, so
// the form of the text is judged before its value. 2^2^2^2^2 ends in the exponent 2^16 = 65536,
// above the limit of 10000, and is refused for the power and not for the size of the result.
TEST(NumberExpression, RefusesWithOneLineNamingTheText) {
    const std::string deep(60, '(');
    // Signs count as levels just as brackets do, so 60 of either passes the limit of 50.
    const std::string signs = std::string(60, '-') + "1";
    // The limit of 200 characters does not apply to a plain number: these 10000 digits are refused
    // for their size instead.
    const std::string longer(10000, '1');
    // 302 characters, over the limit. The message quotes only the first 40, here the 1 and 39 plus
    // signs, followed by an ellipsis.
    const std::string longSum = "1" + std::string(300, '+') + "1";
    const struct {
        std::string text;
        std::string why;
    } cases[] = {
        {"1/", "\"1/\" is not a number"},
        {"abc", "\"abc\" is not a number"},
        {"0x10", "\"0x10\" is not a number"},
        {"1 2", "\"1 2\" is not a number"},
        {"2.5.1", "\"2.5.1\" is not a number"},
        {"(1", "\"(1\" is not a number"},
        {"1)", "\"1)\" is not a number"},
        {"sqrt", "\"sqrt\" is not a number"},
        {"pie", "\"pie\" is not a number"},
        {"2pi", "\"2pi\" is not a number"},
        {"30°", "\"30°\" is not a number"}, // degrees belong to an angle
        {"1/0 x", "\"1/0 x\" is not a number"},
        {"1/0", "\"1/0\" divides by zero"},
        {"1/(1-1)", "\"1/(1-1)\" divides by zero"},
        {"0^-1", "\"0^-1\" divides by zero"},
        {"sqrt(-1)", "\"sqrt(-1)\" is the root of a negative number"},
        {"√-2", "\"√-2\" is the root of a negative number"},
        {"tan(90)", "\"tan(90)\" is not a finite number"},
        {"tan(-270)", "\"tan(-270)\" is not a finite number"},
        {"2^0.5", "\"2^0.5\" raises to a power that is not a whole number"},
        {"2^sqrt(2)", "\"2^sqrt(2)\" raises to a power that is not a whole number"},
        {"2^10001", "\"2^10001\" raises to a power beyond 10000 in size"},
        {"2^2^2^2^2", "\"2^2^2^2^2\" raises to a power beyond 10000 in size"},
        {"10^400", "\"10^400\" is not a finite number"},
        {"(10^10000)^10000", "\"(10^10000)^10000\" is not a finite number"},
        {"1e99999999*2", "\"1e99999999*2\" is not a finite number"},
        {"cos(2^5000*pi)", "\"cos(2^5000*pi)\" is not a finite number"},
        {"10^-400", "\"10^-400\" is too close to 0 to be held (write 0)"},
        {"1e-200*1e-200", "\"1e-200*1e-200\" is too close to 0 to be held (write 0)"},
        {deep, Quoted(deep, " is nested too deeply (at most 50 levels)")},
        {signs, Quoted(signs, " is nested too deeply (at most 50 levels)")},
        {longSum, Quoted("1" + std::string(39, '+') + "…",
                         " is too long for a number (at most 200 characters)")},
        // Plain numbers refused as ever.
        {longer, Quoted(std::string(40, '1') + "…", " is not a finite number")},
        {"1e400", "\"1e400\" is not a finite number"},
        {"1e-999", "\"1e-999\" is too close to 0 to be held (write 0)"},
        {"nan", "\"nan\" is not a finite number"},
        {"", "\"\" is not a number"},
    };
    for (const auto& c : cases) {
        double out = 7;
        // Only the first 80 characters label a failure, since one of the texts is 10000 long.
        EXPECT_EQ(ReadSceneNumber(c.text, out).Why(), c.why) << c.text.substr(0, 80);
    }
}

// The same expressions must work in the text fields and in the --matrix argument. The fields run
// row by row, three to a row, so kMatrixField + 3 is matrix[1][0] and + 4 is matrix[1][1].
TEST(NumberExpression, FieldsAndTheCommandLineTakeThem) {
    TSceneFields fields = FieldsOf(DesignScene());
    fields.text[kMatrixField + 0] = "cos 30°";
    fields.text[kMatrixField + 1] = " sin(30) ";
    fields.text[kMatrixField + 3] = "-sin 30°";
    fields.text[kMatrixField + 4] = "√3/2";
    // A copy with one bad entry, so that fields itself stays valid for the second reading. The
    // refusal must name the row and column before the reason.
    TSceneFields zero = fields;
    zero.text[kMatrixField + 2] = "1/0";
    TScene scene = DesignScene();
    EXPECT_EQ(ReadSceneFields(zero, scene).Why(), "row x, column w': \"1/0\" divides by zero");
    ASSERT_FALSE(ReadSceneFields(fields, scene));
    EXPECT_TRUE(SameBits(scene.matrix[0][0], big::CosDegrees(30)));
    EXPECT_EQ(scene.matrix[0][1], 0.5);
    EXPECT_EQ(scene.matrix[1][0], -0.5);
    // The root form and the cosine round to the same double, so two ways of writing one value give
    // identical entries.
    EXPECT_TRUE(SameBits(scene.matrix[1][1], big::CosDegrees(30)));

    TScene options;
    // Spaces part the entries and semicolons the rows, so the expressions here have no spaces
    // inside them.
    ASSERT_FALSE(ReadSceneArguments(
        {"--matrix", "cos(30) sin(30) 0; -sin(30) cos(30) 0; 1/2 2^-3 1"}, options));
    EXPECT_TRUE(SameBits(options.matrix[0][0], big::CosDegrees(30)));
    EXPECT_EQ(options.matrix[1][0], -0.5);
    EXPECT_EQ(options.matrix[2][0], 0.5);
    EXPECT_EQ(options.matrix[2][1], 0.125);
}

} // namespace
