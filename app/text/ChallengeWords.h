#pragma once
// A challenge in words, as the picture's description ends with it: which challenge, its task,
// and the feedback on the image (the target's corners are named where the picture's triangles
// are).
#include "app/scene/Challenge.h"
#include "app/scene/ChallengeFeedback.h"

#include <cstddef>
#include <string>

// The page address's setting that starts the challenge: "challenge=18" for a built-in level
// (level from 1), else its text percent-encoded ("challenge=target%20%220%202...").
std::string ChallengeQuery(const TChallenge& challenge, std::size_t level);

// The feedback's words as a sentence: a capital first, a full stop last.
std::string FeedbackSentence(const TFeedback& feedback);

// level is the built-in level's number, or 0 for a challenge of one's own.
std::string DescribeChallenge(const TChallenge& challenge, std::size_t level,
                              const TFeedback& feedback);
