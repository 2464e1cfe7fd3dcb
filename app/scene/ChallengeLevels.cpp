#include "app/scene/ChallengeLevels.h"

namespace {

constexpr const char* kTranslations = "Translations";
constexpr const char* kAboutOrigin = "Turns and reflections about the origin";
constexpr const char* kComposed = "About other points and lines, by composing";
constexpr const char* kMixed = "Scalings, shears and mixed";

constexpr unsigned kStepsOnly = kToolSteps;
constexpr unsigned kMoves = kKindTranslate;
constexpr unsigned kOriginMoves = kKindRotate | kKindReflectAxes;
constexpr unsigned kComposing = kKindTranslate | kKindRotate | kKindReflectAxes;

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
    {kTranslations, "Slide right", "Move the triangle onto the target.",
     "Every corner moves by the same amount: how far right, how far up?", "translate 3 0",
     kAllTools, kMoves, 0},
    {kTranslations, "Up and to the left", "Move the triangle onto the target.",
     "Left is a negative x, up a positive y.", "translate -2 3", kAllTools, kMoves, 0},
    {kTranslations, "Down and back", "Move the triangle onto the target in one step.",
     "Read off how far A has to go to reach A'.", "translate -4 -3", kStepsOnly, kMoves, 1},
    {kTranslations, "Type the third row", "Type M so that the image lands on the target.",
     "Points are rows (x y 1), so the translation sits in M's third row.", "translate 2 1",
     kToolMatrix, kAllKinds, 0},
    {kTranslations, "Drag the corners", "Drag the image's corners onto the target's.",
     "A dragged corner moves alone: drag each in turn, or type the third row.", "translate -1 -3",
     kToolCorners | kToolMatrix, kAllKinds, 0},
    {kTranslations, "Half a square", "Move the triangle onto the target.",
     "The distances need not be whole numbers: 1/2 is allowed.", "translate 0.5 -1.5", kAllTools,
     kMoves, 0},

    {kAboutOrigin, "Quarter turn", "Turn the triangle about the origin onto the target.",
     "Anticlockwise angles are positive.", "rotate 90", kStepsOnly, kOriginMoves, 0},
    {kAboutOrigin, "Half turn", "Turn the triangle about the origin onto the target.",
     "A half turn sends (x, y) to (-x, -y).", "rotate 180", kStepsOnly, kOriginMoves, 0},
    {kAboutOrigin, "Mirror in the x axis", "Reflect the triangle onto the target.",
     "In the x axis, x stays and y changes sign.", "reflect x", kStepsOnly, kOriginMoves, 0},
    {kAboutOrigin, "Clockwise", "Turn the triangle clockwise onto the target.",
     "Clockwise angles are negative.", "rotate -90", kStepsOnly, kOriginMoves, 0},
    {kAboutOrigin, "Two mirrors", "Reach the target with reflections in the axes only.",
     "A half turn is two reflections in lines at right angles.", "reflect x; reflect y", kStepsOnly,
     kKindReflectAxes, 0},
    {kAboutOrigin, "Mirror in y = x",
     "Reflect the triangle in the line y = x, with the steps given.",
     "The reflection in y = x swaps x and y: flip first, then turn.", "reflect x; rotate 90",
     kStepsOnly, kOriginMoves, 0},

    {kComposed, "Turn about a corner", "Turn the triangle by 90 degrees about A onto the target.",
     "A turn about the origin moves A too; a translation can bring it back.",
     "rotate 90; translate 2 0", kStepsOnly, kComposing, 0},
    {kComposed, "Half turn about (2, 1)", "Turn the triangle by half a turn about (2, 1).",
     "Turn about the origin, then see how far (2, 1) has moved.", "rotate 180; translate 4 2",
     kStepsOnly, kComposing, 0},
    {kComposed, "Mirror in x = 2", "Reflect the triangle in the line x = 2.",
     "Reflect in the y axis first, then move the mirror image.", "reflect y; translate 4 0",
     kStepsOnly, kComposing, 0},
    {kComposed, "Mirror in y = 1", "Reflect the triangle in the line y = 1.",
     "Reflect in the x axis first: how far is the image from the target?",
     "reflect x; translate 0 2", kStepsOnly, kComposing, 0},
    {kComposed, "Clockwise about (1, 2)", "Turn the triangle clockwise by 90 degrees about C.",
     "Turn about the origin, then move C back where it was.", "rotate -90; translate -1 3",
     kStepsOnly, kComposing, 0},
    {kComposed, "Mirror in y = x + 1",
     "Reflect the triangle in the line y = x + 1, with turns about the origin, reflections in the "
     "axes and translations.",
     "y = x + 1 is y = x moved up by 1; y = x is a reflection and a turn.",
     "reflect x; rotate 90; translate -1 1", kStepsOnly, kComposing, 0},

    {kMixed, "Twice as large", "Scale the triangle about the origin onto the target.",
     "Every distance from the origin doubles.", "scale 2", kAllTools, kAllKinds, 0},
    {kMixed, "Stretch along x", "Stretch the triangle onto the target.",
     "x grows, y stays: scale takes two factors.", "scale 3 1", kAllTools, kAllKinds, 0},
    {kMixed, "Shear", "Shear the triangle onto the target.",
     "In a shear along x, x moves by k times y.", "shear x 1", kAllTools, kAllKinds, 0},
    {kMixed, "Shear the other way", "Shear the triangle onto the target.",
     "Here y moves, and by a negative amount.", "shear y -1", kAllTools, kAllKinds, 0},
    {kMixed, "Twice as large about A", "Double the triangle's size, keeping A where it is.",
     "Scale about the origin, then move A back.", "scale 2; translate -1 -1", kStepsOnly,
     kKindScale | kKindTranslate | kKindRotate, 0},
    {kMixed, "Turn, grow and move", "Reach the target with a turn, a scaling and a translation.",
     "Look at the target's size and direction first, its place last.",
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
        c.solution = StepsText(steps);
        c.target = CheckCorners(c, StepsMatrix(steps)).image;
        levels.push_back({w.group, c});
    }
    return levels;
}

} // namespace

const std::vector<TChallengeLevel>& ChallengeLevels() {
    static const std::vector<TChallengeLevel> levels = MakeLevels();
    return levels;
}
