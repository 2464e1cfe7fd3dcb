// Challenges: the built-in levels met by their solutions and missed by a near miss, the feedback
// for the typical mistakes, and the challenge's text read back and refused.
#include "app/scene/Challenge.h"
#include "app/ChallengeProgressFile.h"
#include "app/scene/ChallengeFeedback.h"
#include "app/scene/ChallengeLevels.h"
#include "app/scene/ChallengeText.h"
#include "tests/OwnConfigFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Reads steps through the program's own parser. A text it refuses is recorded as a failure that
// quotes the text, but the test goes on with whatever steps were read.
std::vector<TStep> Steps(const std::string& text) {
    std::vector<TStep> steps;
    EXPECT_EQ(ReadSteps(text, steps).Why(), "") << text;
    return steps;
}

// Builds the attempt a user would make with the steps tool. The matrix is computed from the same
// steps, so the two cannot disagree.
TAttempt WithSteps(const std::string& text) {
    TAttempt attempt;
    attempt.tool = kToolSteps;
    attempt.steps = Steps(text);
    attempt.matrix = StepsMatrix(attempt.steps);
    return attempt;
}

// Levels are counted from 1, as in the feedback table and the progress file. n must lie between 1
// and the number of levels: 0 would wrap round to a huge index.
const TChallenge& Level(std::size_t n) {
    return ChallengeLevels()[n - 1].challenge;
}

TEST(ChallengeLevels, EachIsMetByItsSolutionInTheFewestStepsAndMissedByANearMiss) {
    const auto& levels = ChallengeLevels();
    // The feedback table below refers to levels up to 24 by number.
    ASSERT_GE(levels.size(), 24u);
    for (std::size_t n = 1; n <= levels.size(); ++n) {
        const TChallenge& c = Level(n);
        SCOPED_TRACE(std::to_string(n) + " " + c.title);
        EXPECT_FALSE(c.hint.empty());
        EXPECT_FALSE(c.task.empty());
        // The level's own solution goes through the same judgement as a user's attempt, so a
        // solution that stopped fitting its target would show up here.
        const TFeedback met = ChallengeFeedback(c, WithSteps(c.solution));
        EXPECT_TRUE(met.met) << met.words;
        // Judged all the same where steps are not among the tools, the words saying so.
        EXPECT_EQ(met.byTheRules, (c.tools & kToolSteps) != 0) << met.words;
        const std::string fewest = "Met in " + std::to_string(FewestSteps(c)) +
                                   (FewestSteps(c) == 1 ? " step" : " steps") + ", the fewest";
        // Compares the beginning alone, since further words may follow, such as those about tools
        // that the level does not offer.
        EXPECT_EQ(met.words.substr(0, fewest.size()), fewest);
        // Near misses: an exact 2^-10 off is off, as is 0.3 (inexact) past a quarter of the
        // tick step 1; 0.01 is within that quarter.
        for (const char* miss : {"; translate 0 0.0009765625", "; translate 0.3 0"})
            EXPECT_FALSE(ChallengeFeedback(c, WithSteps(c.solution + miss)).met) << miss;
        // The added translation makes the attempt longer than the fewest steps, and at some
        // levels, such as 10, its kind is not allowed. It still counts as met, which depends on
        // where the triangle lands.
        EXPECT_TRUE(ChallengeFeedback(c, WithSteps(c.solution + "; translate 0 0.01")).met);
    }
}

// Steps of the allowed kinds with the numbers a level's targets call for: whole and half
// translations up to 4, turns and mirror lines by 15 degrees, simple scalings and shears.
std::vector<TMatrix3> StepsOfKinds(unsigned kinds) {
    std::vector<std::string> texts;
    // Writes i halves as text, so 5 becomes "2.5". The callers pass the absolute value and put the
    // sign in front themselves, because -1 / 2 is 0 and would lose it.
    const auto half = [](int i) { return std::to_string(i / 2) + (i % 2 ? ".5" : ""); };
    if (kinds & kKindTranslate)
        for (int x = -8; x <= 8; ++x)
            for (int y = -8; y <= 8; ++y)
                texts.push_back("translate " + std::string(x < 0 ? "-" : "") + half(std::abs(x)) +
                                " " + (y < 0 ? "-" : "") + half(std::abs(y)));
    // Mirror lines stop short of 180 degrees because a line at 195 degrees is the one at 15 again,
    // while turns go on to 345.
    for (int a = 15; a < 360; a += 15) {
        if (kinds & kKindRotate) texts.push_back("rotate " + std::to_string(a));
        if ((kinds & kKindReflectLine) && a < 180) texts.push_back("reflect " + std::to_string(a));
    }
    if (kinds & kKindReflectAxes) texts.insert(texts.end(), {"reflect x", "reflect y"});
    for (const char* f : {"2", "3", "0.5", "-1", "-2"}) {
        // The empty second factor leaves the step with one number, the form that scales both
        // directions alike.
        if (kinds & kKindScale)
            for (const char* g : {"", " 1", " 2", " 3", " 0.5", " -1"})
                texts.push_back(std::string("scale ") + f + g);
        if (kinds & kKindShear)
            texts.insert(texts.end(), {std::string("shear x ") + f, std::string("shear y ") + f});
    }
    // The texts are turned into matrices by the program's own reader, so a misspelt one fails in
    // Steps instead of quietly narrowing the search.
    std::vector<TMatrix3> matrices;
    for (const std::string& t : texts)
        matrices.push_back(StepsMatrix(Steps(t)));
    return matrices;
}

// Points are rows multiplied from the left, with the translation in the third row, so Times(a, b)
// applies a first and b second. All nine entries are assigned, so r needs no starting value.
TMatrix3 Times(const TMatrix3& a, const TMatrix3& b) {
    TMatrix3 r;
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            r[j][k] = a[j][0] * b[0][k] + a[j][1] * b[1][k] + a[j][2] * b[2][k];
    return r;
}

// A brute-force check that FewestSteps is not too high: no step, then single steps, then pairs are
// tried against each level. The search knows just the numbers StepsOfKinds lists, so a level built
// on other numbers needs them added there for this check to mean anything.
TEST(ChallengeLevels, NoneIsMetInFewerStepsOfTheKindsItAllows) {
    const TMatrix3 identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (std::size_t n = 1; n <= ChallengeLevels().size(); ++n) {
        const TChallenge& c = Level(n);
        SCOPED_TRACE(std::to_string(n) + " " + c.title);
        const std::size_t fewest = FewestSteps(c);
        ASSERT_GE(fewest, 1u);
        ASSERT_LE(fewest, 3u); // searched up to two steps
        // No step at all must not be enough, so a level is never met as it opens.
        EXPECT_FALSE(ChallengeMet(c, identity));
        // With one step as the fewest, the identity above was the only shorter attempt.
        if (fewest == 1) continue;
        const std::vector<TMatrix3> one = StepsOfKinds(c.kinds);
        for (const TMatrix3& a : one) {
            EXPECT_FALSE(ChallengeMet(c, a));
            // Both orders of a pair are covered, since a and b each run through the whole list;
            // the order matters because matrix products do not commute. The inner check is an
            // ASSERT, so a level that fails stops the test at once instead of reporting thousands
            // of pairs.
            if (fewest == 3) {
                for (const TMatrix3& b : one)
                    ASSERT_FALSE(ChallengeMet(c, Times(a, b)));
            }
        }
    }
}

TEST(ChallengeFeedback, SaysWhatIsOffForEachKindOfMistake) {
    // The cases approach a target from both sides. At level 7, where "rotate 90" is right, 180 is
    // 90 degrees too far one way and 0 is 90 too far the other; at level 19, scales 4 and 1 are
    // twice and half the wanted size. A "translate 0 0" changes nothing: it stands for an attempt
    // that leaves the triangle where it was, or makes a right solution one step too long.
    struct Case {
        std::size_t level;
        const char* steps;
        const char* words;
    } cases[] = {
        {7, "rotate 90", "Met in 1 step, the fewest"},
        {13, "translate 0 0",
         "A1 is on target; B1 is at (3, 1), B\u2032 at (1, 3); C1 is at (1, 2), C\u2032 at (0, 1)"},
        {18, "reflect x; rotate 90; translate -1 1; translate 0 0",
         "Met in 4 steps (the fewest is 3)"},
        {1, "translate 1 0",
         "right shape and orientation, but 2 to the left: change the third row"},
        {13, "rotate 90", "right shape and orientation, but 2 to the left: change the third row"},
        {7, "rotate 180", "turned 90° too far anticlockwise"},
        {7, "rotate 0", "turned 90° too far clockwise"},
        {8, "rotate 0", "turned 180° too far"},
        {9, "rotate 0", "a mirror image of the target: one reflection too many or too few"},
        {19, "scale 4", "twice as large as the target"},
        {19, "scale 1", "half as large as the target"},
        {21, "shear x -1", "sheared the wrong way"},
        {21, "shear x 2", "sheared by the wrong amount"},
        {21, "translate 0 0", "not sheared, where the target is"},
        {20, "scale 1.5 1", "half as wide as the target"},
        // Judged all the same with a kind of step the level does not allow, and said so.
        {10, "rotate -90; translate 1 0",
         "right shape and orientation, but 1 to the right: change the third row. Not by the "
         "rules: step 2, \"translate 1 0\", is of a kind this challenge does not allow (it allows "
         "rotate, reflect-axes)"},
        {24, "rotate 90; scale 2; translate 1 0",
         "right shape and orientation, but 1 down: change the third row"},
    };
    for (const Case& k : cases) {
        const TFeedback f = ChallengeFeedback(Level(k.level), WithSteps(k.steps));
        // The words are compared whole, so any change to the wording of the feedback has to be
        // made in this table too.
        EXPECT_EQ(f.words, k.words) << k.level << " " << k.steps;
    }
}

// Checks both directions: the text of a challenge reads back as an equal challenge, and writing
// that one gives the same text again.
TEST(ChallengeText, ReadsBackToItself) {
    for (const TChallengeLevel& level : ChallengeLevels()) {
        const std::string text = ChallengeText(level.challenge);
        TChallenge read;
        ASSERT_EQ(ReadChallengeText(text, read).Why(), "") << text;
        EXPECT_EQ(read, level.challenge) << text;
        EXPECT_EQ(ChallengeText(read), text);
    }
    // A teacher's own, written loosely: the target from the solution, quotes and backslashes
    // kept, numbers as expressions.
    TChallenge c;
    // The raw string needs the delimiter x because the text itself holds a closing bracket
    // followed by a double quote, after sqrt(4, which would end a plain one.
    ASSERT_EQ(ReadChallengeText(R"x(  hint "say \"hi\" \\"   solution "rotate 30"
        title "Thirty" triangle "0 0, 2 0, 0 sqrt(4)" steps "rotate,translate" most "2")x",
                                c)
                  .Why(),
              "");
    EXPECT_EQ(c.hint, "say \"hi\" \\");
    EXPECT_EQ(c.B.x, 2);
    EXPECT_EQ(c.kinds, unsigned(kKindRotate | kKindTranslate));
    const std::string text = ChallengeText(c);
    // Writing brings loose input into one form: parts in a fixed order, corners parted by
    // semicolons, expressions as their values. "rotate,translate" comes out as "translate,
    // rotate". The target is the triangle turned by 30 degrees: 2,0 goes to 2 cos 30, 2 sin 30 =
    // 1.732..., 1 and 0,2 goes to -1, 1.732...
    EXPECT_EQ(text, R"(title "Thirty" hint "say \"hi\" \\" triangle "0 0; 2 0; 0 2" )"
                    R"(target "0 0; 1.7320508075688772 1; -1 1.7320508075688772" )"
                    R"(steps "translate, rotate" most "2" solution "rotate 30")");
    // The written text now carries a target and a solution, where the first had just the solution;
    // both must give the same challenge.
    TChallenge again;
    ASSERT_EQ(ReadChallengeText(text, again).Why(), "");
    EXPECT_EQ(again, c);
    // Inexact numbers: met within a quarter of the tick step, not by a fixed hair.
    EXPECT_TRUE(ChallengeMet(c, {{{0.866, 0.5, 0}, {-0.5, 0.866, 0}, {0, 0, 1}}}));
    // This is a true rotation, but by about 53 degrees: it takes 2,0 to 1.2,1.6 instead of
    // 1.732,1, while 0.866 above is off by less than 0.0001.
    EXPECT_FALSE(ChallengeMet(c, {{{0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}}}));
}

TEST(ChallengeText, RefusesBadTextInOneLine) {
    // The texts differ from an acceptable challenge in one way where possible, so the words name
    // that fault. Many give a solution simply to avoid the complaint about a target. Scaling by
    // 1e300 twice would need 1e600, beyond the largest double, about 1.8e308.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "challenge: the target is missing: give part \"target\" or a \"solution\""},
        {"target \"1 2; 3 4\"", "challenge: part \"target\": needs 6 numbers, got 4"},
        {"target \"1 2; 3 4; x 5\"", "challenge: part \"target\": \"x\" is not a number"},
        {"colour \"red\"", "challenge: there is no part \"colour\""},
        {"title \"a\" title \"b\"", "challenge: part \"title\" is given twice"},
        {"title \"open", "challenge: part \"title\" has no closing double quote"},
        {"title red", "challenge: part \"title\" needs a value in double quotes"},
        {"title \"a\nb\"", "challenge: part \"title\" holds a control character"},
        {"title \"a\\n\"", "challenge: part \"title\": a \\ stands only before \" or \\"},
        {"= \"1\"", "challenge: a part's name is missing at \"= \"1\"\""},
        {"triangle \"0 0; 1 1; 2 2\" solution \"rotate 90\"",
         "challenge: part \"triangle\": its corners lie on one line"},
        {"tools \"matrix, dragging\" solution \"rotate 90\"",
         "challenge: part \"tools\": \"dragging\" is no tool"},
        {"tools \"\" solution \"rotate 90\"", "challenge: part \"tools\": names no tool"},
        {"steps \"spin\" solution \"rotate 90\"",
         "challenge: part \"steps\": \"spin\" is no kind of step"},
        {"most \"0\" solution \"rotate 90\"",
         "challenge: part \"most\": \"0\" is no count of steps from 1 to 100"},
        {"solution \"rotate ninety\"",
         "challenge: part \"solution\": step 1, \"rotate ninety\": \"ninety\" is not a number"},
        {"steps \"translate\" solution \"rotate 90\"",
         "challenge: part \"solution\": step 1 is of a kind the challenge does not allow"},
        {"most \"1\" solution \"rotate 90; rotate 90\"",
         "challenge: part \"solution\": it has more steps than the challenge allows"},
        {"target \"0 0; 1 1; 2 2\" solution \"rotate 90\"",
         "challenge: part \"solution\": it does not meet the target"},
        {"solution \"scale 1e300; scale 1e300\"",
         "challenge: part \"solution\": its product is beyond the doubles"},
        {"target \"1e308 0; 0 0; 0 1\"", "challenge: part \"target\": it lies too far out"},
    };
    for (const auto& k : cases) {
        TChallenge c;
        const TRefusal refused = ReadChallengeText(k.text, c);
        EXPECT_EQ(refused.Why(), k.why) << k.text;
        // The words have just been compared with the table, so this also keeps the table's own
        // expected words to one line.
        EXPECT_EQ(refused.Why().find('\n'), std::string::npos);
    }
    TChallenge c;
    // Blank text of a normal length would be refused for its missing target, so the answer shows
    // that the length is judged before the content.
    EXPECT_EQ(ReadChallengeText(std::string(5000, ' '), c).Why(),
              "challenge: longer than 4000 characters");
}

#ifndef __EMSCRIPTEN__
// The solved levels kept in a configuration folder of the test's own (the page keeps them in its
// storage).
class ChallengeProgressFile : public ::testing::Test {
protected:
    // Must stay declared before dir, which refers into it.
    TOwnConfigFolder config;
    const std::filesystem::path& dir = config.dir;
    // Puts the text in place of whatever the progress file held. The stream is a temporary, so it
    // is flushed and closed at the end of the statement, before a test reads the file.
    void Write(const std::string& text) {
        std::filesystem::create_directories(config.ProgressFile().parent_path());
        std::ofstream(config.ProgressFile()) << text;
    }
};

TEST_F(ChallengeProgressFile, KeepsSolvedLevelsFromOneStartToTheNext) {
    EXPECT_EQ(ProgressFile(), config.ProgressFile());
    EXPECT_EQ(ProgressFilePath(), config.Text(config.ProgressFile()));
    std::string note;
    TChallengeProgress progress = LoadProgress(note);
    // A file that does not exist is the normal state before the first solved level: nothing
    // solved, and no note to show.
    EXPECT_TRUE(progress.solved.empty());
    EXPECT_EQ(note, "");
    // Nothing is written before a level is solved.
    EXPECT_FALSE(std::filesystem::exists(dir / "linear-transform"));
    // KeepSolved answers with an empty string when it worked and with words when it did not. The
    // higher level comes first so that the sorted order in the file can be checked below.
    EXPECT_EQ(KeepSolved(progress, 18), "");
    EXPECT_EQ(KeepSolved(progress, 2), "");
    EXPECT_EQ(KeepSolved(progress, 18), ""); // already kept: nothing written
    const TChallengeProgress again = LoadProgress(note);
    EXPECT_EQ(again.solved, (std::set<std::size_t>{2, 18}));
    EXPECT_EQ(note, "");
    {
        std::ifstream in(ProgressFile());
        std::string line;
        std::getline(in, line);
        // The exact line matters: files written by one run must be readable by the next, and
        // LoadProgress refuses a different beginning.
        EXPECT_EQ(line, "linear-transform challenges solved: 2 18");
    } // closed: Windows replaces no file held open
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "linear-transform"),
                            std::filesystem::directory_iterator()),
              1);
    // Another run of the program, started before this one kept 18, solves 5: both stay.
    TChallengeProgress other;
    // other starts empty and knows nothing of 2 and 18, so they survive only if KeepSolved joins
    // the file's levels to its own before writing.
    EXPECT_EQ(KeepSolved(other, 5), "");
    EXPECT_EQ(LoadProgress(note).solved, (std::set<std::size_t>{2, 5, 18}));
}

TEST_F(ChallengeProgressFile, IgnoresADamagedOrUnreadableFileWithAWord) {
    const std::string path = config.Text(config.ProgressFile());
    // A line ended as an editor on Windows ends it reads as it is.
    Write("linear-transform challenges solved: 3 4\r\n");
    std::string read;
    EXPECT_EQ(LoadProgress(read).solved, (std::set<std::size_t>{3, 4}));
    EXPECT_EQ(read, "");
    // Each text breaks one rule of the line: its beginning, numbers alone, levels that exist, and
    // a single space between numbers. Levels start at 1, so 0 is refused like 99.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"solved: 1 2", "it does not begin as it should"},
        {"linear-transform challenges solved: 1 x", "it holds something other than level numbers"},
        {"linear-transform challenges solved: 1 99", "it names a level there is not"},
        {"linear-transform challenges solved: 1 0", "it names a level there is not"},
        {"linear-transform challenges solved:  3", "it holds something other than level numbers"},
    };
    for (const auto& k : cases) {
        Write(k.text);
        std::string note;
        // One bad entry discards the whole line: "1 x" does not leave level 1 solved.
        EXPECT_TRUE(LoadProgress(note).solved.empty()) << k.text;
        EXPECT_EQ(note, "The solved challenges in " + path + " are damaged (" + k.why +
                            ") and are left aside.");
    }
    // The next level solved writes the file afresh, the damaged one kept beside it.
    std::string note;
    TChallengeProgress fresh = LoadProgress(note);
    EXPECT_EQ(KeepSolved(fresh, 7), "");
    // The 3 in the damaged line is not carried over; the new file holds 7 alone.
    EXPECT_EQ(LoadProgress(note).solved, std::set<std::size_t>{7});
    // note was filled by the load of the damaged file, so an empty one here also shows that
    // LoadProgress clears what it is given.
    EXPECT_EQ(note, "");
    std::filesystem::path aside = config.ProgressFile();
    aside.replace_extension(".damaged");
    std::ifstream damaged(aside);
    std::string line;
    std::getline(damaged, line);
    // The last case is what the loop left in the file. Taking it from the end of the table keeps
    // this right when cases are added.
    EXPECT_EQ(line, std::string(std::end(cases)[-1].text));
    // A folder where the file should be: read as nothing, and not kept over.
    std::filesystem::remove(config.ProgressFile());
    // A folder at the file's own path makes both reading and replacing fail without relying on
    // permissions, which would not stop a test run as root.
    std::filesystem::create_directories(config.ProgressFile());
    TChallengeProgress progress = LoadProgress(note);
    EXPECT_TRUE(progress.solved.empty());
    EXPECT_EQ(note, "The solved challenges in " + path + " could not be read and are left aside.");
    // Here the failure has to come back as words, and the folder must still be there afterwards.
    EXPECT_NE(KeepSolved(progress, 1), "");
    EXPECT_TRUE(std::filesystem::is_directory(config.ProgressFile()));
}

#endif

} // namespace
