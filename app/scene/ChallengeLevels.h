#pragma once
// The built-in challenges, in four groups from one step up: translations; turns and reflections
// about the origin; turns and reflections about other points and lines, composed of those; and
// scalings, shears and the mixed. Each has a shortest solution and a hint.
#include "app/scene/Challenge.h"

#include <cstddef>
#include <vector>

struct TChallengeLevel {
    const char* group;
    TChallenge challenge;
};

// The levels in order; level n (from 1) is ChallengeLevels()[n - 1].
const std::vector<TChallengeLevel>& ChallengeLevels();
