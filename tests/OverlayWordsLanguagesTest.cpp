// The overlays' words in each language: they fit the built-in Latin-1 glyphs, their boxes still
// never cover one another (the longer German words too), and the words are all that changes in
// the picture.
#include "app/ScenePicture.h"
#include "app/scene/CurrentScene.h"
#include "app/text/SceneOptions.h"
#include "graphics/Bitmap.h"
#include "i18n/Language.h"
#include "i18n/Latin1.h"
#include "plot/Graph2d_2005.h"
#include "tests/HeadlessProgram.h"
#include "tests/ShellWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

// Scenes where every kind of word is written: the determinant, eigenvalues, a centre, a mirror,
// a line of kept points, every direction kept.
const char* const kScenes[] = {
    "--show all",
    "--matrix '0 1 0; 1 0 0; 0 0 1' --triangle '2 0; 5 1; 4 2' --show all",
    "--matrix '1 0 0; 2 1 0; 3 0 1' --window '-4 14 -6 9' --show all",
    "--matrix '2 0 0; 0 2 0; 0 0 1' --window '-4 14 -6 9' --show all",
    "--matrix '0.5 0 0; 0 -1.5 0; 1 1 1' --fit --show all",
    "--steps 'translate -1 -1; rotate 90; translate 1 1' --fit --show all",
};

// The copies outlive the next drawing, and they keep the order in which the items were drawn,
// which LegendFrame needs to take the last one as a line of the legend.
std::vector<TDrawnWords> WordsDrawn() {
    std::vector<TDrawnWords> words;
    for (const TDrawnItem& item : Draw2D->Drawn.items)
        if (const auto* w = std::get_if<TDrawnWords>(&item)) words.push_back(*w);
    return words;
}

// Edges that only touch do not count: a box at left 0 with width 10 and another at left 10 share
// no pixel column. The order of the two boxes makes no difference.
bool Overlap(const TDrawnWords& a, const TDrawnWords& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool Inside(const std::vector<TDrawnWords>& words, int x, int y) {
    for (const TDrawnWords& w : words)
        if (x >= w.left && x < w.left + w.width && y >= w.top && y < w.top + w.height) return true;
    return false;
}

// The legend's frame, about its lines (the last words drawn, one under another at one left), as
// wide as its widest line in each language: its edges move with the words. None where nothing is
// drawn.
TDrawnWords LegendFrame(const std::vector<TDrawnWords>& words) {
    if (words.empty()) return {};
    const std::int64_t pad = 3, left = words.back().left;
    std::int64_t top = words.back().top, bottom = top + words.back().height, width = 0;
    for (const TDrawnWords& w : words)
        if (w.left == left) {
            top = std::min(top, w.top);
            bottom = std::max(bottom, w.top + w.height);
            width = std::max(width, w.width);
        }
    // Three pixels of padding on each side, and one more column at the left and the right. Lines
    // at left 10, from top 20 to bottom 44, the widest 50, give a frame at (6, 17), 58 wide and 30
    // high.
    return {{}, left - pad - 1, top - pad, width + 2 * pad + 2, bottom - top + 2 * pad, {}};
}

class OverlayWordsInEachLanguage : public ::testing::Test {
protected:
    HeadlessProgram program;
    // The language outlasts the fixture, so it is put back here for whichever test runs next, even
    // when an assertion ended this one early.
    void TearDown() override { SetLanguage(kEnglish); }
    void Draw(const char* options) {
        // Starting from the design's scene, whatever the options leave out keeps the design's
        // value.
        TScene scene = DesignScene();
        ASSERT_FALSE(ReadSceneArguments(ShellWords(options, '\''), scene)) << options;
        DrawSceneAfresh(scene);
    }
};

TEST_F(OverlayWordsInEachLanguage, FitTheGlyphsAndNeverCoverOneAnother) {
    for (const std::string_view language : Languages()) {
        ASSERT_TRUE(SetLanguage(language));
        for (const char* scene : kScenes) {
            SCOPED_TRACE(std::string(language) + ": " + scene);
            Draw(scene);
            const std::vector<TDrawnWords> words = WordsDrawn();
            EXPECT_FALSE(words.empty());
            for (std::size_t i = 0; i < words.size(); ++i) {
                // Latin1Of writes a question mark for a character without a glyph, so finding one
                // means a word could not be written. The words themselves must therefore hold no
                // question mark of their own.
                EXPECT_EQ(words[i].text.find('?'), std::string::npos) << words[i].text;
                for (std::size_t j = i + 1; j < words.size(); ++j)
                    EXPECT_FALSE(Overlap(words[i], words[j]))
                        << words[i].text << " / " << words[j].text;
            }
        }
    }
}

TEST_F(OverlayWordsInEachLanguage, AreAllThatChangesInThePicture) {
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        // The loop below leaves the last language set, so the next scene has to return to English
        // before its reference picture is drawn.
        SetLanguage(kEnglish);
        Draw(scene);
        // A copy, since each later Draw changes the program's picture.
        const std::vector<std::uint8_t> english = program.Picture().Bytes();
        const int width = program.Picture().Width(), height = program.Picture().Height();
        const std::vector<TDrawnWords> englishWords = WordsDrawn();
        for (const std::string_view language : Languages()) {
            ASSERT_TRUE(SetLanguage(language));
            Draw(scene);
            const std::vector<TDrawnWords> words = WordsDrawn();
            const std::vector<std::uint8_t> pixels = program.Picture().Bytes();
            // Equal sizes keep the index below within both pictures.
            ASSERT_EQ(pixels.size(), english.size());
            const std::vector<TDrawnWords> frames = {LegendFrame(englishWords), LegendFrame(words)};
            int changed = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // Three bytes a pixel, rows following without a gap: in a picture 500 wide,
                    // (2, 1) starts at byte (500 + 2) * 3 = 1506.
                    const std::size_t at =
                        (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
                    if (std::equal(&pixels[at], &pixels[at] + 3, &english[at])) continue;
                    ++changed;
                    // The English boxes count too, because a pixel may differ where an English
                    // word stood and the new one does not reach.
                    EXPECT_TRUE(Inside(englishWords, x, y) || Inside(words, x, y) ||
                                Inside(frames, x, y))
                        << language << " at " << x << ", " << y;
                }
            // Without this, a language whose words were left in English would pass. English itself
            // has nothing to change.
            if (language != kEnglish) {
                EXPECT_GT(changed, 0) << language;
            }
        }
    }
}

// Each step's image is named by its number and its kind's word in the language, in Latin-1.
TEST_F(OverlayWordsInEachLanguage, NameEachStepInTheLanguage) {
    const struct {
        std::string_view language;
        const char* first;  // "translate -1 -1"
        const char* second; // "rotate 90"
    } names[] = {
        {kEnglish, "1 translate", "2 rotate"},
        {"de", "1 Verschiebung", "2 Drehung"},
        {"fr", "1 translation", "2 rotation"},
        {"es", "1 traslaci\xF3n", "2 rotaci\xF3n"},
        {"pt_BR", "1 transla\xE7\xE3o", "2 rota\xE7\xE3o"},
        {"it", "1 traslazione", "2 rotazione"},
    };
    for (const auto& n : names) {
        ASSERT_TRUE(SetLanguage(n.language));
        // The scene with three steps. Only two names are looked for, as the last step's triangle
        // is the image itself.
        Draw(kScenes[5]);
        std::vector<std::string> texts;
        for (const TDrawnWords& w : WordsDrawn())
            texts.push_back(w.text);
        for (const char* name : {n.first, n.second})
            EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end())
                << n.language << ": " << name;
    }
}

TEST(Latin1, KeepsWhatTheGlyphsHaveAndMarksTheRest) {
    EXPECT_EQ(Latin1Of("areas \u00d7 2"), "areas \xD7 2");
    // The expected text is split after \xE4 because a hex escape takes in every hex digit that
    // follows, and the c of "che" is one.
    EXPECT_EQ(Latin1Of("Fl\u00e4che, \u00e9, \u00f1, \u00e7, \u00b0"),
              "Fl\xE4"
              "che, \xE9, \xF1, \xE7, \xB0");
    // One mark for each character, not for each byte: in UTF-8 the first takes three bytes and the
    // second two.
    EXPECT_EQ(Latin1Of("\u2260 \u0153"), "? ?"); // beyond Latin-1
    // C3 opens a sequence of two bytes, and the text ends before the second.
    EXPECT_EQ(Latin1Of("a\xC3"), "a?");          // a sequence cut short
}

} // namespace
