/*
 * Turns the command line into a starting scene, or into an exit status when the program should not
 * go on. The language is chosen first, so that later messages come out translated. One loop then
 * tries the program's own options before offering the argument to the scene options. Scene is
 * assigned only after the whole line has been read and accepted, so a refused line leaves it
 * untouched.
 */
#include "app/ProgramArguments.h"

#include "app/ChallengesWindow.h"
#include "app/LanguageArgument.h"
#include "app/LinearTransform.h"
#include "app/scene/CurrentScene.h"
#include "app/text/SceneOptions.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <cstdio>
#include <string>

namespace {

// The synopsis is filled in after translation, so a translated usage line must keep its single %s.
void PrintUsage(std::FILE* to) {
    std::fprintf(to, _("usage: linear-transform [--explore] [--challenges] [--lang CODE] %s\n"),
                 kSceneSynopsis);
}

// Hands back the status 2, so that a caller can report and leave in one return statement.
int UsageError(const std::string& why) {
    std::fprintf(stderr, "linear-transform: %s\n", why.c_str());
    PrintUsage(stderr);
    return 2;
}

} // namespace

int TakeProgramArguments(int argc, char** argv) {
    // Only the program's own options: the window system's settings come from its environment,
    // so no argument is read twice or silently dropped.
    if (const std::string why = ChooseLanguage(argc, argv); !why.empty()) return UsageError(why);
    TSceneOptions options;
    // The header has no increment: each branch that continues must first move i past what it used,
    // or the loop would never end.
    for (int i = 1; i < argc;) {
        // ChooseLanguage has already dealt with these, so they are only stepped over: a length of
        // 2 at i = 1 goes on at 3. Zero means some other argument.
        if (const int length = LanguageArgumentLength(argc, argv, i)) {
            i += length;
            continue;
        }
        const std::string arg = argv[i];
        // Acts as soon as it is reached: a bad argument before it is still refused with 2, while
        // one after it is never looked at.
        if (arg == "-h" || arg == "--help") {
            PrintUsage(stdout);
            std::printf(
                _("\nShows the control panel and the drawing window; \"Draw\" plots the axes, "
                  "the triangle\nABC and its image A1B1C1 under the matrix.\n\n%s\n"
                  "  --explore     open the Transform window at start, to change the scene live\n"
                  "  --challenges  open the Challenges window at start, at the first level not\n"
                  "                yet solved\n"
                  "  --lang CODE   the language: en, de, fr, es, pt_BR or it (otherwise the\n"
                  "                environment's: LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
                  "  -h, --help    show this help and exit\n"
                  "  --version     show the version and exit\n"),
                _(kSceneHelp));
            return 0;
        }
        if (arg == "--explore") {
            OpenTransformAtStart = true;
            ++i;
            continue;
        }
        if (arg == "--challenges") {
            OpenChallengeAtStart(std::nullopt, 0);
            ++i;
            continue;
        }
        if (arg == "--version") {
            std::puts("linear-transform " LT_VERSION);
            return 0;
        }
        // Take must itself move i past an option it accepts, since the Yes case goes straight
        // round again.
        switch (options.Take(argc, argv, i)) {
        case TOptionTaken::Yes:
            continue;
        case TOptionTaken::Bad:
            return UsageError(options.Refusal().Why());
        case TOptionTaken::No:
            // Only the first character decides the wording: "-x" is called an option, while "x" or
            // an empty argument is called unexpected.
            return UsageError(Filled(arg.rfind('-', 0) == 0 ? _("unknown option %s")
                                                            : _("unexpected argument %s"),
                                     {ShownText(arg)}));
        }
    }
    // Checks that can be made only once all options are known come here, before Scene is replaced.
    if (!options.Finish()) return UsageError(options.Refusal().Why());
    Scene = options.scene;
    // Runs after the loop, so a named challenge is asked for after a plain --challenges, whichever
    // was typed first.
    if (options.challenge) OpenChallengeAtStart(options.challenge, options.level);
    return -1;
}
