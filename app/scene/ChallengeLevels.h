#pragma once
// The built-in challenges, in four groups from one step up: translations; turns and reflections
// about the origin; turns and reflections about other points and lines, composed of those; and
// scalings, shears and the mixed. Each has a shortest solution and a hint.
#include "app/scene/Challenge.h"

#include <cstddef>
#include <vector>

struct TChallengeLevel {
    const char* group; // in English, as marked; shown with _(...)
    TChallenge challenge;
};

// The levels in order; level n (from 1) is ChallengeLevels()[n - 1].
const std::vector<TChallengeLevel>& ChallengeLevels();

// The challenge's own words (title, task, hint) in the current language: a built-in level's
// (level from 1) are translated, a challenge of one's own (level 0) keeps the words it was given.
TChallenge InLanguage(const TChallenge& challenge, std::size_t level);
