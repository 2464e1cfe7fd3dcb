// linear-transform-export [--presses N] [scene options] [--describe] OUT.png
// Runs the program's start-up and its Draw handler N times with no display, then writes the
// picture the drawing window would show.
#include "HeadlessBackend.h"
#include "LinearTransform.h"
#include "PngFile.h"
#include "SceneOptions.h"
#include "X87Precision.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: linear-transform-export [--presses N] [--describe] OUT.png\n"
                 "       linear-transform-export [--presses N] --describe\n"
                 "  scene options, before or after: %s\n",
                 kSceneSynopsis);
}

constexpr const char* kHelp =
    "\n"
    "Writes the picture of linear-transform after N presses of \"Draw\" (default 1; 0 gives the\n"
    "white picture) to OUT.png, byte for byte what the drawing window shows. No display is\n"
    "needed.\n"
    "\n"
    "  --presses N   how many times to press \"Draw\"\n"
    "  --describe    print what the picture shows, in words, as a screen reader hears it\n"
    "  -h, --help    show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n";
constexpr const char* kExitStatus =
    "\n"
    "Exit status: 0 on success, 1 when drawing faults or OUT.png cannot be written (no file is\n"
    "written then), 2 for bad arguments.\n";

int UsageError(const std::string& why) {
    std::fprintf(stderr, "linear-transform-export: %s\n", why.c_str());
    PrintUsage(stderr);
    return 2;
}

bool ParseCount(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && ptr != text && out >= 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!UseX87ExtendedPrecision()) {
        std::fputs("linear-transform-export: this processor's extended precision cannot be set; "
                   "the picture would be wrong\n",
                   stderr);
        return 1;
    }
    int presses = 1;
    bool describe = false;
    const char* out = nullptr;
    TSceneOptions sceneOptions;
    for (int i = 1; i < argc; ++i) {
        switch (sceneOptions.Take(argc, argv, i)) {
        case TOptionTaken::Yes:
            --i;
            continue; // Take already moved past it
        case TOptionTaken::Bad:
            return UsageError(sceneOptions.Error());
        case TOptionTaken::No:
            break;
        }
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            PrintUsage(stdout);
            std::fputs(kHelp, stdout);
            std::fputs(kSceneHelp, stdout);
            std::fputs(kExitStatus, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::puts("linear-transform-export " LT_VERSION);
            return 0;
        }
        if (arg == "--describe") {
            describe = true;
        } else if (arg == "--presses") {
            if (i + 1 >= argc) return UsageError("--presses needs a count");
            if (!ParseCount(argv[++i], presses))
                return UsageError("--presses takes a whole number from 0 up");
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return UsageError("unknown option " + ShownText(arg));
        } else if (out) {
            return UsageError("only one output file may be given");
        } else {
            out = argv[i];
        }
    }
    if (!sceneOptions.Finish()) return UsageError(sceneOptions.Error());
    if (out && !*out) return UsageError("the output file name is empty");
    if (!out && !describe) return UsageError("no output file given");
    struct stat info;
    if (out && stat(out, &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fprintf(stderr, "linear-transform-export: cannot write %s: Is a directory\n", out);
        return 1;
    }

    Scene = sceneOptions.scene;
    THeadlessBackend backend;
    TApplication app(backend);
    StartLinearTransform(app);
    for (int i = 0; i < presses; ++i)
        Control_Panel->Button1->Click();
    for (const std::string& report : backend.reports)
        std::fprintf(stderr, "linear-transform-export: %s\n", report.c_str());
    // A faulted press leaves a picture the window would show, but not the one asked for.
    if (!backend.reports.empty()) return 1;

    if (describe) std::printf("%s\n", Draw2D->Image1->Describe().c_str());
    if (!out) return 0;
    const std::string error = WritePngFile(*Draw2D->Image1->Picture->Bitmap(), out);
    if (!error.empty()) {
        std::fprintf(stderr, "linear-transform-export: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
