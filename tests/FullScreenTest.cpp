// The picture over the whole screen: where it lies, which picture pixel each screen pixel shows
// and takes the pointer to, and how F11, the menu and Escape go in and out of it.
#include "app/ControlPanel.h"
#include "app/scene/CurrentScene.h"
#include "forms/Menus.h"
#include "graphics/NearestScale.h"
#include "tests/HeadlessProgram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

struct FitCase {
    int screenWidth, screenHeight;
    TScreenPlace place;
};

TEST(FullScreenPlace, FillsTheShorterSideInTheMiddleOfTheOther) {
    const FitCase cases[] = {
        {1366, 768, {299, 0, 768, 768}},    // a school laptop: nearest neighbour
        {1000, 1000, {0, 0, 1000, 1000}},   // 2 x 2 blocks
        {1920, 1080, {420, 0, 1080, 1080}}, // a projector
        {1500, 1000, {250, 0, 1000, 1000}},
        {720, 1280, {0, 280, 720, 720}}, // a screen on its side
        {1, 1, {0, 0, 1, 1}},
        {0, 768, {0, 0, 0, 0}},
    };
    for (const FitCase& c : cases) {
        const TScreenPlace got = FitOnScreen(500, 500, c.screenWidth, c.screenHeight);
        EXPECT_EQ(got.left, c.place.left) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(got.top, c.place.top) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(got.width, c.place.width) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(got.height, c.place.height) << c.screenWidth << "x" << c.screenHeight;
    }
    // A picture wider than tall keeps its shape.
    const TScreenPlace wide = FitOnScreen(400, 100, 1366, 768);
    EXPECT_EQ(wide.width, 1366);
    EXPECT_EQ(wide.height, 341);
    EXPECT_EQ(wide.top, (768 - 341) / 2);
}

// The pointer lands on the very picture pixel the screen shows there, at a whole factor and at a
// fraction, and past the edges keeps counting, as a drag beyond the picture does.
TEST(FullScreenPlace, ThePointerMapsBackToThePixelShown) {
    const int side = 7;
    std::vector<std::uint8_t> source(side * side * 3);
    for (int i = 0; i < side * side; ++i)
        source[std::size_t(i) * 3] = std::uint8_t(i);
    for (const int screen : {7, 14, 10, 23}) {
        const TScreenPlace place = FitOnScreen(side, side, screen + 5, screen);
        std::vector<std::uint8_t> shown(std::size_t(place.width * place.height * 3));
        ScaleNearest(source.data(), side, side, side * 3, shown.data(), place.width, place.height,
                     std::size_t(place.width) * 3);
        for (int y = 0; y < place.height; ++y)
            for (int x = 0; x < place.width; ++x) {
                const int px = PicturePixelAt(place.left + x, place.left, place.width, side);
                const int py = PicturePixelAt(y, place.top, place.height, side);
                ASSERT_EQ(shown[std::size_t(y * place.width + x) * 3], py * side + px)
                    << "screen " << screen << " at " << x << "," << y;
            }
        EXPECT_EQ(PicturePixelAt(place.left - 1, place.left, place.width, side), -1);
        EXPECT_EQ(PicturePixelAt(place.left + place.width, place.left, place.width, side), side);
    }
    EXPECT_EQ(PicturePixelAt(-3, 0, 14, 7), -2); // 2 x 2 blocks: rounded down below 0 too
    EXPECT_EQ(PicturePixelAt(5, 0, 0, 7), 0);
}

using FullScreenTest = DrawnProgramTest;

TEST_F(FullScreenTest, F11AndTheMenuGoInAndF11OrEscapeComeBack) {
    const std::vector<std::uint8_t> before = program->Picture().Bytes();
    TMenuItem* item = Image().PopupMenu->FindShortCut("F11");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, "&Full screen");
    // From the control panel too, as the picture's other shortcuts.
    EXPECT_TRUE(Control_Panel->PressShortCut("F11"));
    EXPECT_TRUE(Image().FullScreen());
    // The window stays as designed, and so does the picture.
    EXPECT_EQ(Draw2D->ClientWidth(), 500);
    EXPECT_EQ(Draw2D->ClientHeight(), 500);
    EXPECT_EQ(program->Picture().Bytes(), before);
    // F11 on the full-screen picture: the form's shortcut.
    EXPECT_TRUE(Image().UserFullScreenKeyDown("", "F11"));
    EXPECT_FALSE(Image().FullScreen());
    item->Click();
    EXPECT_TRUE(Image().FullScreen());
    EXPECT_TRUE(Image().UserFullScreenKeyDown("Esc", "Esc"));
    EXPECT_FALSE(Image().FullScreen());
    // Escape elsewhere is not full screen's.
    EXPECT_FALSE(Image().UserFullScreenKeyDown("Esc", "Esc"));
    // The browser or the window manager left it: the model follows.
    item->Click();
    Image().UserLeftFullScreen();
    EXPECT_FALSE(Image().FullScreen());
}

TEST_F(FullScreenTest, KeysGoToThePictureAndTheShortcutsFirst) {
    Image().SetFullScreen(true);
    // Escape during a drag gives the drag up, and stays on the full screen.
    const TScene before = Scene;
    Image().UserMouseDown(TMouseButton::mbLeft, ssLeft, 250, 250);
    Image().UserMouseMove(ssLeft, 300, 320);
    EXPECT_TRUE(Image().UserFullScreenKeyDown("Esc", "Esc"));
    EXPECT_TRUE(Image().FullScreen());
    Image().UserMouseUp(TMouseButton::mbLeft, 0, 300, 320);
    EXPECT_EQ(Scene->window.xmin, before.window.xmin);
    // Tab reaches the handles there too; the shortcuts work (Ctrl+Z undoes a drag made there).
    EXPECT_TRUE(Image().UserFullScreenKeyDown("Tab", "Tab"));
    EXPECT_TRUE(Image().UserFullScreenKeyDown("Esc", "Esc")); // lets the handle go
    EXPECT_TRUE(Image().FullScreen());
    Image().UserMouseDown(TMouseButton::mbLeft, ssLeft, 250, 250);
    Image().UserMouseMove(ssLeft, 300, 320);
    Image().UserMouseUp(TMouseButton::mbLeft, 0, 300, 320);
    EXPECT_NE(Scene->window.xmin, before.window.xmin);
    EXPECT_TRUE(Image().UserFullScreenKeyDown("", "Ctrl+Z"));
    EXPECT_EQ(Scene->window.xmin, before.window.xmin);
    EXPECT_FALSE(Image().UserFullScreenKeyDown("", "Ctrl+Q"));
    EXPECT_TRUE(Image().FullScreen());
}

} // namespace
