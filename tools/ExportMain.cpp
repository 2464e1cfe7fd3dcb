// linear-transform-export [--presses N] OUT.png
// Runs the program's start-up and its Draw handler N times with no display, then writes the
// picture the drawing window would show.
#include "ControlPanel.h"
#include "HeadlessBackend.h"
#include "PngFile.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

constexpr const char* kUsage = "usage: linear-transform-export [--presses N] [--describe] OUT.png\n"
                               "       linear-transform-export [--presses N] --describe\n";
constexpr const char* kHelp =
    "Writes the picture of linear-transform after N presses of \"Draw\" (default 1; 0 gives the\n"
    "white picture) to OUT.png, byte for byte what the drawing window shows. No display is\n"
    "needed.\n"
    "\n"
    "  --presses N   how many times to press \"Draw\"\n"
    "  --describe    print what the picture shows, in words, as a screen reader hears it\n"
    "  -h, --help    show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when OUT.png cannot be written, 2 for bad arguments.\n";

int UsageError(const char* why) {
    std::fprintf(stderr, "linear-transform-export: %s\n%s", why, kUsage);
    return 2;
}

bool ParseCount(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && ptr != text && out >= 0;
}

} // namespace

int main(int argc, char** argv) {
    int presses = 1;
    bool describe = false;
    const char* out = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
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
            return UsageError(("unknown option " + arg).c_str());
        } else if (out) {
            return UsageError("only one output file may be given");
        } else {
            out = argv[i];
        }
    }
    if (out && !*out) return UsageError("the output file name is empty");
    if (!out && !describe) return UsageError("no output file given");
    struct stat info;
    if (out && stat(out, &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fprintf(stderr, "linear-transform-export: cannot write %s: Is a directory\n", out);
        return 1;
    }

    THeadlessBackend backend;
    TApplication app(backend);
    StartLinearTransform(app);
    for (int i = 0; i < presses; ++i)
        Control_Panel->Button1->Click();
    for (const std::string& report : backend.reports)
        std::fprintf(stderr, "linear-transform-export: %s\n", report.c_str());

    if (describe) std::printf("%s\n", Draw2D->Image1->Describe().c_str());
    if (!out) return 0;
    const std::string error = WritePngFile(*Draw2D->Image1->Picture->Bitmap(), out);
    if (!error.empty()) {
        std::fprintf(stderr, "linear-transform-export: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
