// The Transform window: fields to scene, the live picture, and the picture's context menu.
#include "app/TransformWindow.h"
#include "app/ChallengesWindow.h"
#include "app/ControlPanel.h"
#include "app/LanguageChoice.h"
#include "app/LinearTransform.h"
#include "app/ScenePicture.h"
#include "app/scene/CurrentScene.h"
#include "app/scene/DoubleText.h"
#include "app/scene/SceneHistory.h"
#include "app/scene/TransformExamples.h"
#include "app/text/SceneOptions.h"
#include "forms/Menus.h"
#include "graphics/PngFile.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"
#include "plot/Overlays.h"
#include "tests/HeadlessProgram.h"
#include "tests/HeapInUse.h"
#include "tests/OwnConfigFolder.h"
#include "tests/ShellWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

TScene WithMatrix(const double (&rows)[3][3], bool fit = false) {
    TScene scene = DesignScene();
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            scene.matrix[j][k] = rows[j][k];
    scene.fit = fit;
    return scene;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program whose Transform window was opened from the control panel by its shortcut.
class TransformWindowTest : public ::testing::Test {
protected:
    void SetUp() override { program.emplace(); }
    void TearDown() override {
        program.reset();
        Scene = DesignScene();
    }
    TTransformWindow& Open() {
        EXPECT_TRUE(Control_Panel->PressShortCut("Ctrl+M"));
        EXPECT_NE(TransformWindow, nullptr);
        return *TransformWindow;
    }
    void Type(TEdit* field, const std::string& text) { field->UserEdited(text); }
    const std::vector<std::uint8_t>& Picture() { return program->Picture().Bytes(); }

    std::optional<HeadlessProgram> program;
};

TEST_F(TransformWindowTest, OpensBesideTheDrawingWindowWithTheCurrentScene) {
    TTransformWindow& w = Open();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), "Transform");
    EXPECT_EQ(w.Left(), 730); // the drawing window's frame ends at column 727
    EXPECT_EQ(program->backend.activated, std::vector<TForm*>{&w});
    EXPECT_EQ(w.MatrixEdits[0]->Text(), "-2");
    EXPECT_EQ(w.MatrixEdits[6]->Text(), "5");
    EXPECT_EQ(w.TriangleEdits[2]->Text(), "4");
    EXPECT_EQ(w.WindowEdits[3]->Text(), "13");
    EXPECT_FALSE(w.FitCheck->Checked());
    EXPECT_EQ(w.ExamplesCombo->ItemIndex(), 0);
    EXPECT_EQ(w.CommandLineEdit->Text(), "linear-transform --matrix \"-2 -1 0; 1 2 0; 5 6 1\" "
                                         "--triangle \"0 0; 4 1; 1 4\" --window \"-2 9 -1 13\"");
    EXPECT_TRUE(w.CommandLineEdit->ReadOnly());
    // Tab starts in the matrix's first field and ends on Close.
    const std::vector<TWinControl*> stops = w.TabStops();
    EXPECT_EQ(stops.front(), w.MatrixEdits[0]);
    EXPECT_EQ(stops.back(), w.CloseButton);
    // Opening the window draws nothing.
    EXPECT_EQ(Picture(), std::vector<std::uint8_t>(Picture().size(), 255));
}

// At its place the whole frame fits a 1280 x 720 screen (a school laptop's), and every control
// is wholly inside the client, clear of every other: a label may touch its field, not cover it.
TEST_F(TransformWindowTest, FitsA1280By720ScreenWithNoControlOverAnother) {
    TTransformWindow& w = Open();
    EXPECT_EQ(w.Top(), 40);
    EXPECT_LE(w.Left() + w.Width(), 1280);
    EXPECT_LE(w.Top() + w.Height(), 720 - 16); // a margin for a taskbar's edge
    std::vector<const TControl*> controls;
    for (const TComponent* c : w.Components())
        if (const auto* control = dynamic_cast<const TControl*>(c)) controls.push_back(control);
    ASSERT_GT(controls.size(), 60u);
    const auto name = [](const TControl* c) {
        return c->AccessibleName + "|" + c->Caption() + "|" + std::to_string(c->Left()) + "," +
               std::to_string(c->Top());
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TControl* a = controls[i];
        SCOPED_TRACE(name(a));
        EXPECT_EQ(a->Parent(), &w);
        EXPECT_GE(a->Left(), 0);
        EXPECT_GE(a->Top(), 0);
        EXPECT_LE(a->Left() + a->Width(), w.ClientWidth());
        EXPECT_LE(a->Top() + a->Height(), w.ClientHeight());
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const TControl* b = controls[j];
            const bool overlap =
                a->Left() < b->Left() + b->Width() && b->Left() < a->Left() + a->Width() &&
                a->Top() < b->Top() + b->Height() && b->Top() < a->Top() + a->Height();
            EXPECT_FALSE(overlap) << "covers " << name(b);
        }
    }
    // The facts of a rotation take seven or eight lines of the 11-pixel font.
    EXPECT_GE(w.FactsLabel->Height(), 8 * 14);
}

TEST_F(TransformWindowTest, EveryValidChangeShowsOnePressOfThatScene) {
    const double rotation[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    const std::vector<std::uint8_t> expected = ExportedPicture(WithMatrix(rotation));
    TTransformWindow& w = Open();
    program->PressDraw(3); // whatever was drawn before goes
    const char* texts[9] = {"0", "1", "0", "-1", "0", "0", "0", "0", "1"};
    for (int i = 0; i < 9; ++i)
        Type(w.MatrixEdits[std::size_t(i)], texts[i]);
    EXPECT_EQ(Picture(), expected);
    EXPECT_EQ(w.ExamplesCombo->ItemIndex(), 2);
    EXPECT_TRUE(program->backend.reports.empty());
    // Draw presses again on the current scene.
    program->PressDraw();
    EXPECT_EQ(Scene->matrix, WithMatrix(rotation).matrix);
}

// Each example, chosen from the list, shows the export's picture of its matrix on a fitted window,
// on the current triangle or its own, with its image in sight and, but for the identity's,
// somewhere else than ABC.
TEST_F(TransformWindowTest, EachExampleDrawsItsMatrixFitted) {
    const auto& examples = TransformExamples();
    std::vector<std::vector<std::uint8_t>> expected(examples.size());
    // Chosen from the last to the first: an example without a triangle keeps the one before.
    TScene current = DesignScene();
    for (std::size_t i = examples.size(); i-- > 0;) {
        TScene scene = i == 0 ? DesignScene() : current;
        if (const auto& abc = examples[i].triangle) {
            scene.A = (*abc)[0];
            scene.B = (*abc)[1];
            scene.C = (*abc)[2];
        }
        current = scene;
        scene.matrix = examples[i].matrix;
        scene.steps = examples[i].steps;
        scene.fit = i != 0;
        scene.show = kShowSteps;
        expected[i] = ExportedPicture(scene);
        TVector3 a1, b1, c1;
        PointTimesMatrix(scene.A, scene.matrix, a1);
        PointTimesMatrix(scene.B, scene.matrix, b1);
        PointTimesMatrix(scene.C, scene.matrix, c1);
        const std::vector<TVector3> abc = {scene.A, scene.B, scene.C};
        const bool covered =
            std::is_permutation(abc.begin(), abc.end(), std::vector<TVector3>{a1, b1, c1}.begin());
        EXPECT_EQ(covered, examples[i].name == "Identity") << examples[i].name;
        const TWorldWindow w = SceneWindow(scene);
        for (const TVector3& p : {scene.A, scene.B, scene.C, a1, b1, c1})
            EXPECT_TRUE(p.x >= w.xmin && p.x <= w.xmax && p.y >= w.ymin && p.y <= w.ymax)
                << examples[i].name;
    }
    TTransformWindow& w = Open();
    w.ShowChecks[5]->UserToggled(true); // the steps' triangles, where there are steps
    for (std::size_t i = examples.size(); i-- > 0;) {
        w.ExamplesCombo->UserSelected(int(i));
        EXPECT_EQ(Scene->steps, examples[i].steps) << examples[i].name;
        if (!examples[i].steps.empty()) {
            EXPECT_NE(w.CommandLineEdit->Text().find("--steps \"" + examples[i].steps + "\""),
                      std::string::npos)
                << w.CommandLineEdit->Text();
        }
        EXPECT_EQ(Picture(), expected[i]) << examples[i].name;
        EXPECT_EQ(w.FitCheck->Checked(), i != 0) << examples[i].name;
        EXPECT_EQ(w.WindowEdits[0]->ReadOnly(), i != 0) << examples[i].name;
    }
    EXPECT_TRUE(program->backend.reports.empty());
}

TEST_F(TransformWindowTest, TransposeFitAndResetAct) {
    TTransformWindow& w = Open();
    w.TransposeButton->Click();
    EXPECT_EQ(w.MatrixEdits[1]->Text(), "1"); // was row y's first
    EXPECT_EQ(w.MatrixEdits[2]->Text(), "5"); // was row 1's first
    EXPECT_EQ(w.MatrixEdits[6]->Text(), "0");
    EXPECT_EQ(Scene->matrix[0][2], 5);
    w.FitCheck->UserToggled(true);
    EXPECT_TRUE(Scene->fit);
    // The window's fields show the fitted window, for reading, not for typing in.
    const TWorldWindow fitted = SceneWindow(Scene);
    EXPECT_TRUE(w.WindowEdits[2]->ReadOnly());
    EXPECT_EQ(w.WindowEdits[0]->Text(), ReadableText(fitted.xmin));
    EXPECT_EQ(w.WindowEdits[3]->Text(), ReadableText(fitted.ymax));
    EXPECT_EQ(w.CommandLineEdit->Text().substr(w.CommandLineEdit->Text().size() - 5), "--fit");
    // Cleared, Fit leaves the window the fields show.
    w.FitCheck->UserToggled(false);
    EXPECT_FALSE(Scene->fit);
    EXPECT_FALSE(w.WindowEdits[2]->ReadOnly());
    EXPECT_EQ(ShortestText(Scene->window.xmin), ReadableText(fitted.xmin));
    EXPECT_NEAR(Scene->window.ymax, fitted.ymax, 1e-5 * std::abs(fitted.ymax));
    w.FitCheck->UserToggled(true);
    w.ResetButton->Click();
    EXPECT_EQ(Scene->matrix, DesignScene().matrix);
    EXPECT_FALSE(Scene->fit);
    EXPECT_EQ(Picture(), ExportedPicture(DesignScene()));
}

struct FieldCase {
    int field;
    const char* text;
    const char* message; // empty: accepted
};

// A bad field is marked and named in the command line's words; the picture stays.
TEST_F(TransformWindowTest, FieldsAreReadAsTheCommandLineReadsThem) {
    const FieldCase cases[] = {
        {kMatrixField + 0, "0,5", ""}, // a decimal comma is a point
        {kMatrixField + 0, " 2 ", ""},
        {kMatrixField + 0, "+3", ""},
        {kMatrixField + 0, "1e3", ""},
        {kWindowField + 0, "abc", "x min: \"abc\" is not a number"},
        {kWindowField + 0, "", "x min: a number is needed"},
        {kWindowField + 0, "9", "x min must be less than x max"},
        {kWindowField + 3, "-1", "y min must be less than y max"},
        {kMatrixField + 5, "1e999", "row y, column w': \"1e999\" is not a finite number"},
        {kMatrixField + 7, "nan", "row 1, column y': \"nan\" is not a finite number"},
        {kTriangleField + 3, "1 2", "B y: \"1 2\" is not a number"},
        {kTriangleField + 4, "1e-999", "C x: \"1e-999\" is too close to 0 to be held (write 0)"},
    };
    for (const FieldCase& c : cases) {
        TSceneFields fields = FieldsOf(DesignScene());
        fields.text[std::size_t(c.field)] = c.text;
        TScene scene = DesignScene();
        EXPECT_EQ(ReadSceneFields(fields, scene).Why(), c.message) << c.text;
    }
    TSceneFields comma = FieldsOf(DesignScene());
    comma.text[kMatrixField] = "0,5";
    TScene scene;
    ASSERT_FALSE(ReadSceneFields(comma, scene));
    EXPECT_EQ(scene.matrix[0][0], 0.5);
    // With Fit the window's fields are not read.
    comma.fit = true;
    comma.text[kWindowField] = "abc";
    EXPECT_FALSE(ReadSceneFields(comma, scene));
    EXPECT_TRUE(scene.fit);

    TTransformWindow& w = Open();
    Type(w.MatrixEdits[0], "0");
    const std::vector<std::uint8_t> before = Picture();
    Type(w.WindowEdits[0], "abc");
    EXPECT_EQ(w.WindowEdits[0]->Problem(), "x min: \"abc\" is not a number");
    EXPECT_EQ(w.MessageLabel->Caption(), "x min: \"abc\" is not a number");
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(Scene->window, DesignScene().window);
    Type(w.WindowEdits[0], "-3");
    EXPECT_EQ(w.WindowEdits[0]->Problem(), "");
    EXPECT_EQ(w.MessageLabel->Caption(), "");
    EXPECT_EQ(Scene->window.xmin, -3);
}

// What the window shows as a command line and an address gives the same scene back, bit for bit.
TEST(SceneText, CommandLineAndAddressGiveTheSceneBack) {
    TScene scene = DesignScene();
    scene.matrix[0][0] = 0.1;
    scene.matrix[1][2] = -1e+20;
    scene.A = {5e-324, -0.0, 1};
    scene.window = {-1.5, 2.25, 1e-7, 3};
    for (bool fit : {false, true}) {
        scene.fit = fit;
        scene.show = fit ? kShowAll : kShowGrid | kShowEigen;
        const std::string line = SceneCommandLine(scene);
        const std::string query = SceneAddressQuery(scene);
        EXPECT_EQ(query.find(' '), std::string::npos) << query;
        EXPECT_NE(query.find("%2B20"), std::string::npos) << query;
        // The command line's values between its quotes, as a shell hands them over.
        std::vector<std::string> args = ShellWords(line, '"');
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        TSceneOptions options;
        for (int i = 1; i < int(argv.size());)
            ASSERT_EQ(options.Take(int(argv.size()), argv.data(), i), TOptionTaken::Yes) << line;
        ASSERT_TRUE(options.Finish());
        EXPECT_EQ(std::memcmp(&options.scene.matrix, &scene.matrix, sizeof scene.matrix), 0);
        EXPECT_EQ(std::memcmp(&options.scene.A, &scene.A, sizeof scene.A), 0);
        EXPECT_EQ(options.scene.fit, fit);
        EXPECT_EQ(options.scene.show, scene.show) << line;
        if (!fit) {
            EXPECT_EQ(options.scene.window, scene.window);
        }
    }
}

TEST_F(TransformWindowTest, AValidSceneThatFaultsIsReportedAndTheNextChangeDraws) {
    TTransformWindow& w = Open();
    Type(w.WindowEdits[0], "0");
    Type(w.WindowEdits[1], "1e-300"); // ticks beyond any int32 index
    ASSERT_EQ(program->backend.reports.size(), 1u);
    EXPECT_EQ(program->backend.reports[0], "Invalid floating point operation");
    TScene good = Scene;
    good.window.xmax = 9;
    const std::vector<std::uint8_t> expected = ExportedPicture(good);
    Type(w.WindowEdits[1], "9");
    EXPECT_EQ(Picture(), expected);
    EXPECT_EQ(program->backend.reports.size(), 1u);
}

TEST_F(TransformWindowTest, CloseHidesAndReopeningShowsTheCurrentScene) {
    TTransformWindow& w = Open();
    Type(w.WindowEdits[0], "abc");
    w.CloseButton->Click();
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(program->app.Terminated());
    Open();
    EXPECT_EQ(w.WindowEdits[0]->Text(), "-2");
    EXPECT_EQ(w.WindowEdits[0]->Problem(), "");
}

TEST(ExploreAtStart, OpensTheTransformWindowOnThePictureOfOnePress) {
    const std::vector<std::uint8_t> onePress = ExportedPicture(Scene);
    OpenTransformAtStart = true;
    {
        HeadlessProgram program;
        ASSERT_NE(TransformWindow, nullptr);
        EXPECT_TRUE(TransformWindow->Visible());
        EXPECT_EQ(program.app.MainForm(), Draw2D);
        EXPECT_EQ(Draw2D->Caption(), "Linear Transform");
        // A user who asked to explore sees the picture at once.
        EXPECT_EQ(program.Picture().Bytes(), onePress);
    }
    OpenTransformAtStart = false;
    {
        HeadlessProgram program; // plain start-up stays blank until Draw, as designed
        EXPECT_EQ(program.Picture().Bytes(), std::vector<std::uint8_t>(500 * 500 * 3, 255));
    }
    EXPECT_EQ(TransformWindow, nullptr);
}

TEST_F(TransformWindowTest, MenuItemsAndShortcutsReachTheirActions) {
    TPopupMenu* menu = Draw2D->Image1->PopupMenu;
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Items().size(), 11u);
    EXPECT_EQ(menu->Items()[9]->Caption, "Challen&ges\u2026");
    EXPECT_EQ(menu->Items()[10]->Caption, "Copy the challenge's &link");
    EXPECT_EQ(menu->Items()[0]->Caption, "Change the &transform\u2026");
    EXPECT_EQ(menu->Items()[0]->ShortCut, "Ctrl+M");
    EXPECT_EQ(menu->Items()[1]->ShortCut, "Ctrl+C");
    EXPECT_EQ(menu->Items()[2]->ShortCut, "Ctrl+S");
    EXPECT_EQ(menu->Items()[5]->ShortCut, "Ctrl+Z");
    EXPECT_EQ(menu->Items()[6]->ShortCut, "Ctrl+Shift+Z");
    // Nothing to undo yet: greyed, and the key does nothing.
    EXPECT_FALSE(menu->Items()[5]->IsEnabled());
    EXPECT_FALSE(Draw2D->PressShortCut("Ctrl+Z"));
    program->PressDraw();
    // Ctrl+C in either of the design's windows copies the picture.
    EXPECT_TRUE(Draw2D->PressShortCut("Ctrl+C"));
    ASSERT_TRUE(program->backend.clipboard);
    EXPECT_EQ(program->backend.clipboard->rgb, Picture());
    EXPECT_FALSE(Draw2D->PressShortCut("Ctrl+Q"));
    menu->Items()[0]->Click();
    EXPECT_TRUE(TransformWindow && TransformWindow->Visible());
    // The Transform window's fields keep Ctrl+C for their text.
    EXPECT_FALSE(TransformWindow->PressShortCut("Ctrl+C"));
}

TEST_F(TransformWindowTest, OverlaysFromCheckBoxesAndTheShowSubmenuAgree) {
    TTransformWindow& w = Open();
    program->PressDraw();
    const std::vector<std::uint8_t> plain = Picture();
    w.ShowChecks[0]->UserToggled(true); // corner names
    EXPECT_EQ(Scene->show, unsigned(kShowLabels));
    EXPECT_NE(Picture(), plain);
    EXPECT_EQ(Picture(), ExportedPicture(Scene));
    EXPECT_NE(w.CommandLineEdit->Text().find(" --show labels"), std::string::npos);
    EXPECT_NE(w.AddressEdit->Text().find("&show=labels"), std::string::npos);

    const auto& items = Draw2D->Image1->PopupMenu->Items();
    TMenuItem* show = *std::find_if(items.begin(), items.end(),
                                    [](const TMenuItem* item) { return item->Caption == "S&how"; });
    ASSERT_EQ(show->Items().size(), 6u);
    EXPECT_TRUE(show->Items()[0]->IsChecked());
    EXPECT_FALSE(show->Items()[1]->IsChecked());
    show->Items()[1]->Click(); // the grid, from the menu: the window's box follows
    EXPECT_EQ(Scene->show, unsigned(kShowLabels | kShowGrid));
    EXPECT_TRUE(w.ShowChecks[1]->Checked());
    EXPECT_TRUE(show->Items()[1]->IsChecked());
    show->Items()[0]->Click();
    show->Items()[1]->Click();
    EXPECT_EQ(Scene->show, 0u);
    EXPECT_EQ(Picture(), plain);
    // Typed fields keep the choice.
    w.ShowChecks[4]->UserToggled(true);
    Type(w.MatrixEdits[0], "3");
    EXPECT_EQ(Scene->show, unsigned(kShowEigen));
}

TEST_F(TransformWindowTest, StepsBuildTheMatrixAddAStepAndClearThem) {
    TTransformWindow& w = Open();
    const std::string steps = "translate -1 -1\nrotate 90\ntranslate 1 1";
    w.StepsEdit->UserEdited(steps);
    TScene expected;
    ASSERT_EQ(ReadSceneArguments({"--steps", steps}, expected), "");
    EXPECT_EQ(Picture(), ExportedPicture(expected));
    EXPECT_EQ(Scene->steps, "translate -1 -1; rotate 90; translate 1 1");
    // The product in the matrix's fields, which the steps now make.
    EXPECT_EQ(w.MatrixEdits[6]->Text(), "2");
    EXPECT_TRUE(w.MatrixEdits[6]->ReadOnly());
    EXPECT_FALSE(w.TransposeButton->Enabled());
    EXPECT_NE(w.CommandLineEdit->Text().find("--steps \"translate -1 -1; rotate 90; translate "
                                             "1 1\""),
              std::string::npos);

    // A line that does not read is marked, and the picture stays.
    const std::vector<std::uint8_t> before = Picture();
    w.StepsEdit->UserEdited(steps + "\nrotate ninety");
    EXPECT_EQ(w.StepsEdit->Problem().rfind("Steps: step 4, \"rotate ninety\"", 0), 0u)
        << w.StepsEdit->Problem();
    EXPECT_EQ(w.MessageLabel->Caption(), w.StepsEdit->Problem());
    EXPECT_EQ(Picture(), before);

    // "Add a step" appends its template on a line of its own.
    w.StepsEdit->UserEdited(steps);
    const auto& templates = w.AddStepCombo->Items();
    const int reflect =
        int(std::find(templates.begin(), templates.end(), "reflect x") - templates.begin());
    ASSERT_LT(reflect, int(templates.size()));
    w.AddStepCombo->UserSelected(reflect);
    EXPECT_EQ(w.StepsEdit->Text(), steps + "\nreflect x");
    EXPECT_EQ(w.AddStepCombo->ItemIndex(), -1);
    EXPECT_EQ(Scene->steps, "translate -1 -1; rotate 90; translate 1 1; reflect x");

    // Clearing leaves the product, to be typed over.
    const TMatrix3 product = Scene->matrix;
    w.ClearStepsButton->Click();
    EXPECT_EQ(w.StepsEdit->Text(), "");
    EXPECT_EQ(Scene->steps, "");
    EXPECT_EQ(Scene->matrix, product);
    EXPECT_FALSE(w.MatrixEdits[6]->ReadOnly());
    EXPECT_NE(w.CommandLineEdit->Text().find("--matrix"), std::string::npos);
    Type(w.MatrixEdits[6], "5");
    EXPECT_EQ(Scene->matrix[2][0], 5);
    EXPECT_TRUE(program->backend.reports.empty());
}

// The first step added goes after the typed matrix, which the steps then make exactly; a matrix
// no steps make gives way, in words.
TEST_F(TransformWindowTest, TheFirstStepAddedKeepsTheTypedMatrix) {
    TTransformWindow& w = Open();
    const auto& templates = w.AddStepCombo->Items();
    const auto same = [](const TMatrix3& a, const TMatrix3& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    const auto add = [&](const std::string& step) {
        const auto at = std::find(templates.begin(), templates.end(), step);
        ASSERT_NE(at, templates.end());
        w.AddStepCombo->UserSelected(int(at - templates.begin()));
    };
    struct Case {
        const char* typed[9]; // the matrix's fields, row by row
        const char* lines;    // the steps' area then
        const char* steps;    // the scene's steps
    };
    const Case cases[] = {
        // The design's M: its linear part, then its translation.
        {{"-2", "-1", "0", "1", "2", "0", "5", "6", "1"},
         "matrix -2 -1 1 2\ntranslate 5 6\nreflect x",
         "matrix -2 -1 1 2; translate 5 6; reflect x"},
        {{"0.1", "0", "0", "0", "3", "0", "0", "0", "1"},
         "matrix 0.1 0 0 3\nreflect x",
         "matrix 0.1 0 0 3; reflect x"},
        {{"1", "0", "0", "0", "1", "0", "-7", "0.5", "1"},
         "translate -7 0.5\nreflect x",
         "translate -7 0.5; reflect x"},
        {{"1", "0", "0", "0", "1", "0", "0", "0", "1"}, "reflect x", "reflect x"},
    };
    for (const Case& c : cases) {
        w.ClearStepsButton->Click();
        for (int i = 0; i < 9; ++i)
            Type(w.MatrixEdits[std::size_t(i)], c.typed[i]);
        const TMatrix3 typed = Scene->matrix;
        TMatrix3 reflected = typed; // then reflect x: y becomes -y
        for (int j = 0; j < 3; ++j)
            reflected[j][1] = -typed[j][1];
        add("reflect x");
        EXPECT_EQ(w.StepsEdit->Text(), c.lines);
        EXPECT_EQ(Scene->steps, c.steps);
        EXPECT_EQ(Scene->matrix, reflected) << c.steps;
        EXPECT_EQ(w.MessageLabel->Caption(), "");
        // One change to undo: the typed matrix comes back.
        Scene.Undo();
        EXPECT_EQ(Scene->steps, "");
        EXPECT_TRUE(same(Scene->matrix, typed)) << c.steps;
    }
    // A matrix whose last column is not 0, 0, 1 is no product of steps.
    w.ClearStepsButton->Click();
    Type(w.MatrixEdits[2], "0.5");
    add("reflect x");
    EXPECT_EQ(Scene->steps, "reflect x");
    EXPECT_EQ(w.MessageLabel->Caption(),
              "The steps replace the typed matrix: no steps make a matrix whose last column is "
              "not 0, 0, 1 (Ctrl+Z brings it back)");
    EXPECT_TRUE(program->backend.reports.empty());
}

TEST_F(TransformWindowTest, SaveWritesTheExportsBytesAndCancelWritesNothing) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("lt-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    program->PressDraw();
    const auto path = dir / "picture.png";
    const auto reference = dir / "reference.png";
    ASSERT_EQ(WritePngFile(program->Picture(), reference.string()), "");
    program->backend.saveAnswers = {path.string(), std::nullopt,
                                    (dir / "missing" / "x.png").string()};
    EXPECT_TRUE(Control_Panel->PressShortCut("Ctrl+S"));
    EXPECT_EQ(program->backend.saveSuggestions.at(0), "linear-transform.png");
    EXPECT_EQ(FileText(path), FileText(reference));
    EXPECT_TRUE(Draw2D->PressShortCut("Ctrl+S")); // cancelled
    EXPECT_TRUE(program->backend.reports.empty());
    EXPECT_TRUE(Draw2D->PressShortCut("Ctrl+S")); // a folder that is not there
    ASSERT_EQ(program->backend.reports.size(), 1u);
    EXPECT_EQ(program->backend.reports[0].rfind("The picture was not saved: cannot write ", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    std::filesystem::remove_all(dir);
}

TEST_F(TransformWindowTest, TenThousandEditsLeaveNoHeapGrowthAndTheLastPicture) {
    TTransformWindow& w = Open();
    const char* values[2] = {"0.5", "abc"};
    for (int i = 0; i < 100; ++i)
        Type(w.MatrixEdits[0], values[i % 2]);
    // MPFR keeps its constants (pi, log 2) at the widest precision asked for so far: the first
    // thousand of the edits let it reach that.
    const auto edits = [this, &w](int count) {
        for (int i = 0; i < count; ++i)
            Type(w.MatrixEdits[std::size_t(i % 9)], i % 50 ? std::to_string(i % 5) : "x");
    };
    edits(1000);
    // Each edit is a step to undo: the history grows to its depth, and then stays.
    for (int i = 0; i < 100 && Scene.History().UndoSteps() < TSceneHistory::kDepth; ++i)
        edits(100);
    ASSERT_EQ(Scene.History().UndoSteps(), TSceneHistory::kDepth);
    const std::size_t heapBefore = HeapInUse();
    edits(10000);
    Type(w.MatrixEdits[0], "-2");
    const char* design[9] = {"-2", "-1", "0", "1", "2", "0", "5", "6", "1"};
    for (int i = 0; i < 9; ++i)
        Type(w.MatrixEdits[std::size_t(i)], design[i]);
    const std::size_t heapAfter = HeapInUse();
    EXPECT_LE(heapAfter, heapBefore + 4096);
    EXPECT_EQ(Picture(), ExportedPicture(DesignScene()));
}

} // namespace

TEST_F(TransformWindowTest, UndoTakesBackWholeEditsAndTheFieldsFollow) {
    TTransformWindow& w = Open();
    program->PressDraw();
    const std::vector<std::uint8_t> first = Picture();
    EXPECT_FALSE(w.UndoButton->Enabled());
    // What is typed into one field in a row is one step; another field or a box is the next.
    Type(w.MatrixEdits[0], "3");
    Type(w.MatrixEdits[0], "35");
    Type(w.TriangleEdits[0], "1");
    w.ShowChecks[1]->UserToggled(true);
    EXPECT_TRUE(w.UndoButton->Enabled());
    w.UndoButton->Click();
    EXPECT_EQ(Scene->show, 0u);
    EXPECT_FALSE(w.ShowChecks[1]->Checked());
    w.UndoButton->Click();
    EXPECT_EQ(w.TriangleEdits[0]->Text(), "0");
    EXPECT_EQ(Scene->matrix[0][0], 35);
    w.UndoButton->Click();
    EXPECT_EQ(w.MatrixEdits[0]->Text(), "-2");
    EXPECT_EQ(Picture(), first);
    EXPECT_FALSE(w.UndoButton->Enabled());
    w.RedoButton->Click();
    EXPECT_EQ(w.MatrixEdits[0]->Text(), "35");
    // Reset is a step too, and a new change ends what there was to redo.
    w.ResetButton->Click();
    EXPECT_FALSE(w.RedoButton->Enabled());
    w.UndoButton->Click();
    EXPECT_EQ(Scene->matrix[0][0], 35);
}

namespace {

TScene SceneOfSteps(const std::string& steps) {
    TScene scene;
    EXPECT_EQ(ReadSceneArguments({"--steps", steps}, scene), "");
    return scene;
}

#ifndef __EMSCRIPTEN__
// Every text of every form: captions, hints, screen readers' names, lists' items, menus.
void CollectTexts(const TComponent& component, std::vector<std::string>& texts) {
    if (const auto* control = dynamic_cast<const TControl*>(&component)) {
        texts.insert(texts.end(), {control->Caption(), control->Hint(), control->AccessibleName});
        if (const auto* combo = dynamic_cast<const TComboBox*>(control))
            texts.insert(texts.end(), combo->Items().begin(), combo->Items().end());
    }
    if (const auto* item = dynamic_cast<const TMenuItem*>(&component))
        texts.push_back(item->Caption);
    for (const TComponent* owned : component.Components())
        CollectTexts(*owned, texts);
}
std::vector<std::string> EveryText() {
    std::vector<std::string> texts;
    for (const auto& form : TApplication::Current().Forms())
        CollectTexts(*form, texts);
    return texts;
}

// The letter after a caption's lone "&", in lower case (a whole character where it is not
// ASCII); none where the caption has no mnemonic.
std::string MnemonicOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        std::size_t length = 1;
        while (i + 1 + length < caption.size() && (caption[i + 1 + length] & 0xC0) == 0x80)
            ++length;
        std::string letter = caption.substr(i + 1, length);
        if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') letter[0] += 'a' - 'A';
        return letter;
    }
    return {};
}

// Where two captions of one window, or two items of one menu, answer to the same Alt letter:
// "letter: caption / caption".
void NoteSharedMnemonics(const std::vector<std::string>& captions,
                         std::vector<std::string>& shared) {
    std::map<std::string, std::string> first;
    for (const std::string& caption : captions) {
        const std::string letter = MnemonicOf(caption);
        if (letter.empty()) continue;
        if (const auto [at, fresh] = first.emplace(letter, caption); !fresh)
            shared.push_back(letter + ": " + at->second + " / " + caption);
    }
}
void WindowCaptions(const TComponent& component, std::vector<std::string>& captions) {
    if (dynamic_cast<const TLabel*>(&component) || dynamic_cast<const TButton*>(&component) ||
        dynamic_cast<const TCheckBox*>(&component))
        captions.push_back(static_cast<const TControl&>(component).Caption());
    for (const TComponent* owned : component.Components())
        WindowCaptions(*owned, captions);
}
void MenuMnemonics(const std::vector<TMenuItem*>& items, std::vector<std::string>& shared) {
    std::vector<std::string> captions;
    for (const TMenuItem* item : items) {
        captions.push_back(item->Caption);
        MenuMnemonics(item->Items(), shared);
    }
    NoteSharedMnemonics(captions, shared);
}

TEST_F(TransformWindowTest, NoTwoControlsOfAWindowShareAMnemonicInAnyLanguage) {
    TTransformWindow& w = Open();
    ShowChallengesWindow();
    ASSERT_NE(ChallengesWindow, nullptr);
    for (const std::string_view language : Languages()) {
        ChooseLanguage(language);
        std::vector<std::string> shared;
        for (const TForm* form :
             {static_cast<const TForm*>(&w), static_cast<const TForm*>(ChallengesWindow)}) {
            std::vector<std::string> captions;
            WindowCaptions(*form, captions);
            NoteSharedMnemonics(captions, shared);
        }
        MenuMnemonics(Draw2D->Image1->PopupMenu->Items(), shared);
        for (const std::string& s : shared)
            ADD_FAILURE() << language << ": " << s;
    }
    ChooseLanguage(kEnglish);
}

TEST_F(TransformWindowTest, TheLanguageChosenSaysEveryWindowsWordsAtOnce) {
    const TOwnConfigFolder config;
    TTransformWindow& w = Open();
    TScene scene = Scene;
    ASSERT_FALSE(ReadSceneArguments({"--show", "all"}, scene));
    Scene.Change(scene);
    ShowChallengesWindow();
    ASSERT_NE(ChallengesWindow, nullptr);
    const std::vector<std::string> english = EveryText();
    const std::vector<std::uint8_t> englishPicture = Picture();
    ASSERT_EQ(w.LanguageCombo->Items(),
              (std::vector<std::string>{"English", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol",
                                        "Portugu\u00eas (Brasil)", "Italiano"}));
    EXPECT_EQ(w.LanguageCombo->ItemIndex(), 0);
    EXPECT_EQ(w.LanguageLabel->FocusControl, w.LanguageCombo);

    w.LanguageCombo->UserSelected(1);
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_EQ(w.Caption(), "Transformation");
    EXPECT_EQ(w.LanguageLabel->Caption(), "Spra&che");
    EXPECT_EQ(w.StepsEdit->AccessibleName, "Schritte");
    EXPECT_EQ(w.VaryCombo->Items()[0], "M Zeile x, Spalte x'");
    EXPECT_EQ(w.ExamplesCombo->Items()[0], _(TransformExamples()[0].name.c_str()));
    EXPECT_EQ(w.FactsLabel->Caption().rfind("Ihre Determinante", 0), 0u) << w.FactsLabel->Caption();
    EXPECT_EQ(Draw2D->Image1->PopupMenu->Items()[0]->Caption, "&Transformation \u00e4ndern\u2026");
    EXPECT_EQ(ChallengesWindow->Caption(), "Aufgaben");
    EXPECT_EQ(ChallengesWindow->LevelCombo->Items()[0], "1. Nach rechts schieben");
    EXPECT_EQ(ChallengesWindow->TaskLabel->Caption().rfind("Das Dreieck auf das Ziel", 0), 0u);
    EXPECT_NE(Draw2D->Image1->Describe().find("Aufgabe 1 von 24"), std::string::npos);
    // The design's own words stay; the overlays' words are drawn in German.
    EXPECT_EQ(Control_Panel->Caption(), "Control Panel");
    EXPECT_EQ(Control_Panel->Button1->Caption(), "Draw");
    EXPECT_EQ(Control_Panel->Button2->Caption(), "Exit");
    EXPECT_EQ(Draw2D->Caption(), "Linear Transform");
    EXPECT_NE(Picture(), englishPicture);
    EXPECT_EQ(Picture(), ExportedPicture(Scene));

    // Through another language and back, every text is as it was.
    w.LanguageCombo->UserSelected(2);
    EXPECT_EQ(ChallengesWindow->Caption(), "D\u00e9fis");
    w.LanguageCombo->UserSelected(0);
    const std::vector<std::string> again = EveryText();
    ASSERT_EQ(again.size(), english.size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i], english[i]);
    EXPECT_EQ(Picture(), englishPicture);
}
#endif

} // namespace

TEST_F(TransformWindowTest, TheSliderTakesTheStepTypedInAndThePictureFollowsIt) {
    TTransformWindow& w = Open();
    // Without steps it offers the matrix's cells.
    ASSERT_EQ(w.VaryCombo->Items().size(), 9u);
    EXPECT_EQ(w.VaryCombo->Items()[3], "M row y, column x'");
    EXPECT_TRUE(w.VarySlider->Enabled());

    w.StepsEdit->UserEdited("rotate 30");
    w.StepsEdit->UserEdited("rotate 30\nscale 2");
    EXPECT_EQ(w.VaryCombo->Items(),
              (std::vector<std::string>{"step 1, rotate: the angle", "step 2, scale: the factor"}));
    EXPECT_EQ(w.VaryCombo->ItemIndex(), 1);
    EXPECT_EQ(w.VarySlider->Position(), 20); // tenths
    EXPECT_EQ(w.VarySlider->ValueText(), "step 2, scale: the factor, 2");
    // Typing in the first step gives it the slider.
    w.StepsEdit->UserEdited("rotate 45/2\nscale 2");
    EXPECT_EQ(w.VaryCombo->ItemIndex(), 0);
    EXPECT_EQ(w.VarySlider->Min(), -180);
    EXPECT_EQ(w.VarySlider->Max(), 180);
    EXPECT_EQ(w.VarySlider->Position(), 23);
    EXPECT_EQ(w.VarySlider->ValueText(), "step 1, rotate: the angle, 22.5\u00b0");

    // A degree an arrow key, a page 15 degrees; the picture is the steps'.
    const std::size_t before = Scene.History().UndoSteps();
    EXPECT_TRUE(w.VarySlider->UserKeyDown("Right"));
    EXPECT_EQ(Scene->steps, "rotate 24; scale 2");
    EXPECT_EQ(w.StepsEdit->Text(), "rotate 24\nscale 2");
    EXPECT_EQ(Picture(), ExportedPicture(SceneOfSteps("rotate 24; scale 2")));
    EXPECT_TRUE(w.VarySlider->UserKeyDown("PageUp"));
    EXPECT_TRUE(w.VarySlider->UserKeyDown("Left"));
    EXPECT_FALSE(w.VarySlider->UserKeyDown("Enter"));
    EXPECT_EQ(Scene->steps, "rotate 38; scale 2");
    EXPECT_EQ(w.VarySlider->ValueText(), "step 1, rotate: the angle, 38\u00b0");
    // One sweep is one step to undo, back to the angle as typed.
    EXPECT_EQ(Scene.History().UndoSteps(), before + 1);
    w.UndoButton->Click();
    EXPECT_EQ(Scene->steps, "rotate 45/2; scale 2");
    EXPECT_EQ(w.StepsEdit->Text(), "rotate 45/2\nscale 2");

    // A tenth an arrow key for a factor, and the ends stop it.
    w.VaryCombo->UserSelected(1);
    EXPECT_TRUE(w.VarySlider->UserKeyDown("Left"));
    EXPECT_EQ(Scene->steps, "rotate 45/2; scale 1.9");
    EXPECT_TRUE(w.VarySlider->UserKeyDown("Home"));
    EXPECT_EQ(Scene->steps, "rotate 45/2; scale -5");
    EXPECT_TRUE(w.VarySlider->UserKeyDown("Down"));
    EXPECT_EQ(Scene->steps, "rotate 45/2; scale -5");
    w.VarySlider->UserMoved(3);
    EXPECT_EQ(Scene->steps, "rotate 45/2; scale 0.3");
    EXPECT_EQ(Picture(), ExportedPicture(SceneOfSteps("rotate 45/2; scale 0.3")));
}

// The slider's list names each step's kind in the language; the steps stay as typed.
TEST_F(TransformWindowTest, TheSlidersListSaysTheStepsKindsInTheLanguage) {
    TTransformWindow& w = Open();
    w.StepsEdit->UserEdited("rotate 30 about 0 2\nshear x 1");
    ChooseLanguage("de");
    EXPECT_EQ(w.VaryCombo->Items(), (std::vector<std::string>{
                                        "Schritt 1, Drehung: der Winkel",
                                        "Schritt 1, Drehung: x des Zentrums",
                                        "Schritt 1, Drehung: y des Zentrums",
                                        "Schritt 2, x-Scherung: der Faktor",
                                    }));
    EXPECT_EQ(w.StepsEdit->Text(), "rotate 30 about 0 2\nshear x 1");
    ChooseLanguage("en");
    EXPECT_EQ(w.VaryCombo->Items()[3], "step 2, shear x: the factor");
}

TEST_F(TransformWindowTest, TheSliderMovesAChosenCellOfTheMatrix) {
    TTransformWindow& w = Open();
    w.VaryCombo->UserSelected(3); // row y, column x': the design's 1
    EXPECT_EQ(w.VarySlider->Position(), 10);
    EXPECT_EQ(w.VarySlider->ValueText(), "M row y, column x', 1");
    w.VarySlider->UserKeyDown("Right");
    w.VarySlider->UserKeyDown("Right");
    EXPECT_EQ(w.MatrixEdits[3]->Text(), "1.2");
    EXPECT_EQ(Scene->matrix[1][0], 1.2);
    TScene expected = DesignScene();
    expected.matrix[1][0] = 1.2;
    EXPECT_EQ(Picture(), ExportedPicture(expected));
    EXPECT_NE(w.CommandLineEdit->Text().find("--matrix \"-2 -1 0; 1.2 2 0; 5 6 1\""),
              std::string::npos);
    // A cell typed as an expression keeps its text while another moves.
    Type(w.MatrixEdits[0], "-sqrt(2)");
    w.VarySlider->UserKeyDown("PageDown");
    EXPECT_EQ(w.MatrixEdits[3]->Text(), "0.2");
    EXPECT_EQ(w.MatrixEdits[0]->Text(), "-sqrt(2)");
    EXPECT_NE(w.CommandLineEdit->Text().find("--matrix \"-sqrt(2) -1 0; 0.2 2 0;"),
              std::string::npos);
    // Undo brings the typed text back to the field, not its digits.
    w.UndoButton->Click();
    w.UndoButton->Click();
    EXPECT_EQ(w.MatrixEdits[0]->Text(), "-2");
    w.RedoButton->Click();
    EXPECT_EQ(w.MatrixEdits[0]->Text(), "-sqrt(2)");
    // A field half typed is marked and changes nothing.
    const TScene kept = Scene;
    Type(w.MatrixEdits[0], "1/");
    EXPECT_EQ(w.MatrixEdits[0]->Problem(), "row x, column x': \"1/\" is not a number");
    EXPECT_EQ(Scene.Get(), kept);
}
