/*
 * Reads the options that describe a scene into TSceneOptions, whose scene starts as DesignScene().
 * ReadSceneArguments calls Take once per option; Take checks the value, stores it and notes which
 * option was given. Conflicts between options wait for Finish, so the order on the command line
 * makes no difference to them. A failure leaves its reason in refusal_, and ReadSceneArguments
 * hands the scene over only after both stages have passed.
 */
#include "app/text/SceneOptions.h"

#include "app/scene/ChallengeLevels.h"
#include "app/scene/ChallengeText.h"
#include "app/scene/DoubleText.h"
#include "app/scene/Steps.h"
#include "app/text/ShowList.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

const char* const kSceneSynopsis =
    "[--matrix \"a b c; d e f; g h i\" | --steps \"STEP; STEP...\"]\n"
    "       [--triangle \"x1 y1; x2 y2; x3 y3\"] [--window \"xmin xmax ymin ymax\" | --fit]\n"
    "       [--show LIST] [--challenge N|TEXT]";

// The defaults and the level range 1 to 24 are plain text here, while the code takes them from
// DesignScene() and ChallengeLevels(): a change there has to be repeated here.
const char* const kSceneHelp =
    N_("The scene (numbers separated by spaces or commas; \";\" between rows may be left out;\n"
       "a number may be written 1/2, sqrt(3)/2, cos(30) in degrees, 2^-3, pi):\n"
       "  --matrix \"a b c; d e f; g h i\"\n"
       "                the 3 x 3 matrix, row by row (default \"-2 -1 0; 1 2 0; 5 6 1\"). Points\n"
       "                are row vectors (x y 1) multiplied on the left, so (x, y) goes to\n"
       "                (a x + d y + g, b x + e y + h) and the third row translates. A matrix\n"
       "                written for column vectors acts as its transpose here: a rotation turns\n"
       "                the other way, and a translation in the third column changes w instead\n"
       "                of moving the triangle (w is not divided out).\n"
       "  --steps \"STEP; STEP...\"\n"
       "                instead, the matrix as the product of steps, the first acting first:\n"
       "                translate TX TY, rotate DEG [about X Y], scale S [SY] [about X Y],\n"
       "                shear x K (x moves by K y), shear y K, reflect x, reflect y, reflect DEG\n"
       "                (in the line at DEG degrees), matrix A B C D (rows (A B) and (C D));\n"
       "                e.g. \"translate -1 -1; rotate 90; translate 1 1\", a turn about (1, 1)\n"
       "  --triangle \"x1 y1; x2 y2; x3 y3\"\n"
       "                the vertices A, B and C (default \"0 0; 4 1; 1 4\")\n"
       "  --window \"xmin xmax ymin ymax\"\n"
       "                the world window shown (default \"-2 9 -1 13\")\n"
       "  --fit         the smallest window holding both triangles and the origin, with a margin\n"
       "  --show LIST   also draw, comma-separated: labels (the corners' names), grid (the grid\n"
       "                and its image), basis (the basis arrows and their images), area (the\n"
       "                basis square, its image and the determinant), eigen (the directions M\n"
       "                keeps), steps (the triangle after each step), or all\n"
       "  --challenge N|TEXT\n"
       "                a challenge: built-in level N (1 to 24), or a challenge's own text,\n"
       "                such as 'target \"1 1; 1 3; 0 1\" steps \"rotate\"'; its target A'B'C'\n"
       "                is drawn in orange, for the image A1B1C1 to reach\n"
       "\n"
       "Matrices to try:\n"
       "  rotation by 90 degrees anticlockwise  --matrix \"0 1 0; -1 0 0; 0 0 1\"\n"
       "  reflection in the line y = x          --matrix \"0 1 0; 1 0 0; 0 0 1\"\n"
       "  shear, x moves by y                   --matrix \"1 0 0; 1 1 0; 0 0 1\"\n"
       "  scaling by 2                          --matrix \"2 0 0; 0 2 0; 0 0 1\"\n"
       "  translation by (3, 2)                 --matrix \"1 0 0; 0 1 0; 3 2 1\"\n");

namespace {

// A comma separates numbers here, so "1,5" is two numbers, while ReadSceneFields reads the same
// text as 1.5.
bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// rows x perRow numbers, each kept as typed; when the text has ";", it must have exactly rows
// groups of perRow.
std::string ReadNumbers(const std::string& text, int rows, int perRow,
                        std::vector<TTypedNumber>& out) {
    std::vector<std::vector<std::string>> groups(1);
    std::string word;
    // An empty word is not stored, so runs of separators add nothing: "1, 2" gives two words
    // though both a comma and a space stand between them.
    auto endWord = [&] {
        if (!word.empty()) groups.back().push_back(word);
        word.clear();
    };
    for (char c : text) {
        if (IsSeparator(c)) {
            endWord();
        } else if (c == ';') {
            endWord();
            // Each ";" opens a group even with nothing after it, so "0 0; 4 1; 1 4;" has four
            // groups and is refused as not being 3 rows of 2.
            groups.emplace_back();
        } else {
            word += c;
        }
    }
    endWord();
    // Each word is read first, so that a mistyped number is named before any count.
    out.clear();
    for (const auto& g : groups)
        for (const std::string& w : g) {
            double v = 0;
            if (TRefusal refused = ReadSceneNumber(w, v)) return refused.Why();
            out.push_back(TypedNumber(v, w));
        }
    const std::string wanted = std::to_string(rows * perRow);
    if (out.size() != std::size_t(rows * perRow))
        return Filled(TranslatePlural("needs %s number, got %s", "needs %s numbers, got %s",
                                      static_cast<unsigned long>(rows * perRow)),
                      {wanted, std::to_string(out.size())});
    // The count is already right here; this checks how it is divided. "0 0 4; 1 1 4" holds six
    // numbers but in two groups, so it is refused as a triangle. Without ";" there is one group
    // and the count is enough.
    if (groups.size() > 1) {
        bool shaped = groups.size() == std::size_t(rows);
        for (const auto& g : groups)
            shaped = shaped && g.size() == std::size_t(perRow);
        if (!shaped)
            return rows == 1 ? Filled(_("needs %s numbers with no \";\""), {wanted})
                             : Filled(_("needs %s rows of %s numbers"),
                                      {std::to_string(rows), std::to_string(perRow)});
    }
    return {};
}

} // namespace

// i moves only when the answer is Yes; on No and Bad it still points at the option, which
// ReadSceneArguments names in its message for No. Of an option given twice, the later value
// stands.
TOptionTaken TSceneOptions::Take(int argc, char** argv, int& i) {
    std::string name = argv[i];
    std::string value;
    bool inlineValue = false;
    // Only a name that begins with "--" is split, at its first "=", so that --matrix=V and
    // --matrix V share the code below.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
        value = name.substr(eq + 1);
        name.resize(eq);
        inlineValue = true;
    }
    const bool known = name == "--matrix" || name == "--steps" || name == "--triangle" ||
                       name == "--window" || name == "--fit" || name == "--show" ||
                       name == "--challenge";
    if (!known) return TOptionTaken::No;
    if (name == "--fit") {
        if (inlineValue) {
            refusal_ = _("--fit takes no value");
            return TOptionTaken::Bad;
        }
        scene.fit = true;
        ++i;
        return TOptionTaken::Yes;
    }
    if (!inlineValue) {
        if (i + 1 >= argc) {
            refusal_ = Filled(_("%s needs a value"), {ShownText(name)});
            return TOptionTaken::Bad;
        }
        // Taken whatever it begins with: "-2 9 -1 13" starts with a minus sign and is still a
        // value.
        value = argv[i + 1];
    }
    auto bad = [&](const std::string& why) {
        refusal_ = Filled(_("%s %s: %s"), {ShownText(name), QuotedText(value), why});
        return TOptionTaken::Bad;
    };
    std::vector<TTypedNumber> typed;
    // The numbers read, from the scene's number first on (Scene.h's flat order), as typed.
    const auto keep = [&](int first) {
        // Runs only after a value has passed its checks, so a refused one leaves the scene alone.
        // For --window first is 15, and k = 3 fills number 18, the upper y bound.
        for (std::size_t k = 0; k < typed.size(); ++k) {
            SetSceneNumber(scene, first + int(k), typed[k].value);
            scene.typed[std::size_t(first) + k] = typed[k];
        }
    };
    if (name == "--matrix") {
        if (std::string why = ReadNumbers(value, 3, 3, typed); !why.empty()) return bad(why);
        keep(0);
        // Steps left here would win over the matrix just given, because SceneCommandLine and
        // SceneAddressQuery write the steps whenever there are some.
        scene.steps.clear();
        matrixGiven_ = true;
    } else if (name == "--steps") {
        std::vector<TStep> steps;
        if (TRefusal refused = ReadSteps(value, steps)) {
            refusal_ = Filled(_("--steps: %s"), {refused.Why()});
            return TOptionTaken::Bad;
        }
        const TMatrix3 product = StepsMatrix(steps);
        // Finite factors can have a product that is not finite: 1e200 times 1e200 overflows to
        // infinity. The check comes before the scene is touched.
        for (const auto& row : product.M)
            for (double entry : row)
                if (!std::isfinite(entry)) {
                    refusal_ = _("--steps: their product is beyond the doubles");
                    return TOptionTaken::Bad;
                }
        scene.matrix = product;
        scene.steps = StepsText(steps);
        // Has to follow the new matrix: that was assigned as a whole, without keep, so typed texts
        // of the former entries may still be there.
        ForgetStaleTexts(scene);
        stepsGiven_ = true;
    } else if (name == "--challenge") {
        const auto& levels = ChallengeLevels();
        std::size_t n = 0;
        const char* end = value.data() + value.size();
        // It is a level only if the digits use up the whole value: "3" is level 3, while "target
        // ..." stops from_chars at once and is read as a challenge's text. So is a number too
        // large for size_t, which sets ec.
        if (const auto [ptr, ec] = std::from_chars(value.data(), end, n);
            ec == std::errc() && ptr == end && !value.empty()) {
            // Refusing 0 also keeps n - 1 below from wrapping round; level 3 is levels[2].
            if (n < 1 || n > levels.size())
                return bad("there is no level " + value + " (they go from 1 to " +
                           std::to_string(levels.size()) + ")");
            challenge = levels[n - 1].challenge;
            level = n;
        } else {
            // Read into a local first, so that a refused text does not replace a challenge taken
            // earlier.
            TChallenge read;
            if (TRefusal refused = ReadChallengeText(value, read)) {
                refusal_ = "--" + refused.Why(); // "--challenge: part ..."
                return TOptionTaken::Bad;
            }
            challenge = std::move(read);
            level = 0;
        }
    } else if (name == "--show") {
        if (TRefusal refused = ReadShowList(value, scene.show)) return bad(refused.Why());
    } else if (name == "--triangle") {
        if (std::string why = ReadNumbers(value, 3, 2, typed); !why.empty()) return bad(why);
        keep(9);
        triangleGiven_ = true;
    } else {
        // Only --window is left here, the other names having been dealt with above. The bounds are
        // compared before keep, and equal ones are refused.
        if (std::string why = ReadNumbers(value, 1, 4, typed); !why.empty()) return bad(why);
        if (!(typed[0].value < typed[1].value)) return bad(_("xmin must be less than xmax"));
        if (!(typed[2].value < typed[3].value)) return bad(_("ymin must be less than ymax"));
        keep(15);
        windowGiven_ = true;
    }
    i += inlineValue ? 1 : 2;
    return TOptionTaken::Yes;
}

bool TSceneOptions::Finish() {
    if (windowGiven_ && scene.fit) {
        refusal_ = _("--window and --fit cannot be given together");
        return false;
    }
    if (matrixGiven_ && stepsGiven_) {
        refusal_ = _("--matrix and --steps cannot be given together: the steps make the matrix");
        return false;
    }
    if (challenge) {
        // Its own triangle and window may stand beside it, as a link written back gives them.
        const TScene own = ChallengeScene(*challenge);
        const bool ownTriangle = scene.A == own.A && scene.B == own.B && scene.C == own.C;
        // The two flags keep the defaults out of this: a starting triangle or window that nobody
        // asked for is no conflict, and the challenge's own simply replaces it below.
        if ((triangleGiven_ && !ownTriangle) || (windowGiven_ && !(scene.window == own.window)) ||
            scene.fit) {
            refusal_ = "--challenge gives the triangle and the window: give no --triangle, "
                       "--window or --fit with it";
            return false;
        }
        const TScene start = ChallengeScene(*challenge);
        scene.A = start.A;
        scene.B = start.B;
        scene.C = start.C;
        scene.window = start.window;
        // The challenge's starting matrix is only a default, so one given by --matrix or --steps
        // stands, whichever side of --challenge it was on.
        if (!matrixGiven_ && !stepsGiven_) scene.matrix = start.matrix;
        scene.target.assign(challenge->target.begin(), challenge->target.end());
    }
    return true;
}

TRefusal ReadSceneArguments(const std::vector<std::string>& args, TScene& scene,
                            TSceneOptions* read) {
    std::vector<std::string> copies{"linear-transform"};
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers are taken once copies is complete: a string added later could move the others
    // and leave argv pointing at freed memory. Element 0 stands for the program's name, hence the
    // start at 1.
    for (std::string& a : copies)
        argv.push_back(a.data());
    TSceneOptions options;
    const int argc = int(argv.size());
    // The loop header has no step because Take moves i itself, by one or two arguments.
    for (int i = 1; i < argc;) {
        switch (options.Take(argc, argv.data(), i)) {
        case TOptionTaken::Yes:
            continue;
        case TOptionTaken::Bad:
            return options.Refusal();
        case TOptionTaken::No:
            return Filled(_("unknown setting %s"), {ShownText(copies[std::size_t(i)])});
        }
    }
    if (!options.Finish()) return options.Refusal();
    // Settings not given come from DesignScene(), not from the caller's former scene. The copy has
    // to precede the move below, which may empty options.scene.
    scene = options.scene;
    if (read) *read = std::move(options);
    return {};
}
