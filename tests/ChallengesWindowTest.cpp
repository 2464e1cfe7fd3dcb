// The Challenges window on the headless backend: a level started as the scene, the feedback
// after each change, the description, Next and Previous, and the level kept as solved.
#include "app/ChallengesWindow.h"
#include "app/ChallengeProgressFile.h"
#include "app/LanguageChoice.h"
#include "app/PictureGrab.h"
#include "app/TransformWindow.h"
#include "app/scene/ChallengeLevels.h"
#include "app/scene/ChallengeText.h"
#include "app/text/ChallengeWords.h"
#include "app/text/PageAddress.h"
#include "app/text/SceneFields.h"
#include "forms/Menus.h"
#include "tests/HeadlessProgram.h"
#include "tests/OwnConfigFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

#ifndef __EMSCRIPTEN__
// Plays the Challenges and Transform windows on the headless backend and checks what a user would
// read after each action. The fixture makes its configuration folder, then the program, and ends
// the program before it puts the global scene back. The tests click, choose and type as a user
// does; each change goes through Scene, and the windows answer with feedback, limits on what may
// be typed or dragged, and the saved list of solved levels. The last test needs no window: it
// turns a challenge into an address query and reads it back, so it stands outside the fixture and
// its platform condition.
class ChallengesWindowTest : public ::testing::Test {
protected:
    TOwnConfigFolder config;
    // Built with the fixture, but held in an optional so that a test can end the program with
    // reset() and start another with emplace() over the same configuration folder.
    std::optional<HeadlessProgram> program{std::in_place};
    void TearDown() override {
        program.reset();
        Scene = DesignScene();
    }
    // The scene with these steps, as the Transform window makes it.
    void Steps(const std::string& text) {
        std::vector<TStep> steps;
        // A refusal here leaves only this helper, not the test that called it: the scene then
        // stays as it was.
        ASSERT_EQ(ReadSteps(text, steps).Why(), "");
        // A copy of the present scene, so the triangle and the target stay and the challenge goes
        // on. The matrix and the text of the steps are both made from the same list, so they
        // agree.
        TScene scene = Scene;
        scene.matrix = StepsMatrix(steps);
        scene.steps = StepsText(steps);
        Scene.Change(scene);
    }
};

TEST_F(ChallengesWindowTest, PlaysALevelFromTheMenuToSolved) {
    TPopupMenu* menu = Draw2D->Image1->PopupMenu;
    ASSERT_NE(menu, nullptr);
    menu->Items()[9]->Click();
    ASSERT_NE(ChallengesWindow, nullptr);
    TChallengesWindow& w = *ChallengesWindow;
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), "Challenges");
    ASSERT_EQ(w.LevelCombo->Items().size(), ChallengeLevels().size());
    // Rows of the list count from 0 and levels from 1: row 17 is level 18, here and in the checks
    // below.
    EXPECT_EQ(w.LevelCombo->Items()[17], "18. Mirror in y = x + 1");
    // The first level, its target drawn with the names on, and nothing written yet.
    EXPECT_EQ(w.LevelCombo->ItemIndex(), 0);
    EXPECT_EQ(Scene->target.size(), 3u);
    // The level opens with the image still on the triangle, and the target lies 3 to the right of
    // it, so the image is 3 to the left.
    EXPECT_EQ(w.FeedbackLabel->Caption(),
              "Right shape and orientation, but 3 to the left: change the third row.");
    EXPECT_FALSE(std::filesystem::exists(ProgressFile()));

    w.LevelCombo->UserSelected(17);
    EXPECT_EQ(w.GroupLabel->Caption(), "About other points and lines, by composing");
    EXPECT_EQ(w.HintLabel->Caption(), "");
    w.HintButton->Click();
    EXPECT_EQ(w.HintLabel->Caption(), ChallengeLevels()[17].challenge.hint);
    // Reflect x takes (x, y) to (x, -y), and rotate 90 takes that to (y, x). The mirror image in y
    // = x + 1 is (y - 1, x + 1), so the attempt stands 1 too far right and 1 too low.
    Steps("reflect x; rotate 90");
    EXPECT_EQ(w.FeedbackLabel->Caption(),
              "Right shape and orientation, but 1 to the right and 1 down: change the third row.");
    // The newline at the front of the words sought makes sure that the challenge begins a line of
    // its own in the description.
    EXPECT_NE(Draw2D->Image1->Describe().find(

                  "\nChallenge 18 of 24, \"Mirror in y = x + 1\": Reflect the triangle in the line "
                  "y = x + 1, with turns about the origin, reflections in the axes and "
                  "translations. Feedback: Right shape"),
              std::string::npos)
        << Draw2D->Image1->Describe();
    EXPECT_EQ(w.LinkEdit->Text(), "index.html?challenge=18");
    EXPECT_TRUE(w.LinkEdit->ReadOnly());
    // The page's address as it follows the scene, with the challenge: it starts the same again.
    const TPageStart again = ReadPageAddress(SceneAddressQuery(Scene) + "&challenge=18");
    EXPECT_EQ(again.refusal.Why(), "");
    EXPECT_EQ(again.level, 18u);
    // The steps of the half-finished attempt are part of the scene compared, so the address brings
    // back the work done as well as the level.
    EXPECT_EQ(again.scene, Scene.Get());
    // The translation takes (y, x) to (y - 1, x + 1), which is the mirror image, and so supplies
    // what the feedback asked for.
    Steps("reflect x; rotate 90; translate -1 1");
    EXPECT_EQ(w.FeedbackLabel->Caption(), "Met in 3 steps, the fewest.");
    EXPECT_EQ(w.LevelCombo->Items()[17], "18. Mirror in y = x + 1 (solved)");
    std::string note;
    // The file keeps level numbers, not rows of the list: 18 where the row is 17.
    EXPECT_EQ(LoadProgress(note).solved, std::set<std::size_t>{18});

    w.NextButton->Click();
    EXPECT_EQ(w.LevelCombo->ItemIndex(), 18);
    EXPECT_TRUE(Scene->steps.empty());
    w.PreviousButton->Click();
    // Two clicks lead from row 18 to row 16, so Previous stops at row 17 although that level is
    // solved.
    w.PreviousButton->Click();
    EXPECT_EQ(w.LevelCombo->ItemIndex(), 16);
    // Only what the level allows can be grabbed: here M is typed, and nothing is dragged.
    w.LevelCombo->UserSelected(3);
    ASSERT_TRUE(GrabAllowed);
    EXPECT_FALSE(GrabAllowed(THandle::A1));
    EXPECT_FALSE(GrabAllowed(THandle::A));
    // Here the image's corners are dragged: a drop is judged as a drag, by the rules.
    w.LevelCombo->UserSelected(4);
    EXPECT_TRUE(GrabAllowed(THandle::A1));
    EXPECT_FALSE(GrabAllowed(THandle::E1));
    TImage& image = *Draw2D->Image1;
    const TChallenge& level5 = ChallengeLevels()[4].challenge;
    // The pixels of the world point (1, 1), where A1 lies before the drag; the press has to land
    // there to take hold of it.
    const int x = Draw2D->ScreenX(1), y = Draw2D->ScreenY(1);
    const int tx = Draw2D->ScreenX(level5.target[0].x), ty = Draw2D->ScreenY(level5.target[0].y);
    image.UserMouseDown(TMouseButton::mbLeft, ssLeft, x, y);
    image.UserMouseMove(ssLeft, (x + tx) / 2, (y + ty) / 2);
    image.UserMouseUp(TMouseButton::mbLeft, 0, tx, ty);
    ASSERT_NE(ActiveChallenge(), nullptr);
    EXPECT_TRUE(ActiveChallenge()->feedback.byTheRules);
    // Only the beginning is compared, as rfind from position 0 can match nowhere else. A1 has
    // arrived while B1 is still away from its place, so the level is not met, though the drag kept
    // the rules.
    EXPECT_EQ(w.FeedbackLabel->Caption().rfind("A1 is on target; B1 is at (3, 1), B\u2032 at (2, "
                                               "-2)",
                                               0),
              0u)
        << w.FeedbackLabel->Caption();
    // A scene of another triangle leaves the challenge, and says so.
    Scene.Change(DesignScene());
    EXPECT_EQ(ActiveChallenge(), nullptr);
    EXPECT_EQ(Draw2D->Image1->Describe().find("Challenge"), std::string::npos);
}

TEST_F(ChallengesWindowTest, TheTransformWindowOffersOnlyWhatTheChallengeAllows) {
    TPopupMenu* menu = Draw2D->Image1->PopupMenu;
    // The Transform window is opened before the challenge starts, so the checks below show that a
    // window already open takes on the limits and later drops them.
    menu->Items()[0]->Click();
    ASSERT_NE(TransformWindow, nullptr);
    TTransformWindow& t = *TransformWindow;
    EXPECT_EQ(t.AddStepCombo->Items(), StepTemplates());
    ShowChallengesWindow();
    TChallengesWindow& w = *ChallengesWindow;
    // A copy of level 18, so the tighter limits set on it do not reach the table of levels.
    TChallenge c = ChallengeLevels()[17].challenge;
    c.tools = kToolSteps;
    c.kinds = kKindTranslate | kKindRotate | kKindReflectAxes;
    c.mostSteps = 2;
    // The level number is 0 because this challenge is not one of the numbered levels, which begin
    // at 1.
    w.StartChallenge(c, 0);
    for (const TEdit* e : t.MatrixEdits)
        EXPECT_TRUE(e->ReadOnly());
    EXPECT_FALSE(t.TransposeButton->Enabled());
    EXPECT_FALSE(t.ExamplesCombo->Enabled());
    EXPECT_FALSE(t.VarySlider->Enabled()); // a cell of M
    // Three kinds give four templates, since reflections in the axes offer both reflect x and
    // reflect y.
    EXPECT_EQ(t.AddStepCombo->Items(),
              (std::vector<std::string>{"translate 1 0", "rotate 90", "reflect x", "reflect y"}));

    // Steps the challenge does not allow are refused in words, and the picture stays.
    const struct {
        const char* steps;
        const char* why;
    } refused[] = {
        {"reflect 45", "Steps: this challenge does not allow reflect-lines (only translate, "
                       "rotate, reflect-axes)"},
        {"rotate 90 about 1 1", "Steps: this challenge does not allow rotate-about"},
        {"rotate 90\nreflect x\ntranslate 0 1", "Steps: this challenge allows at most 2 steps"},
    };
    // The third text uses allowed kinds only, so it is its number of steps, 3 against 2, that gets
    // it refused.
    for (const auto& r : refused) {
        t.StepsEdit->UserEdited(r.steps);
        EXPECT_EQ(t.StepsEdit->Problem().rfind(r.why, 0), 0u) << t.StepsEdit->Problem();
        EXPECT_EQ(t.MessageLabel->Caption(), t.StepsEdit->Problem());
        // The challenge began without steps, so an empty text after each try shows that nothing of
        // the refused input reached the scene.
        EXPECT_TRUE(Scene->steps.empty()) << r.steps;
    }
    // In another language the kinds are the language's words, each with the word to type.
    ChooseLanguage("de");
    EXPECT_NE(w.TaskLabel->Caption().find(
                  "Werkzeuge: Schritte (Verschiebung \u201etranslate\u201c, Drehung "
                  "\u201erotate\u201c, Spiegelung an einer Achse \u201ereflect-axes\u201c); "
                  "h\u00f6chstens 2 Schritte."),
              std::string::npos)
        << w.TaskLabel->Caption();
    t.StepsEdit->UserEdited("rotate 90 about 1 1");
    EXPECT_EQ(t.StepsEdit->Problem().rfind("Schritte: diese Aufgabe erlaubt Drehung um einen "
                                           "Punkt \u201erotate-about\u201c nicht (nur ",
                                           0),
              0u)
        << t.StepsEdit->Problem();
    ChooseLanguage("en");
    // Exactly the 2 steps allowed, typed on two lines; the scene keeps them as one line parted by
    // semicolons.
    t.StepsEdit->UserEdited("rotate 90\nreflect x");
    EXPECT_EQ(t.StepsEdit->Problem(), "");
    EXPECT_EQ(Scene->steps, "rotate 90; reflect x");
    ASSERT_NE(ActiveChallenge(), nullptr);

    // The challenge's link goes on the clipboard as text, from the window and from the menu.
    EXPECT_TRUE(w.CopyLinkButton->Enabled());
    w.CopyLinkButton->Click();
    EXPECT_EQ(program->backend.copiedText, w.LinkEdit->Text());
    // Emptied between the two copies, or the check after the menu click would pass on the text the
    // button left.
    program->backend.copiedText.reset();
    ASSERT_TRUE(menu->Items()[10]->IsEnabled());
    menu->Items()[10]->Click();
    EXPECT_EQ(program->backend.copiedText, w.LinkEdit->Text());

    // Once the scene has left the challenge, everything is offered again and nothing is copied.
    Scene.Change(DesignScene());
    EXPECT_EQ(ActiveChallenge(), nullptr);
    EXPECT_FALSE(t.MatrixEdits[0]->ReadOnly());
    EXPECT_TRUE(t.ExamplesCombo->Enabled());
    EXPECT_EQ(t.AddStepCombo->Items(), StepTemplates());
    EXPECT_FALSE(w.CopyLinkButton->Enabled());
    EXPECT_FALSE(menu->Items()[10]->IsEnabled());
    // Three steps, one of them a reflection refused earlier: both the limit on kinds and the limit
    // on number are gone.
    t.StepsEdit->UserEdited("reflect 45\nshear x 1\nscale 2");
    EXPECT_EQ(t.StepsEdit->Problem(), "");

    // A level of typing M only: the steps refused, the matrix typed in.
    w.StartLevel(4);
    ASSERT_EQ(ChallengeLevels()[3].challenge.tools, unsigned(kToolMatrix));
    EXPECT_FALSE(t.MatrixEdits[6]->ReadOnly());
    EXPECT_TRUE(t.AddStepCombo->Items().empty());
    EXPECT_FALSE(t.AddStepCombo->Enabled());
    t.StepsEdit->UserEdited("translate 1 0");
    EXPECT_EQ(t.StepsEdit->Problem(), "Steps: this challenge does not allow steps");
}

TEST_F(ChallengesWindowTest, OpensAtTheFirstLevelNotSolvedAndSaysWhereTheFileIsDamaged) {
    std::filesystem::create_directories(config.ProgressFile().parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // window opens. The program is already running, so the file has to be read later than its
    // start.
    std::ofstream(config.ProgressFile()) << "linear-transform challenges solved: 1 2\n";
    ShowChallengesWindow();
    ASSERT_NE(ChallengesWindow, nullptr);
    // Levels 1 and 2 are solved, so the first one open is level 3, in row 2.
    EXPECT_EQ(ChallengesWindow->LevelCombo->ItemIndex(), 2);
    EXPECT_EQ(ChallengesWindow->LevelCombo->Items()[0], "1. Slide right (solved)");
    program.reset(); // the next start
    // Replaces the whole file with a text that lacks the expected opening words; nothing in it
    // counts as solved, and the window opens at row 0.
    std::ofstream(config.ProgressFile()) << "solved: everything";
    program.emplace();
    ShowChallengesWindow();
    EXPECT_EQ(ChallengesWindow->LevelCombo->ItemIndex(), 0);
    // Said in the window's language, the reason too; another language chosen says it again.
    const std::string where = config.Text(config.ProgressFile());
    const struct {
        const char* language;
        std::string note;
    } notes[] = {
        {"en", "The solved challenges in " + where +
                   " are damaged (it does not begin as it should) and are left aside. Right shape"},
        {"de",
         "Die gel\u00f6sten Aufgaben in " + where +
             " sind besch\u00e4digt (sie beginnt nicht, wie sie soll) und bleiben beiseite. "},
    };
    // The window stays open throughout, so each pass checks that the note is put into words again
    // when the language changes.
    for (const auto& n : notes) {
        ChooseLanguage(n.language);
        const std::string shown = ChallengesWindow->FeedbackLabel->Caption();
        EXPECT_EQ(shown.rfind(n.note, 0), 0u) << n.language << ": " << shown;
    }
    // TearDown of this fixture leaves the language alone, so the test itself goes back to English
    // for those that follow.
    ChooseLanguage("en");
}
#endif

TEST(ChallengeLink, StartsATeachersOwnChallengeOnThePage) {
    TChallenge own;
    ASSERT_EQ(
        ReadChallengeText(R"(title "Own & more" target "0 2; 0 4; 1 2" steps "rotate")", own).Why(),
        "");
    const std::string query = ChallengeQuery(own, 0);
    // The title holds an ampersand and the target holds semicolons and spaces. Left bare, the
    // ampersand would end the value early, so none of these characters may appear in the query.
    EXPECT_EQ(query.find_first_of(" \"&;"), std::string::npos) << query;
    const TPageStart start = ReadPageAddress("?" + query);
    EXPECT_EQ(start.refusal.Why(), "");
    ASSERT_TRUE(start.challenge);
    EXPECT_EQ(*start.challenge, own);
    EXPECT_EQ(start.scene.target.size(), 3u);
    // A challenge brings its own window, so an address that gives both is refused as a whole and
    // neither is preferred.
    EXPECT_EQ(ReadPageAddress("?challenge=1&window=0,1,0,1").refusal.Why(),
              "--challenge gives the triangle and the window: give no --triangle, --window or "
              "--fit with it");
}

} // namespace
