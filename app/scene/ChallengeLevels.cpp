/*
 * Turns a table of words and step texts into the built-in challenges. A row gives a solution but
 * no target: MakeLevels reads the solution's steps, multiplies them into a matrix and takes the
 * triangle's image under it as the target, so a changed solution moves the target with it.
 * ChallengeLevels does this once and hands out the same list afterwards. The words stay in English
 * there; InLanguage translates them on a copy. A row's place in the table gives its level number,
 * so a row put in or moved renumbers those after it, also in progress already saved.
 */
#include "app/scene/ChallengeLevels.h"

#include "i18n/Translation.h"

namespace {

// N_ marks a text for the catalogues and leaves it in English; the lookup comes where it is shown.
// The rows of a group share one of these four constants.
constexpr const char* kTranslations = N_("Translations");
constexpr const char* kAboutOrigin = N_("Turns and reflections about the origin");
constexpr const char* kComposed = N_("About other points and lines, by composing");
constexpr const char* kMixed = N_("Scalings, shears and mixed");

// Typing M and dragging are left out of this mask, so the target has to be reached through steps.
constexpr unsigned kStepsOnly = kToolSteps;
constexpr unsigned kMoves = kKindTranslate;
// No translation here: the origin stays where it is under these kinds, however many steps are
// taken.
constexpr unsigned kOriginMoves = kKindRotate | kKindReflectAxes;
// Turns about a point and reflections in other lines have bits of their own, kKindRotateAbout and
// kKindReflectLine. Without them here, such a move has to be composed from these three kinds.
constexpr unsigned kComposing = kKindTranslate | kKindRotate | kKindReflectAxes;

// One row of the table, filled by position, so the order of the fields is the order inside the
// braces. The solution is step text for ReadSteps and stays unmarked, as it must not change with
// the language. A most of 0 sets no limit.
struct TLevelWords {
    const char* group;
    const char* title;
    const char* task;
    const char* hint;
    const char* solution;
    unsigned tools;
    unsigned kinds;
    std::size_t most;
};

// The words are kept together here, so that they can be translated in one place.
const TLevelWords kLevels[] = {
    {kTranslations, N_("Slide right"), N_("Move the triangle onto the target."),
     N_("Every corner moves by the same amount: how far right, how far up?"), "translate 3 0",
     kAllTools, kMoves, 0},
    {kTranslations, N_("Up and to the left"), N_("Move the triangle onto the target."),
     N_("Left is a negative x, up a positive y."), "translate -2 3", kAllTools, kMoves, 0},
    {kTranslations, N_("Down and back"), N_("Move the triangle onto the target in one step."),
     N_("Read off how far A has to go to reach A'."), "translate -4 -3", kStepsOnly, kMoves, 1},
    {kTranslations, N_("Type the third row"), N_("Type M so that the image lands on the target."),
     N_("Points are rows (x y 1), so the translation sits in M's third row."), "translate 2 1",
     kToolMatrix, kAllKinds, 0},
    {kTranslations, N_("Drag the corners"), N_("Drag the image's corners onto the target's."),
     N_("A dragged corner moves alone: drag each in turn, or type the third row."),
     "translate -1 -3", kToolCorners | kToolMatrix, kAllKinds, 0},
    {kTranslations, N_("Half a square"), N_("Move the triangle onto the target."),
     N_("The distances need not be whole numbers: 1/2 is allowed."), "translate 0.5 -1.5",
     kAllTools, kMoves, 0},

    {kAboutOrigin, N_("Quarter turn"), N_("Turn the triangle about the origin onto the target."),
     N_("Anticlockwise angles are positive."), "rotate 90", kStepsOnly, kOriginMoves, 0},
    {kAboutOrigin, N_("Half turn"), N_("Turn the triangle about the origin onto the target."),
     N_("A half turn sends (x, y) to (-x, -y)."), "rotate 180", kStepsOnly, kOriginMoves, 0},
    {kAboutOrigin, N_("Mirror in the x axis"), N_("Reflect the triangle onto the target."),
     N_("In the x axis, x stays and y changes sign."), "reflect x", kStepsOnly, kOriginMoves, 0},
    {kAboutOrigin, N_("Clockwise"), N_("Turn the triangle clockwise onto the target."),
     N_("Clockwise angles are negative."), "rotate -90", kStepsOnly, kOriginMoves, 0},
    {kAboutOrigin, N_("Two mirrors"), N_("Reach the target with reflections in the axes only."),
     N_("A half turn is two reflections in lines at right angles."), "reflect x; reflect y",
     kStepsOnly, kKindReflectAxes, 0},
    {kAboutOrigin, N_("Mirror in y = x"),
     N_("Reflect the triangle in the line y = x, with the steps given."),
     N_("The reflection in y = x swaps x and y: flip first, then turn."), "reflect x; rotate 90",
     kStepsOnly, kOriginMoves, 0},

    {kComposed, N_("Turn about a corner"),
     N_("Turn the triangle by 90 degrees about A onto the target."),
     N_("A turn about the origin moves A too; a translation can bring it back."),
     "rotate 90; translate 2 0", kStepsOnly, kComposing, 0},
    {kComposed, N_("Half turn about (2, 1)"), N_("Turn the triangle by half a turn about (2, 1)."),
     N_("Turn about the origin, then see how far (2, 1) has moved."), "rotate 180; translate 4 2",
     kStepsOnly, kComposing, 0},
    {kComposed, N_("Mirror in x = 2"), N_("Reflect the triangle in the line x = 2."),
     N_("Reflect in the y axis first, then move the mirror image."), "reflect y; translate 4 0",
     kStepsOnly, kComposing, 0},
    {kComposed, N_("Mirror in y = 1"), N_("Reflect the triangle in the line y = 1."),
     N_("Reflect in the x axis first: how far is the image from the target?"),
     "reflect x; translate 0 2", kStepsOnly, kComposing, 0},
    {kComposed, N_("Clockwise about (1, 2)"),
     N_("Turn the triangle clockwise by 90 degrees about C."),
     N_("Turn about the origin, then move C back where it was."), "rotate -90; translate -1 3",
     kStepsOnly, kComposing, 0},
    {kComposed, N_("Mirror in y = x + 1"),
     N_("Reflect the triangle in the line y = x + 1, with turns about the origin, reflections in "
        "the axes and translations."),
     N_("y = x + 1 is y = x moved up by 1; y = x is a reflection and a turn."),
     "reflect x; rotate 90; translate -1 1", kStepsOnly, kComposing, 0},

    {kMixed, N_("Twice as large"), N_("Scale the triangle about the origin onto the target."),
     N_("Every distance from the origin doubles."), "scale 2", kAllTools, kAllKinds, 0},
    {kMixed, N_("Stretch along x"), N_("Stretch the triangle onto the target."),
     N_("x grows, y stays: scale takes two factors."), "scale 3 1", kAllTools, kAllKinds, 0},
    {kMixed, N_("Shear"), N_("Shear the triangle onto the target."),
     N_("In a shear along x, x moves by k times y."), "shear x 1", kAllTools, kAllKinds, 0},
    {kMixed, N_("Shear the other way"), N_("Shear the triangle onto the target."),
     N_("Here y moves, and by a negative amount."), "shear y -1", kAllTools, kAllKinds, 0},
    {kMixed, N_("Twice as large about A"), N_("Double the triangle's size, keeping A where it is."),
     N_("Scale about the origin, then move A back."), "scale 2; translate -1 -1", kStepsOnly,
     kKindScale | kKindTranslate | kKindRotate, 0},
    {kMixed, N_("Turn, grow and move"),
     N_("Reach the target with a turn, a scaling and a translation."),
     N_("Look at the target's size and direction first, its place last."),
     "rotate 90; scale 2; translate 1 1", kStepsOnly, kKindScale | kKindTranslate | kKindRotate, 0},
};

std::vector<TChallengeLevel> MakeLevels() {
    std::vector<TChallengeLevel> levels;
    for (const TLevelWords& w : kLevels) {
        TChallenge c;
        c.title = w.title;
        c.task = w.task;
        c.hint = w.hint;
        c.tools = w.tools;
        c.kinds = w.kinds;
        c.mostSteps = w.most;
        std::vector<TStep> steps;
        ReadSteps(w.solution, steps);
        // Stored in StepsText's wording rather than the table's, as Interpret does for a challenge
        // read from text.
        c.solution = StepsText(steps);
        // No row gives a triangle, so the corners are those a new TChallenge starts with. Steps
        // apply from left to right: "rotate 90; translate 2 0" takes a corner at (1, 1) to (-1, 1)
        // and then back to (1, 1), which makes the whole a turn about that corner.
        c.target = CheckCorners(c, StepsMatrix(steps)).image;
        levels.push_back({w.group, c});
    }
    return levels;
}

} // namespace

const std::vector<TChallengeLevel>& ChallengeLevels() {
    // Made on the first call and once only, even if several threads arrive together. The reference
    // handed out stays good while the program runs.
    static const std::vector<TChallengeLevel> levels = MakeLevels();
    return levels;
}

TChallenge InLanguage(const TChallenge& challenge, std::size_t level) {
    // A learner's own title may happen to equal a built-in one, say "Shear"; returning before the
    // lookup keeps it as it was written.
    if (!level) return challenge;
    // A copy, because the shared list must keep the English words: they are the keys for the next
    // lookup, perhaps in another language.
    TChallenge said = challenge;
    for (std::string* words : {&said.title, &said.task, &said.hint})
        if (!words->empty()) *words = _(words->c_str());
    return said;
}
