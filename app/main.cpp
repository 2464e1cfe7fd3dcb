// linear-transform: the control panel and the drawing window, as real windows.
#include "ControlPanel.h"
#include "QtBackend.h"
#include "SceneOptions.h"

#include <cstdio>
#include <string>

namespace {

void PrintUsage(std::FILE* to) {
    std::fprintf(to, "usage: linear-transform %s\n", kSceneSynopsis);
}

int UsageError(const std::string& why) {
    std::fprintf(stderr, "linear-transform: %s\n", why.c_str());
    PrintUsage(stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Only the program's own options: Qt's settings come from its environment variables
    // (QT_QPA_PLATFORM, QT_SCALE_FACTOR), so no argument is read twice or silently dropped.
    TSceneOptions options;
    for (int i = 1; i < argc;) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            PrintUsage(stdout);
            std::printf(
                "\nShows the control panel and the drawing window; \"Draw\" plots the axes, "
                "the triangle\nABC and its image A1B1C1 under the matrix.\n\n%s\n"
                "  -h, --help    show this help and exit\n"
                "  --version     show the version and exit\n",
                kSceneHelp);
            return 0;
        }
        if (arg == "--version") {
            std::puts("linear-transform " LT_VERSION);
            return 0;
        }
        switch (options.Take(argc, argv, i)) {
        case TOptionTaken::Yes:
            continue;
        case TOptionTaken::Bad:
            return UsageError(options.Error());
        case TOptionTaken::No:
            return UsageError(arg.rfind('-', 0) == 0 ? "unknown option " + arg
                                                     : "unexpected argument " + arg);
        }
    }
    if (!options.Finish()) return UsageError(options.Error());
    Scene = options.scene;

    const std::string problem = DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr,
                     "linear-transform: %s; linear-transform-export writes the picture instead\n",
                     problem.c_str());
        return 1;
    }
    TQtBackend backend(argc, argv);
    TApplication app(backend);
    return RunLinearTransform(app);
}
