#pragma once
// What is being played: the challenge, its level (0 for one's own) and the last feedback; none
// before a challenge is started, or once the scene has left it. The Challenges window starts and
// ends it; the Transform window and the grab read it for the tools allowed.
#include "app/scene/ChallengeFeedback.h"

#include <cstddef>
#include <optional>

struct TChallengeSession {
    TChallenge challenge;
    std::size_t level = 0;
    TFeedback feedback;
    // The tool that made M as it is: a change that leaves M alone (an overlay shown) keeps it.
    unsigned tool = kToolMatrix;
    TMatrix3 matrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};
const TChallengeSession* ActiveChallenge();
// The one session, to start and end.
std::optional<TChallengeSession>& ChallengeSession();
