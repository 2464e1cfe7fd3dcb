// The export tool, run as its own process.
#include "app/ScenePicture.h"
#include "tests/HeadlessProgram.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one run left behind: the exit code, or -1 if the process did not exit normally, and both
// output streams without carriage returns.
struct ToolRun {
    int status;
    std::string err, out;
};

// Reads the file and then deletes it, so the next run starts without old output. A file that
// cannot be opened gives an empty text.
std::string ReadText(const fs::path& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, f))
            text += buffer;
        std::fclose(f);
    }
    fs::remove(path);
    return text;
}

// Windows programs end their lines with CR LF.
std::string WithoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Runs the tool through the shell and waits for it to end. The arguments go in unquoted, so a test
// must put single quotes around a value with spaces or semicolons, as in --matrix '0 1 0; -1 0 0;
// 0 0 1'.
ToolRun Export(const std::string& args) {
    // The process id keeps test programs running side by side apart. Runs within one process
    // follow each other, so they can share the names.
    const fs::path errFile =
        fs::temp_directory_path() / ("lt-export-stderr-" + std::to_string(::getpid()) + ".txt");
    fs::path outFile = errFile;
    outFile.replace_extension(".out");
    // Another build's tool may be put through the same checks: the Windows one under Wine, the
    // wasm one under node.
    const char* other = std::getenv("LT_EXPORT_TOOL_UNDER_TEST");
    const std::string command = std::string(other ? other : LT_EXPORT_TOOL) + " " + args + " 2>" +
                                errFile.string() + " >" + outFile.string();
    // system() returns a wait status, not the exit code: WEXITSTATUS has a meaning only if
    // WIFEXITED holds.
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, WithoutCarriageReturns(ReadText(errFile)),
            WithoutCarriageReturns(ReadText(outFile))};
}

// Returns the pixels row by row, three bytes each, or an empty vector if the file cannot be read;
// width and height are then left as the caller set them.
std::vector<std::uint8_t> ReadPng(const fs::path& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // The format must be set before PNG_IMAGE_SIZE, which counts bytes by it. For 500 by 500
    // pixels in RGB that is 750000 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    width = int(image.width);
    height = int(image.height);
    return pixels;
}

// Gives each test an empty directory of its own: made before the test, removed with all its
// contents after it. A test can therefore check that nothing was written by looking at the whole
// directory.
class ExportTool : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("lt-export-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ExportTool, WritesExactlyThePictureAfterNPresses) {
    for (int presses : {0, 1, 2}) {
        SCOPED_TRACE(presses);
        // The / binds before +=, so the number is joined to the "p" itself with no separator: two
        // presses give p2.png inside dir.
        const fs::path out = dir / "p" += std::to_string(presses) + ".png";
        const ToolRun run = Export("--presses " + std::to_string(presses) + " " + out.string());
        ASSERT_EQ(run.status, 0) << run.err;
        int width = 0, height = 0;
        const std::vector<std::uint8_t> pixels = ReadPng(out, width, height);
        // The same presses are made on a program inside this process, and its bitmap must equal
        // the file's pixels byte for byte.
        HeadlessProgram program;
        program.PressDraw(presses);
        EXPECT_EQ(width, 500);
        EXPECT_EQ(height, 500);
        EXPECT_EQ(pixels, program.Picture().Bytes());
        // A new file as any program makes one: its owner, at least, may read it.
        EXPECT_NE(fs::status(out).permissions() & fs::perms::owner_read, fs::perms::none);
    }
    // Without --presses the tool presses once, so this file must be as long as the p1.png left by
    // the loop above.
    const ToolRun plain = Export((dir / "default.png").string());
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(fs::file_size(dir / "default.png"), fs::file_size(dir / "p1.png"));
}

TEST_F(ExportTool, DescribesThePictureAsTheWindowTellsScreenReaders) {
    for (int presses : {0, 2}) {
        const ToolRun run = Export("--describe --presses " + std::to_string(presses));
        ASSERT_EQ(run.status, 0) << run.err;
        HeadlessProgram program;
        program.PressDraw(presses);
        EXPECT_EQ(run.out, Draw2D->Image1->Describe() + "\n");
    }
    // With a file as well, both are done.
    const ToolRun both = Export("--describe " + (dir / "d.png").string());
    EXPECT_EQ(both.status, 0);
    EXPECT_TRUE(fs::exists(dir / "d.png"));
    EXPECT_NE(both.out.find("Triangle ABC"), std::string::npos);
    // A frame of a motion that cannot turn says once how it moves.
    const ToolRun frame = Export("--describe --frame 0.5 --matrix '-1 0 0; 0 1 0; 0 0 1'");
    EXPECT_EQ(frame.status, 0) << frame.err;
    const std::string note = "In the motion, each point moves straight to its image";
    const std::size_t at = frame.out.find(note);
    EXPECT_NE(at, std::string::npos) << frame.out;
    // Searching again from one past the first hit proves there is no second. If there was no
    // first, npos + 1 wraps to 0 and the search merely runs over the whole text again.
    EXPECT_EQ(frame.out.find(note, at + 1), std::string::npos) << frame.out;
}

TEST_F(ExportTool, AnswersHelpAndVersion) {
    const ToolRun help = Export("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--describe"), std::string::npos);
    const ToolRun version = Export("--version");
    EXPECT_EQ(version.status, 0);
    // The version is joined to the text by the compiler, so LT_VERSION must expand to a string
    // literal.
    EXPECT_EQ(version.out, "linear-transform-export " LT_VERSION "\n");
}

// The language from --lang or the environment: the help and the refusals speak it, and the
// picture (with no overlay's words) is the same in every language.
TEST_F(ExportTool, SpeaksTheLanguageAskedFor) {
    struct Case {
        const char* args;
        const char* environment; // LANGUAGE's value, or nullptr
        const char* said;
    };
    // The rows settle who wins: --lang beats LANGUAGE ("--lang it" under "de" speaks Italian), a
    // list is tried in order ("nl:pt_BR" passes over nl), and an unknown language in the
    // environment falls back to English.
    const Case cases[] = {
        {"--lang de --help", nullptr, "Aufruf: linear-transform-export"},
        {"--help --lang=fr", nullptr, "combien de fois appuyer sur \"Draw\""},
        {"--help", "es", "cuántas veces pulsar \"Draw\""},
        {"--help", "nl:pt_BR", "quantas vezes clicar em \"Draw\""},
        {"--lang it --help", "de", "quante volte premere \"Draw\""},
        {"--lang en --help", "de", "how many times to press \"Draw\""},
        {"--help", "nl", "how many times to press \"Draw\""}, // no such catalogue: English
    };
    // Only LANGUAGE speaks here, whatever locale the machine has.
    std::vector<std::pair<const char*, std::string>> kept;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name)) {
            // The value is copied into a string because unsetenv may invalidate the pointer that
            // getenv returned. Variables that were not set are not noted, and so stay unset
            // afterwards.
            kept.emplace_back(name, value);
            ::unsetenv(name);
        }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // A null leaves LANGUAGE as it is; those rows name their language with --lang, so it does
        // not matter to them. The tool inherits the environment set here.
        if (c.environment) ::setenv("LANGUAGE", c.environment, 1);
        const ToolRun run = Export(c.args);
        ::setenv("LANGUAGE", "en", 1);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
    }
    for (const auto& [name, value] : kept)
        ::setenv(name, value.c_str(), 1);
    // Unlike an unknown language in LANGUAGE, which falls back to English above, one asked for by
    // --lang is refused with status 2.
    const ToolRun refused = Export("--lang nl --describe");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("linear-transform-export: --lang: unknown language \"nl\"; the "
                               "languages are en, de, fr, es, pt_BR, it\n"),
              std::string::npos)
        << refused.err;
    const ToolRun missing = Export("--describe --lang");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("--lang needs a language: en, de"), std::string::npos);
    const ToolRun german = Export("--lang de --frame 2");
    EXPECT_EQ(german.status, 2);
    // The frame is out of range, and the usage that follows the refusal must already be in the
    // language given before it.
    EXPECT_NE(german.err.find("Aufruf: linear-transform-export"), std::string::npos);

    const ToolRun english = Export("--presses 2 " + (dir / "en.png").string());
    ASSERT_EQ(english.status, 0);
    for (const char* language : {"de", "fr", "es", "pt_BR", "it"}) {
        const fs::path out = dir / (std::string(language) + ".png");
        ASSERT_EQ(Export("--presses 2 --lang " + std::string(language) + " " + out.string()).status,
                  0);
        int width = 0, height = 0;
        EXPECT_EQ(ReadPng(out, width, height), ReadPng(dir / "en.png", width, height)) << language;
    }
}

TEST_F(ExportTool, BadArgumentsGetTheUsageAndStatusTwo) {
    // One row for each way to go wrong: nothing to do, a missing value, a negative one, trailing
    // letters, an unknown option, two output files, and a number too large for a 32-bit int.
    for (const char* args : {"", "--presses", "--presses -1 x.png", "--presses 2x x.png",
                             "--bogus x.png", "a.png b.png", "--presses 99999999999 x.png"}) {
        const ToolRun run = Export(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.err.find("usage: linear-transform-export [--presses N | --frame T] "
                               "[--describe] OUT.png"),
                  std::string::npos)
            << args;
    }
}

// Each frame of an animated GIF as the viewer shows it (every frame drawn over the one before),
// with its delay in hundredths of a second.
struct GifFrame {
    // The whole canvas, not just the part this frame redraws: three bytes a pixel, row by row.
    std::vector<std::uint8_t> rgb;
    int delay;
};

// Plays the file as a viewer would and keeps a copy of the canvas after each frame. The result is
// empty if the file cannot be opened or decoded, or has no global colour table; loops is not
// touched if opening fails.
std::vector<GifFrame> ReadGif(const fs::path& path, bool& loops) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) return {};
    std::vector<GifFrame> frames;
    loops = false;
    if (DGifSlurp(gif) == GIF_OK && gif->SColorMap) {
        // One canvas serves all frames, because a frame may cover only a part of the screen and
        // leaves the rest as it was.
        std::vector<std::uint8_t> canvas(std::size_t(gif->SWidth) * std::size_t(gif->SHeight) * 3);
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage& image = gif->SavedImages[i];
            GraphicsControlBlock control{};
            DGifSavedExtensionToGCB(gif, i, &control);
            // A frame's own colour table goes before the global one, which the check above has
            // made sure exists.
            const ColorMapObject* colours =
                image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
            const GifImageDesc& d = image.ImageDesc;
            for (int y = 0; y < d.Height; ++y)
                for (int x = 0; x < d.Width; ++x) {
                    // The source is indexed by the frame's width, the target by the screen's. On a
                    // screen 500 wide, the first pixel of a frame at left 10, top 20 goes to byte
                    // (20 * 500 + 10) * 3 = 30030.
                    const GifColorType c = colours->Colors[image.RasterBits[y * d.Width + x]];
                    std::uint8_t* to = &canvas[(std::size_t(d.Top + y) * std::size_t(gif->SWidth) +
                                                std::size_t(d.Left + x)) *
                                               3];
                    to[0] = c.Red, to[1] = c.Green, to[2] = c.Blue;
                }
            // Copies the canvas, so later frames do not change the ones already stored.
            frames.push_back({canvas, control.DelayTime});
            // Looping is announced by an application extension whose first block holds these 11
            // bytes. Only its presence is noted, not the number of repeats.
            for (int e = 0; e < image.ExtensionBlockCount; ++e)
                loops |= image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE &&
                         std::string(reinterpret_cast<char*>(image.ExtensionBlocks[e].Bytes), 11) ==
                             "NETSCAPE2.0";
        }
    }
    DGifCloseFile(gif, &error);
    return frames;
}

TEST_F(ExportTool, AnimatesTheMotionFrameByFrameAndEndsOnThePicture) {
    // Under Wine or node each run starts a program of its own: every fifth frame there.
    const int step = std::getenv("LT_EXPORT_TOOL_UNDER_TEST") ? 5 : 1;
    // A turn fitted is drawn in a window that holds its arcs, wider than one press's.
    for (const std::string scene :
         {"", "--matrix '0 -1 0; 1 0 0; 2 0 1'", "--matrix '0 -1 0; 1 0 0; 0 0 1' --fit"}) {
        SCOPED_TRACE(scene);
        // With --fit the animation's window differs from the one a press draws in, so its last
        // frame must not match the plain picture.
        const bool endsOnThePress = scene.find("--fit") == std::string::npos;
        const ToolRun animate = Export("--animate " + (dir / "m.gif").string() + " " + scene);
        ASSERT_EQ(animate.status, 0) << animate.err;
        bool loops = false;
        const std::vector<GifFrame> frames = ReadGif(dir / "m.gif", loops);
        // Frames 0 to 45, both ends included: frame k shows the motion at k/45.
        ASSERT_EQ(frames.size(), 46u);
        EXPECT_TRUE(loops);
        int playTime = 0;
        // The last frame's delay is a pause, so it is left out of the sum. The other 45 make 1.5
        // seconds; as 150 does not divide evenly by 45, the delays cannot all be equal, and only
        // their sum is checked.
        for (std::size_t k = 0; k + 1 < frames.size(); ++k)
            playTime += frames[k].delay;
        EXPECT_EQ(playTime, 150);
        EXPECT_EQ(frames.back().delay, 200);
        // The last frame is compared whatever the step. A step of 7 would go from 42 to 49, past
        // the end, so it is cut to 3 and lands on 45; from 45 the full step then ends the loop.
        for (int k = 0; k <= 45; k += (k + step > 45 && k < 45) ? 45 - k : step) {
            fs::path png = dir / "f";
            png += std::to_string(k) + ".png";
            // The time is passed as a fraction, since most k/45 have no finite decimal form.
            const ToolRun frame =
                Export("--frame " + std::to_string(k) + "/45 " + png.string() + " " + scene);
            ASSERT_EQ(frame.status, 0) << frame.err;
            int width = 0, height = 0;
            ASSERT_EQ(ReadPng(png, width, height), frames[std::size_t(k)].rgb) << "frame " << k;
        }
        ASSERT_EQ(Export((dir / "p.png").string() + " " + scene).status, 0);
        int width = 0, height = 0;
        // Checked both ways: the pictures must be equal without --fit and must differ with it.
        EXPECT_EQ(ReadPng(dir / "p.png", width, height) == frames.back().rgb, endsOnThePress);
    }
}

TEST_F(ExportTool, BadFramesAndAnimationsGetStatusTwoAndWriteNothing) {
    const std::string gif = (dir / "m.gif").string(), png = (dir / "f.png").string();
    for (const std::string& args :
         {"--frame 1.5 " + png, "--frame -0.1 " + png, "--frame x " + png, "--frame 46/45 " + png,
          std::string("--frame"), "--frame 0.5 --presses 2 " + png, std::string("--animate"),
          "--animate " + gif + " " + png, "--animate " + gif + " --presses 2",
          "--animate " + gif + " --frame 1", std::string("--animate ''")}) {
        const ToolRun run = Export(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << args;
        // 25 is the length of the prefix compared, its colon and space included: the reason comes
        // first, before the usage.
        EXPECT_EQ(run.err.substr(0, 25), "linear-transform-export: ") << args;
    }
    // Several of the refused commands named a good output path, so an empty directory shows that
    // refusal comes before any writing.
    EXPECT_TRUE(fs::is_empty(dir));
    // A frame beyond the picture's pixels: reported, status 1, no file.
    const ToolRun fault = Export("--animate " + gif + " --matrix '1e12 0 0; 0 1e12 0; 0 0 1'");
    EXPECT_EQ(fault.status, 1);
    EXPECT_NE(fault.err.find("could not be drawn"), std::string::npos) << fault.err;
    // The directory "no" does not exist. The tool must report that and not create it, which the
    // last check would notice.
    const ToolRun missing = Export("--animate " + (dir / "no" / "m.gif").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot write"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(ExportTool, OtherScenesBadOnesAndFaultsWriteNothing) {
    const fs::path out = dir / "scene.png";
    // The option after the file name is deliberate: options may stand on either side of it.
    const ToolRun rotated =
        Export("--matrix '0 1 0; -1 0 0; 0 0 1' --fit " + out.string() + " --presses 2");
    ASSERT_EQ(rotated.status, 0) << rotated.err;
    EXPECT_TRUE(fs::exists(out));
    // Removed so that the check at the end speaks only of the runs that fail.
    fs::remove(out);
    const ToolRun bad = Export("--window '0 1 1 0' " + out.string());
    EXPECT_EQ(bad.status, 2);
    // Only the first line is compared, as the usage follows it.
    EXPECT_EQ(bad.err.substr(0, bad.err.find('\n')),
              "linear-transform-export: --window \"0 1 1 0\": ymin must be less than ymax");
    const ToolRun sparkles = Export("--show sparkles " + out.string());
    EXPECT_EQ(sparkles.status, 2);
    EXPECT_EQ(sparkles.err.substr(0, sparkles.err.find('\n')),
              "linear-transform-export: --show \"sparkles\": \"sparkles\" is not an overlay; the "
              "overlays are labels, grid, basis, area, eigen, steps, or all");
    EXPECT_NE(sparkles.err.find("usage: "), std::string::npos);
    // 1e300 is a number the tool can read, so this is not a usage error: the arithmetic fails
    // later, giving status 1 and a single line without the usage.
    const ToolRun fault = Export("--triangle '1e300 0; 4 1; 1 4' " + out.string());
    EXPECT_EQ(fault.status, 1);
    EXPECT_EQ(fault.err, "linear-transform-export: Invalid floating point operation\n");
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(ExportTool, UnwritablePathsFailCleanlyWithStatusOne) {
    const fs::path missing = dir / "no-such-dir" / "out.png";
    const fs::path readOnly = dir / "ro";
    fs::create_directories(readOnly);
    // Read and execute without write: the directory can be entered, but no file can be made in it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    const bool root =
        ::geteuid() == 0; // root writes anywhere; the permission case then says nothing
    // Three ways to be unwritable: the parent is missing, the target is itself a directory, or its
    // directory forbids writing.
    for (const fs::path& target : {missing, dir, readOnly / "out.png"}) {
        if (root && target == readOnly / "out.png") continue;
        const ToolRun run = Export(target.string());
        EXPECT_EQ(run.status, 1) << target;
        EXPECT_NE(run.err.find("cannot write " + target.string()), std::string::npos) << run.err;
        // Exactly one line: a path that cannot be written gets no usage, unlike a bad argument.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // Deleting anything inside ro needs write permission on it, so that comes back before TearDown
    // removes the tree.
    fs::permissions(readOnly, fs::perms::owner_all);
    // Nothing half-written is left behind anywhere.
    std::size_t entries = 0;
    // Adds 1 for each entry that is not a directory, at any depth, so a temporary file left beside
    // a target would count too.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        entries += !entry.is_directory();
    EXPECT_EQ(entries, 0u);
}

} // namespace

namespace {

TEST_F(ExportTool, ChecksAChallengeAndSaysWhatIsOff) {
    // Status 0 means met and 1 not met. The second row drops the last step of the first, translate
    // -1 1, and so ends 1 right and 1 down of the target. The third row's matrix is the first
    // row's three steps multiplied out: (x, y) goes to (x, -y), then (y, x), then (y - 1, x + 1).
    const struct {
        const char* args;
        int status;
        const char* out;
    } cases[] = {
        {"--challenge 18 --steps 'reflect x; rotate 90; translate -1 1' --check", 0,
         "Met in 3 steps, the fewest\n"},
        {"--challenge 18 --steps 'reflect x; rotate 90' --check", 1,
         "right shape and orientation, but 1 to the right and 1 down: change the third row\n"},
        // Made with a tool the level does not allow: judged, and said so.
        {"--challenge 18 --matrix '0 1 0; 1 0 0; -1 1 1' --check", 0,
         "Met (the fewest is 3 steps). Not by the rules: this challenge does not allow typing "
         "M\n"},
        {"--check --challenge 'title \"Own\" solution \"rotate 90\"' --steps 'rotate 90'", 0,
         "Met in 1 step, the fewest\n"},
    };
    for (const auto& k : cases) {
        const ToolRun run = Export(k.args);
        EXPECT_EQ(run.status, k.status) << k.args << "\n" << run.err;
        EXPECT_EQ(run.out, k.out) << k.args;
    }
    // Status 2 keeps a question that cannot be judged apart from an answer that is wrong. Nothing
    // may appear on standard output, where a verdict would be read.
    for (const char* bad : {"--challenge 25 --check", "--challenge 'target \"1\"' --check",
                            "--check", "--challenge 1 --fit --check"}) {
        const ToolRun run = Export(bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_EQ(run.out, "") << bad;
    }
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the text, with the usage right after it.
    EXPECT_EQ(Export("--challenge 25 --check")
                  .err.rfind("linear-transform-export: --challenge "
                             "\"25\": there is no level 25 (they go "
                             "from 1 to 24)\nusage:",
                             0),
              0u);
}

TEST_F(ExportTool, DrawsAndNamesTheTarget) {
    // No steps are given, so the feedback speaks of the triangle as it stands, short of the target
    // by a quarter turn counterclockwise.
    const ToolRun run = Export("--challenge 7 --describe");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Target triangle A\u2032B\u2032C\u2032 in orange, corners A\u2032 "
                           "(-1, 1), B\u2032 (-1, 3) and C\u2032 (-2, 1).\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Challenge 7 of 24, \"Quarter turn\": Turn the triangle about the "
                           "origin onto the target. Feedback: Turned 90\u00b0 too far clockwise."),
              std::string::npos)
        << run.out;
    const fs::path with = dir / "with.png";
    ASSERT_EQ(Export("--challenge 7 --show labels " + with.string()).status, 0);
    int w = 0, h = 0;
    const std::vector<std::uint8_t> pixels = ReadPng(with, w, h);
    // ReadPng leaves w at 0 when it fails, so an unreadable file stops the test here instead of
    // showing up as a missing colour.
    ASSERT_EQ(w, 500);
    // The target's orange is in the picture.
    bool orange = false;
    // Goes pixel by pixel, three bytes at a time. The colour must match exactly, so blended edge
    // pixels do not count, but a single full one is enough. Writing i + 2 < size avoids the wrap
    // that size - 2 would have on an empty vector.
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3)
        orange = orange || (pixels[i] == 200 && pixels[i + 1] == 100 && pixels[i + 2] == 0);
    EXPECT_TRUE(orange);
}

} // namespace
