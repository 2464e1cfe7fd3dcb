#pragma once
// What is off between the image A1B1C1 and the target A'B'C', in the learner's terms: which
// corners are on target, how far the image is moved, turned, scaled, sheared or mirrored from the
// target, or that it is met and in how many steps; and whether the attempt keeps to the tools
// the challenge allows.
#include "app/scene/Challenge.h"

#include <string>

struct TFeedback {
    bool met = false;
    bool byTheRules = true; // made only with the tools and steps the challenge allows
    std::string words;      // one line, UTF-8 ("A1 and B1 are on target; C1 is at ...")
};

TFeedback ChallengeFeedback(const TChallenge& challenge, const TAttempt& attempt);

// Where the attempt breaks the challenge's rules, in words ("this challenge does not allow
// typing M"); "" where it keeps to them.
std::string RulesBroken(const TChallenge& challenge, const TAttempt& attempt);
