// Numbers kept as they were typed: the fields, the command line, the page's address, the steps,
// the undo history and the picture's description give "sqrt(3)/2" back, and each text kept reads
// back to the very double it stands for.
#include "app/ScenePicture.h"
#include "app/scene/CurrentScene.h"
#include "app/scene/DoubleText.h"
#include "app/scene/NumberText.h"
#include "app/scene/Steps.h"
#include "app/text/PageAddress.h"
#include "app/text/PictureDescription.h"
#include "app/text/SceneFields.h"
#include "app/text/SceneOptions.h"
#include "plot/Graph2d_2005.h"
#include "tests/HeadlessProgram.h"
#include "tests/ShellWords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Compares the bytes, since == takes 0.0 and -0.0 for equal and the "-0" case must keep its sign.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compares the numbers alone; the texts typed for them are checked by the callers.
void ExpectSameNumbers(const TScene& a, const TScene& b, const std::string& where) {
    for (int i = 0; i < kSceneNumberCount; ++i)
        EXPECT_TRUE(SameBits(SceneNumber(a, i), SceneNumber(b, i))) << where << " number " << i;
}

// The two differ where the typed text has spaces: a space parts one number from the next in an
// option, so "1 / 3" must be written as "1/3" to remain one number.
struct TKeptCase {
    const char* typed; // in a field
    const char* word;  // on the command line and in the address, decoded
};

// Each typed into the first matrix field, then written as the command line and the address.
const TKeptCase kKept[] = {
    {"sqrt(3)/2", "sqrt(3)/2"}, {"1/2", "1/2"},   {"cos 30°", "cos30°"},  {"-√3", "-√3"},
    {"2^-3", "2^-3"},           {"1 / 3", "1/3"}, {"pi/4", "pi/4"},       {"0.50", "0.50"},
    {"1e+20", "1e+20"},         {"-0", "-0"},     {"0.1+0.2", "0.1+0.2"},
};

TEST(TypedNumbers, FieldsCommandLineAndAddressKeepTheTextAndReadItBackToTheSameDouble) {
    for (const TKeptCase& c : kKept) {
        // The other fields hold the design's numbers, so only the first matrix entry varies from
        // case to case.
        TSceneFields fields = FieldsOf(DesignScene());
        fields.text[kMatrixField] = c.typed;
        TScene scene = DesignScene();
        // The readers return a refusal that tests true when the input was refused, so ASSERT_FALSE
        // means the text was read.
        ASSERT_FALSE(ReadSceneFields(fields, scene)) << c.typed;
        double value = 0;
        // Reads the text by itself, to have a value to hold the scene's against.
        ASSERT_FALSE(ReadSceneNumber(c.typed, value));
        EXPECT_TRUE(SameBits(scene.matrix[0][0], value)) << c.typed;
        EXPECT_EQ(FieldsOf(scene).text[kMatrixField], c.typed);

        const std::string line = SceneCommandLine(scene);
        // The entries that follow are part of the search, so the word has to end exactly where the
        // first number does.
        EXPECT_NE(line.find("--matrix \"" + std::string(c.word) + " -1 0;"), std::string::npos)
            << line;
        std::vector<std::string> words = ShellWords(line, '"');
        // The line begins with the program's name, which is not one of the arguments to read.
        words.erase(words.begin());
        TScene fromLine;
        ASSERT_FALSE(ReadSceneArguments(words, fromLine)) << line;
        ExpectSameNumbers(fromLine, scene, line);
        // The word, not the typed text: the spaces were lost on the way through the command line.
        EXPECT_EQ(FieldsOf(fromLine).text[kMatrixField], c.word);
        // Writing what was read gives the same line again, so a second trip changes nothing more.
        EXPECT_EQ(SceneCommandLine(fromLine), line);

        const std::string query = SceneAddressQuery(scene);
        const TPageStart start = ReadPageAddress(query);
        ASSERT_FALSE(start.refusal) << query;
        ExpectSameNumbers(start.scene, scene, query);
        EXPECT_EQ(SceneAddressQuery(start.scene), query);
        EXPECT_EQ(FieldsOf(start.scene).text[kMatrixField], c.word) << query;
    }
}

TEST(TypedNumbers, ATextIsKeptExactlyWhereItIsNotTheNumbersShortest) {
    for (const char* text : {"0",     "-0",
                             "7",     "-2.5",
                             "10",    "9999",
                             "0.25",  "0.01",
                             "0.001", "10000",
                             "1e+05", "100000",
                             "1.50",  "05",
                             ".5",    "5.",
                             "-.5",   "0.1",
                             "123.4", "1e3",
                             "+1",    "0.30000000000000004",
                             "1/2",   "2.0"}) {
        double value = 0;
        ASSERT_FALSE(ReadSceneNumber(text, value)) << text;
        // A text equal to the number's shortest digits need not be kept: "0.25" leaves an empty
        // text, while "1.50" is kept because its number would be written as 1.5. "1e+05" and
        // "100000" read to the same number, so at most one of them can be the shortest.
        const bool shortest = text == ShortestText(value);
        EXPECT_EQ(TypedNumber(value, text).text, shortest ? "" : text) << text;
    }
}

TEST(TypedNumbers, TheAddressEscapesWhatAnAddressCannotHold) {
    TSceneFields fields = FieldsOf(DesignScene());
    fields.text[kMatrixField] = "√3^2";
    fields.text[kTriangleField] = "1 + 1";
    TScene scene = DesignScene();
    ASSERT_FALSE(ReadSceneFields(fields, scene));
    const std::string query = SceneAddressQuery(scene);
    // A plain + stands for a space here, so the typed plus of "1 + 1" has to become %2B, its own
    // spaces dropped. The root sign is three bytes in UTF-8 and takes three escapes, %E2%88%9A.
    EXPECT_EQ(query, "?matrix=%E2%88%9A3%5E2+-1+0;+1+2+0;+5+6+1&triangle=1%2B1+0;+4+1;+1+4"
                     "&window=-2+9+-1+13");
    // The cast matters where char is signed: a byte above 0x7f would be negative there.
    for (const char c : query)
        EXPECT_TRUE(static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x80);
}

TEST(TypedNumbers, AHalfTypedFieldChangesNothingAndAStaleTextGivesWayToTheNumber) {
    TSceneFields fields = FieldsOf(DesignScene());
    fields.text[kMatrixField] = "1/";
    TScene scene = DesignScene();
    const TScene before = scene;
    EXPECT_EQ(ReadSceneFields(fields, scene).Why(), "row x, column x': \"1/\" is not a number");
    // A refused field leaves the whole scene as it was, texts included.
    EXPECT_EQ(scene, before);

    fields.text[kMatrixField] = "1/3";
    ASSERT_FALSE(ReadSceneFields(fields, scene));
    // The number changed by other means (a grab, a step): its own digits stand for it again.
    scene.matrix[0][0] = 0.25;
    // A text counts only while it stands for the number beside it; 1/3 is not 0.25, so the field
    // shows the digits.
    EXPECT_EQ(FieldsOf(scene).text[kMatrixField], "0.25");
    TScene plain = scene;
    // FieldsOf merely passes over the old "1/3"; this removes it, so the scene equals one where
    // 0.25 was typed and no text was kept.
    ForgetStaleTexts(plain);
    TScene typedPlainly = DesignScene();
    fields.text[kMatrixField] = "0.25";
    ASSERT_FALSE(ReadSceneFields(fields, typedPlainly));
    EXPECT_EQ(plain, typedPlainly);
}

TEST(TypedNumbers, TheOptionsKeepTheTriangleAndTheWindowAsTyped) {
    TScene scene;
    ASSERT_FALSE(ReadSceneArguments(
        {"--triangle", "0 0; 1/3 1; 1 sqrt(2)", "--window", "-pi pi -2*pi 2*pi"}, scene));
    EXPECT_EQ(SceneCommandLine(scene),
              "linear-transform --matrix \"-2 -1 0; 1 2 0; 5 6 1\" --triangle \"0 0; 1/3 1; 1 "
              "sqrt(2)\" --window \"-pi pi -2*pi 2*pi\"");
    const TSceneFields fields = FieldsOf(scene);
    // The fields run corner by corner, x before y, so +2 is the second corner's x.
    EXPECT_EQ(fields.text[kTriangleField + 2], "1/3");
    EXPECT_EQ(fields.text[kWindowField + 3], "2*pi");
    // The steps replace the matrix, and with it the texts typed for it.
    ASSERT_FALSE(
        ReadSceneArguments({"--matrix", "1/2 0 0; 0 1 0; 0 0 1", "--steps", "rotate 90"}, scene)
            .Why()
            .empty());
    TSceneOptions options;
    std::string matrix = "--matrix=1/2 0 0 0 1 0 0 0 1", steps = "--steps=rotate 45/2";
    char* argv[] = {matrix.data(), steps.data()};
    // Take moves i on past what it took: the test never changes i, yet the second call reads the
    // steps.
    int i = 0;
    ASSERT_EQ(options.Take(2, argv, i), TOptionTaken::Yes);
    ASSERT_EQ(options.Take(2, argv, i), TOptionTaken::Yes);
    // 45/2 is 22.5 degrees, and this entry is its sine. The matrix option had put 0 here, and as
    // the new number was not typed it shows its own digits.
    EXPECT_EQ(FieldsOf(options.scene).text[kMatrixField + 1], "0.3826834323650898");
    EXPECT_EQ(options.scene.steps, "rotate 45/2");
}

TEST(TypedNumbers, StepsKeepTheirNumbersAsTyped) {
    std::vector<TStep> steps;
    ASSERT_FALSE(ReadSteps("rotate 45/2 about 1/3 0; scale sqrt(2) 2; translate 0.50 1", steps));
    EXPECT_EQ(StepsText(steps), "rotate 45/2 about 1/3 0; scale sqrt(2) 2; translate 0.50 1");
    std::vector<TStep> back;
    ASSERT_FALSE(ReadSteps(StepsText(steps), back));
    EXPECT_EQ(back, steps);
    // A number changed by other means is written as its own digits.
    steps[0].numbers[0] = 30;
    EXPECT_EQ(StepsText(steps), "rotate 30 about 1/3 0; scale sqrt(2) 2; translate 0.50 1");
    // Plain steps compare as they always have.
    ASSERT_FALSE(ReadSteps("translate 1 2", steps));
    // A step built from numbers alone has no texts, and neither has the one read, since "1" and
    // "2" are already the shortest.
    EXPECT_EQ(steps[0], (TStep{TStep::Kind::Translate, {1, 2}}));
}

TEST(TypedNumbers, UndoAndRedoBringTheTextsBack) {
    TCurrentScene current;
    TSceneFields fields = FieldsOf(current);
    fields.text[kMatrixField] = "sqrt(3)/2";
    TScene next = current;
    ASSERT_FALSE(ReadSceneFields(fields, next));
    current.Change(next);
    // The same number typed otherwise is a change of its own.
    fields.text[kMatrixField] = "cos(30)";
    TScene again = current;
    ASSERT_FALSE(ReadSceneFields(fields, again));
    // Both texts must give the very same double, so that the second undo step counted below can
    // come from the text alone.
    EXPECT_TRUE(SameBits(again.matrix[0][0], next.matrix[0][0]));
    current.Change(again);
    EXPECT_EQ(current.History().UndoSteps(), 2u);
    // A stale text is dropped on the way in: the same numbers typed the same are no change.
    TScene stale = current;
    // The text is recorded for 42 while the triangle's own number is left alone, so the two
    // disagree.
    stale.typed[kTriangleField] = {42, "6*7"};
    current.Change(stale);
    EXPECT_EQ(current.History().UndoSteps(), 2u);

    current.Undo();
    EXPECT_EQ(FieldsOf(current).text[kMatrixField], "sqrt(3)/2");
    // Two undos reach the scene the program started with, whose first entry is -2.
    current.Undo();
    EXPECT_EQ(FieldsOf(current).text[kMatrixField], "-2");
    current.Redo();
    current.Redo();
    EXPECT_EQ(FieldsOf(current).text[kMatrixField], "cos(30)");
}

TEST(TypedNumbers, TheDescriptionReadsTheTypedEntriesOut) {
    HeadlessProgram program;
    TScene scene = DesignScene();
    TSceneFields fields = FieldsOf(scene);
    // The matrix fields run row by row, so +3 begins the second row and +6 the third. The entries
    // left out keep the design's 0, 0, 6 and 1.
    fields.text[kMatrixField + 0] = "sqrt(3)/2";
    fields.text[kMatrixField + 1] = "1/2";
    fields.text[kMatrixField + 3] = "-1/2";
    fields.text[kMatrixField + 4] = "sqrt(3)/2";
    fields.text[kMatrixField + 6] = "pi";
    ASSERT_FALSE(ReadSceneFields(fields, scene));
    // Scene is shared by the whole program, so it is put back at the end. The ASSERT_ comes before
    // this line, and the checks after it do not stop the test.
    Scene = scene;
    PressDraw(scene);
    const std::string text = DescribePicture(*Draw2D);
    // An entry whose decimal is exact is read out with "that is", as 1/2 with 0.5; one that had to
    // be rounded gets "about", as √3/2 with 0.866025. The typed sqrt and pi are written as their
    // signs.
    EXPECT_NE(text.find("The matrix with rows (\u221a3/2, about 0.866025, 1/2, that is 0.5, 0), "
                        "(-1/2, that is -0.5, \u221a3/2, about 0.866025, 0), (\u03c0, about "
                        "3.14159, 6, 1)"),
              std::string::npos)
        << text;
    Scene = DesignScene();
}

TEST(TypedNumbers, EveryReaderRefusesHugeTextsInOneShortLine) {
    const std::string deep = std::string(10000, '(') + "1" + std::string(10000, ')');
    const std::string longer(100000, '7');
    // Three ways to be too much: brackets nested 10000 deep but balanced, a plain number far
    // beyond the range of a double, and brackets that are never closed.
    for (const std::string& text : {deep, longer, std::string(100000, '(')}) {
        std::vector<std::string> why;
        TSceneFields fields = FieldsOf(DesignScene());
        fields.text[kMatrixField] = text;
        TScene scene = DesignScene();
        why.push_back(ReadSceneFields(fields, scene).Why());
        why.push_back(ReadSceneArguments({"--matrix", text + " 0 0 0 1 0 0 0 1"}, scene).Why());
        why.push_back(ReadSceneArguments({"--window", "0 " + text + " 0 1"}, scene).Why());
        why.push_back(ReadPageAddress("?triangle=" + text + "+0+1+0+0+1").refusal.Why());
        std::vector<TStep> steps;
        why.push_back(ReadSteps("rotate " + text, steps).Why());
        for (const std::string& w : why) {
            EXPECT_FALSE(w.empty());
            EXPECT_EQ(w.find('\n'), std::string::npos);
            // The limit rules out a refusal that quotes the whole text back. The failure message
            // is cut as well, or it would print all of it.
            EXPECT_LT(w.size(), 200u) << w.substr(0, 150);
        }
        // The field and option readers above were all handed this scene, and none may have changed
        // it.
        EXPECT_EQ(scene, DesignScene());
    }
}

} // namespace
