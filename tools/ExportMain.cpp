// linear-transform-export [--presses N | --frame T] [scene options] [--describe] OUT.png
// linear-transform-export --animate OUT.gif [scene options]
// Runs the program's start-up and its Draw handler N times with no display, then writes the
// picture the drawing window would show; or one frame of the motion from the identity to the
// matrix, or the whole motion as an animated GIF.
#include "app/ControlPanel.h"
#include "app/LanguageArgument.h"
#include "app/LinearTransform.h"
#include "app/MotionFrames.h"
#include "app/ScenePicture.h"
#include "app/scene/ChallengeFeedback.h"
#include "app/scene/CurrentScene.h"
#include "app/scene/TransformMotion.h"
#include "app/text/ChallengeWords.h"
#include "app/text/SceneOptions.h"
#include "forms/HeadlessBackend.h"
#include "graphics/PngFile.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"
#include "numeric/X87Precision.h"
#include "tools/GifFile.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

// Reads the arguments into local settings, refuses combinations that make no sense, then starts
// the program on a headless backend and draws into the window's own image. Scene is set before the
// start-up, and the picture is afterwards read from Draw2D. Drawing goes through the application's
// event handling or a button click, and what went wrong is collected in the backend's reports.
// Those are looked at before a still picture is written, so a faulted drawing ends with status 1
// instead of a file. Bad arguments end with 2 before anything is drawn.
void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 _("usage: linear-transform-export [--presses N | --frame T] [--describe] OUT.png\n"
                   "       linear-transform-export [--presses N | --frame T] --describe\n"
                   "       linear-transform-export --animate OUT.gif\n"
                   "       linear-transform-export --challenge N|TEXT [--matrix M | --steps S] "
                   "--check\n"
                   "  scene options, before or after: [--lang CODE] %s\n"),
                 kSceneSynopsis);
}

// N_ only marks the text for translation, since a constant is fixed before any language is chosen;
// main looks it up with _() when it prints it.
constexpr const char* kHelp = N_(
    "\n"
    "Writes the picture of linear-transform after N presses of \"Draw\" (default 1; 0 gives the\n"
    "white picture) to OUT.png, byte for byte what the drawing window shows. No display is\n"
    "needed.\n"
    "\n"
    "  --presses N   how many times to press \"Draw\"\n"
    "  --frame T     instead, the motion's frame at time T, from 0 (the identity) to 1 (the\n"
    "                picture of one press): a number (0.5) or frame k of N (15/45)\n"
    "  --animate OUT.gif\n"
    "                the motion as an animated GIF: 30 frames a second for 1.5 s (with\n"
    "                --steps, 1 s a step, one after another), the last frame held for 2 s,\n"
    "                looping\n"
    "  --describe    print what the picture shows, in words, as a screen reader hears it\n"
    "  --lang CODE   the language: en, de, fr, es, pt_BR or it (otherwise the\n"
    "                environment's: LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
    "  --check       with --challenge: print what is off between the image and the target,\n"
    "                or that it is met; exit with 0 when met, 1 when not\n"
    "  -h, --help    show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n");
constexpr const char* kExitStatus = N_(
    "\n"
    "Exit status: 0 on success, 1 when drawing faults or the file cannot be written (no file is\n"
    "written then), 2 for bad arguments; with --check, 0 when the challenge is met, 1 when not.\n");

// A path that does not exist, or cannot be examined, is not a directory here, so the name of a new
// file passes. stat follows links, so a link to a directory counts as one.
bool IsDirectory(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The motion, frame 0 to the last, each shown for 1/30 s (3, 3 and 4 hundredths in turn), the last
// held for 2 s. Returns "" or why it was not written.
std::string WriteMotion(const std::string& path) {
    TGifAnimation gif;
    TMotionFrames frames(Scene);
    // This is the number of the last frame, not how many there are: the loop adds last + 1 frames,
    // at times 0/last to last/last.
    const int last = frames.Frames();
    for (int k = 0; k <= last; ++k) {
        // Set only once DrawFrame has returned, so it stays false if the handler was left early,
        // and the motion is given up at that frame.
        bool drawn = false;
        TApplication::Current().HandleEvent([k, last, &drawn, &frames] {
            frames.DrawFrame({double(k), double(last)});
            drawn = true;
        });
        if (!drawn)
            return Filled(_("frame %s of the motion could not be drawn"), {std::to_string(k)});
        // Three frames take 3 + 3 + 4 = 10 hundredths, exactly 3/30 s. With last = 45, frames 0 to
        // 44 make 15 such groups, 1.5 s, and frame 45 adds the 2 s hold. The test for the last
        // frame comes first, so its place in a group does not matter.
        const int delay = k == last ? 200 : k % 3 == 2 ? 4 : 3;
        if (std::string why = gif.AddFrame(*Draw2D->Image1->Picture->Bitmap(), delay); !why.empty())
            return Filled(_("cannot write %s: %s"), {path, why});
    }
    // The path is used for writing only here, after every frame is in, so a failure in the loop
    // leaves no file.
    return gif.Write(path);
}

// Returns the exit status 2, so that main can report and leave in one statement.
int UsageError(const std::string& why) {
    std::fprintf(stderr, "linear-transform-export: %s\n", why.c_str());
    PrintUsage(stderr);
    return 2;
}

// The whole text must be a number that fits an int: "12x" stops before the end, "" and "+3" do not
// parse, too large a value gives an error code, and "-1" parses but fails the last test.
bool ParseCount(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && ptr != text && out >= 0;
}

} // namespace

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    // Emscripten starts with a umask of 0777, which would leave the files written unreadable.
    umask(022);
#endif
    // Done before any option is read or anything is drawn, so that all the arithmetic that follows
    // runs at the same precision.
    if (!UseX87ExtendedPrecision()) {
        std::fputs("linear-transform-export: this processor's extended precision cannot be set; "
                   "the picture would be wrong\n",
                   stderr);
        return 1;
    }
    int presses = 1;
    bool pressesGiven = false;
    std::optional<TMotionTime> frame;
    const char* animation = nullptr;
    bool describe = false;
    bool check = false;
    const char* out = nullptr;
    // A pass of its own before the loop, so that a complaint about an argument standing before
    // --lang is already in the chosen language.
    if (const std::string why = ChooseLanguage(argc, argv); !why.empty()) return UsageError(why);
    TSceneOptions sceneOptions;
    for (int i = 1; i < argc; ++i) {
        // Already dealt with above, so only skipped: for a length of 2, i moves on by one here and
        // by one more in the loop's own step.
        if (const int length = LanguageArgumentLength(argc, argv, i)) {
            i += length - 1;
            continue;
        }
        switch (sceneOptions.Take(argc, argv, i)) {
        case TOptionTaken::Yes:
            --i;
            continue; // Take already moved past it
        case TOptionTaken::Bad:
            return UsageError(sceneOptions.Refusal().Why());
        case TOptionTaken::No:
            break;
        }
        const std::string arg = argv[i];
        // Answered as soon as it is met: a bad option before it is still refused, but those after
        // it are not looked at, except for the language.
        if (arg == "-h" || arg == "--help") {
            PrintUsage(stdout);
            std::fputs(_(kHelp), stdout);
            std::fputs(_(kSceneHelp), stdout);
            std::fputs(_(kExitStatus), stdout);
            return 0;
        }
        if (arg == "--version") {
            std::puts("linear-transform-export " LT_VERSION);
            return 0;
        }
        if (arg == "--describe") {
            describe = true;
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--presses") {
            if (i + 1 >= argc) return UsageError(_("--presses needs a count"));
            if (!ParseCount(argv[++i], presses))
                return UsageError(_("--presses takes a whole number from 0 up"));
            // Kept apart from the count, whose default of 1 looks the same as "--presses 1"; only
            // the latter clashes with --frame and --animate.
            pressesGiven = true;
        } else if (arg == "--frame") {
            if (i + 1 >= argc) return UsageError(_("--frame needs a time from 0 to 1"));
            // Creates the value first, so that ReadMotionTime has somewhere to write; from here
            // on, frame also tells that the option was given.
            frame.emplace();
            if (TRefusal refused = ReadMotionTime(argv[++i], *frame))
                return UsageError("--frame: " + refused.Why());
        } else if (arg == "--animate") {
            if (i + 1 >= argc) return UsageError(_("--animate needs a file name"));
            animation = argv[++i];
            if (!*animation) return UsageError(_("the animation's file name is empty"));
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return UsageError(Filled(_("unknown option %s"), {ShownText(arg)}));
        } else if (out) {
            return UsageError(_("only one output file may be given"));
        } else {
            out = argv[i];
        }
    }
    // Needs all the arguments to have been taken, and comes before the scene or the challenge is
    // used.
    if (!sceneOptions.Finish()) return UsageError(sceneOptions.Refusal().Why());
    if (frame && pressesGiven) return UsageError(_("--frame and --presses cannot go together"));
    if (animation && (pressesGiven || frame))
        return UsageError(_("--animate draws every frame itself: give no --presses or --frame"));
    if (animation && out) return UsageError(_("--animate writes only its own file"));
    if (out && !*out) return UsageError(_("the output file name is empty"));
    if (check && !sceneOptions.challenge) return UsageError(_("--check needs --challenge"));
    if (check && animation) return UsageError(_("--check and --animate cannot go together"));
    if (!out && !describe && !animation && !check) return UsageError(_("no output file given"));
    // Checked before drawing, to fail early. The arguments are well formed, so the status is 1 and
    // no usage is shown.
    for (const char* path : {out, animation})
        if (path && IsDirectory(path)) {
            std::fprintf(stderr, "linear-transform-export: %s\n",
                         Filled(_("cannot write %s: Is a directory"), {path}).c_str());
            return 1;
        }

    Scene = sceneOptions.scene;
    // Judged on the scene as given, whatever the tools: the words say where it breaks the rules.
    std::optional<TFeedback> feedback;
    if (sceneOptions.challenge)
        feedback = ChallengeFeedback(*sceneOptions.challenge, AttemptOfScene(Scene));
    // feedback is set here, because --check without --challenge was refused above.
    if (check) std::printf("%s\n", feedback->words.c_str());
    // An unmet challenge gives 1 only with --check. The status is kept for the end, so the picture
    // and the description still come out.
    const int done = check && !feedback->met ? 1 : 0;
    // The application works on this backend, so the backend is declared first and destroyed last.
    THeadlessBackend backend;
    TApplication app(backend);
    StartLinearTransform(app);
    if (animation) {
        const std::string error = WriteMotion(animation);
        for (const std::string& report : backend.reports)
            std::fprintf(stderr, "linear-transform-export: %s\n", report.c_str());
        if (!error.empty()) std::fprintf(stderr, "linear-transform-export: %s\n", error.c_str());
        if (!error.empty() || !backend.reports.empty()) return 1;
        // The image now holds the last frame, so the description is of the motion's end.
        if (describe) {
            std::printf("%s\n", Draw2D->Image1->Describe().c_str());
            const std::string straight = SceneMotionSentence(Scene);
            if (!straight.empty()) std::printf(_("In the motion, %s.\n"), straight.c_str());
        }
        return 0;
    }
    // Run as an event, as a press of the button would be, so that the check of the reports below
    // covers it too.
    if (frame) app.HandleEvent([&frame] { DrawSceneAfresh(SceneAtTime(Scene, *frame)); });
    // presses is still 1 when --frame is given, so the test of frame is what keeps the button from
    // drawing over it. With --presses 0 the picture stays as the start-up left it.
    for (int i = 0; !frame && i < presses; ++i)
        Control_Panel->Button1->Click();
    for (const std::string& report : backend.reports)
        std::fprintf(stderr, "linear-transform-export: %s\n", report.c_str());
    // A faulted press leaves a picture the window would show, but not the one asked for.
    if (!backend.reports.empty()) return 1;

    // Comes before the file is written, so the words are printed even if writing then fails. The
    // sentence on the motion is added only for --frame, as presses show no motion.
    if (describe) {
        std::printf("%s\n", Draw2D->Image1->Describe().c_str());
        const std::string straight = SceneMotionSentence(Scene);
        if (frame && !straight.empty()) std::printf(_("In the motion, %s.\n"), straight.c_str());
        if (feedback)
            std::printf(
                "%s\n",
                DescribeChallenge(*sceneOptions.challenge, sceneOptions.level, *feedback).c_str());
    }
    // With only --describe or --check there is nothing to write, and the outcome of the check, or
    // 0, is the status.
    if (!out) return done;
    const std::string error = WritePngFile(*Draw2D->Image1->Picture->Bitmap(), out);
    // A file that could not be written gives 1 even when the challenge is met.
    if (!error.empty()) {
        std::fprintf(stderr, "linear-transform-export: %s\n", error.c_str());
        return 1;
    }
    return done;
}
