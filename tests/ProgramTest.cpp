/*
 * Runs the whole program on a headless backend and checks its windows, how it closes and exits,
 * and what is left after a handler faults. Each test builds a HeadlessProgram, which sets the
 * globals Draw2D and Control_Panel, so the forms may be used only while it lives. The tests press
 * Draw or put a handler of their own on its button, then read the picture's bytes and the texts
 * gathered in backend.reports. The fault cases are rows of one parameterised test, which ends each
 * with a normal press to show that the program still draws.
 */
#include "app/ControlPanel.h"
#include "app/ScenePicture.h"
#include "tests/FaultAsserts.h"
#include "tests/HeadlessProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

TEST(StartUp, WindowsArePreparedAndTheDrawingWindowIsMain) {
    HeadlessProgram program;
    EXPECT_EQ(program.app.MainForm(), Draw2D);
    struct {
        TControl* control;
        const char* caption;
        int left, top, width, height;
    } table[] = {
        {Draw2D, "Linear Transform", 220, 40, 508, 527},
        {Control_Panel, "Control Panel", 14, 41, 205, 121},
        {Control_Panel->Button1, "Draw", 7, 7, 78, 33},
        {Control_Panel->Button2, "Exit", 98, 7, 78, 33},
        {Control_Panel->StaticText9, "\u00A9", 27, 53, 11, 15},
        {Control_Panel->StaticText10, "Graph2d 2005", 40, 53, 74, 15},
        {Draw2D->Panel1, "", 0, 0, 500, 500},
        {Draw2D->Image1, "", 0, 0, 500, 500},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(row.control->Caption(), row.caption);
        EXPECT_EQ(row.control->Left(), row.left);
        EXPECT_EQ(row.control->Top(), row.top);
        EXPECT_EQ(row.control->Width(), row.width);
        EXPECT_EQ(row.control->Height(), row.height);
        EXPECT_TRUE(row.control->Visible());
    }
    // The frame takes the rest of the window: 508 - 500 = 8 pixels across and 527 - 500 = 27 down.
    EXPECT_EQ(Draw2D->ClientWidth(), 500);
    EXPECT_EQ(Draw2D->ClientHeight(), 500);
    EXPECT_EQ(Control_Panel->Button1->TabOrder, 0);
    EXPECT_EQ(Control_Panel->Button2->TabOrder, 1);
    EXPECT_TRUE(program.backend.reports.empty());
}

// The inner braces destroy the program before the globals are read.
TEST(Application, FreesItsFormsAndClearsTheirReferences) {
    { HeadlessProgram program; }
    EXPECT_EQ(Draw2D, nullptr);
    EXPECT_EQ(Control_Panel, nullptr);
}

TEST(Closing, ControlPanelOnlyHidesAndTheDrawingWindowEndsTheProgram) {
    HeadlessProgram program;
    Control_Panel->Close();
    EXPECT_FALSE(Control_Panel->Visible());
    EXPECT_FALSE(program.app.Terminated());
    Draw2D->Close();
    EXPECT_TRUE(program.app.Terminated());
}

TEST(Exit, HidesTheDrawingWindowAndHaltsWithCodeZero) {
    HeadlessProgram program;
    program.PressDraw();
    const std::vector<std::uint8_t> before = program.Picture().Bytes();
    Control_Panel->Button2->Click();
    EXPECT_FALSE(Draw2D->Visible());
    // ASSERT rather than EXPECT, as the next line dereferences the optional.
    ASSERT_TRUE(program.backend.haltCode.has_value());
    EXPECT_EQ(*program.backend.haltCode, 0);
    EXPECT_EQ(program.app.ExitCode(), 0);
    // The first press left the pen at 2, so a press handled here would thicken the axes and change
    // the bytes.
    program.PressDraw(); // no further events are handled
    Draw2D->Image1->Canvas()->Pen->Width = 1;
    program.PressDraw();
    EXPECT_EQ(program.Picture().Bytes(), before);
}

// Back to the state right after start-up, with the real Draw handler.
void ClearAndRestore() {
    // A drawn scene leaves the pen at 2. Old pixels or a wide pen would make the next press differ
    // from a first one.
    Draw2D->ClearPicture(255, 255, 255);
    Draw2D->Image1->Canvas()->Pen->Width = 1;
    Control_Panel->Button1->OnClick = [](TObject* sender) {
        Control_Panel->Transformation(sender);
    };
}

TEST(SetPictureSize, ABadSizeIsReportedAndKeepsThePicture) {
    HeadlessProgram program;
    program.PressDraw();
    const std::vector<std::uint8_t> before = program.Picture().Bytes();
    for (auto [w, h] : {std::pair{-1, 500}, {500, -7}, {2147483647, 2147483647}}) {
        // C++17 does not let a lambda capture structured bindings by name, so each value is copied
        // into the handler.
        Control_Panel->Button1->OnClick = [w = w, h = h](TObject*) {
            Draw2D->SetPictureSize(w, h);
        };
        Control_Panel->Button1->Click();
    }
    ASSERT_EQ(program.backend.reports.size(), 3u);
    EXPECT_EQ(program.backend.reports[0], "Invalid picture size -1 x 500");
    EXPECT_EQ(program.backend.reports[1], "Invalid picture size 500 x -7");
    // Both sides are positive here, so the size is not called invalid but is refused for memory.
    EXPECT_EQ(program.backend.reports[2],
              "Not enough memory for a picture of 2147483647 x 2147483647");
    EXPECT_EQ(Draw2D->Image1->Width(), 500);
    EXPECT_EQ(Draw2D->Panel1->Height(), 500);
    EXPECT_EQ(program.Picture().Bytes(), before);
}

// A handler that faults part-way: the rest of it must not run.
struct FaultCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(TDraw2D&)> faulting;
    const char* message;
    // True where the fault comes after the axis line is painted: pixels already drawn are not
    // taken back.
    bool drawsAxisLineFirst;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class FaultThroughTheForms : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultThroughTheForms, IsReportedAbandonsTheHandlerAndTheNextDrawWorks) {
    const FaultCase& c = GetParam();
    std::vector<std::uint8_t> firstPress;
    {
        // The reference program has a block of its own, so that it is gone, and the global forms
        // with it, before the second one is built.
        HeadlessProgram reference;
        reference.PressDraw();
        firstPress = reference.Picture().Bytes();
    }
    HeadlessProgram program;

    // Gives the coordinate cases a valid mapping to start from, as no Draw press has come before
    // them.
    Draw2D->SetWorldWindow(-2, 9, -1, 13);
    const std::vector<std::uint8_t> before = program.Picture().Bytes();
    bool rest = false;
    Control_Panel->Button1->OnClick = [&](TObject*) {
        c.faulting(*Draw2D);
        rest = true;
    };
    Control_Panel->Button1->Click();
    EXPECT_FALSE(rest);
    ASSERT_EQ(program.backend.reports.size(), 1u);
    EXPECT_EQ(program.backend.reports[0], c.message);
    EXPECT_EQ(program.Picture().Bytes() != before, c.drawsAxisLineFirst);

    ClearAndRestore();
    program.PressDraw();
    EXPECT_EQ(program.backend.reports.size(), 1u);
    EXPECT_EQ(program.Picture().Bytes(), firstPress);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultThroughTheForms,
    ::testing::Values(
        FaultCase{"EqualX", [](TDraw2D& d) { d.SetWorldWindow(1, 1, 0, 1); }, kZeroDivideText,
                  false},
        FaultCase{"EqualY", [](TDraw2D& d) { d.SetWorldWindow(0, 1, 5, 5); }, kZeroDivideText,
                  false},
        FaultCase{"NaNMapped",
                  [](TDraw2D& d) { d.ScreenX(std::numeric_limits<double>::quiet_NaN()); },
                  kInvalidText, false},
        FaultCase{"BeyondInt32", [](TDraw2D& d) { d.ScreenY(-1e12); }, kInvalidText, false},
        FaultCase{"SegmentBeyondInt32",
                  [](TDraw2D& d) {
                      // 1e12 world units at 500 / 11 pixels each come to about 4.5e13, far above
                      // the int32 limit of 2147483647.
                      d.Segment({0, 0, 1}, {1e12, 0, 1}, 0, 0, 0);
                  },
                  kInvalidText, false},
        FaultCase{"AxisEmpty", [](TDraw2D& d) { d.AxisX(3, 3, 0, 255, 0, 0); }, kInvalidText,
                  false},
        FaultCase{"AxisReversed", [](TDraw2D& d) { d.AxisY(5, -1, 0, 255, 0, 0); }, kZeroDivideText,
                  true},
        FaultCase{"AxisIndexBeyondInt32",
                  [](TDraw2D& d) {
                      // The window is still 11 wide, so the axis line maps into the picture; it is
                      // the indices of its marks, near 1e15, that no int32 holds.
                      d.SetWorldWindow(1e15, 1e15 + 11, -1, 13);
                      d.AxisX(1e15, 1e15 + 11, 0, 255, 0, 0);
                  },
                  kInvalidText, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
