#pragma once
// A challenge in words, as the picture's description ends with it: which challenge, its task,
// and the feedback on the image (the target's corners are named where the picture's triangles
// are).
#include "app/scene/Challenge.h"
#include "app/scene/ChallengeFeedback.h"

#include <cstddef>
#include <string>

// The feedback's words as a sentence: a capital first, a full stop last.
std::string FeedbackSentence(const TFeedback& feedback);

// level is the built-in level's number, or 0 for a challenge of one's own.
std::string DescribeChallenge(const TChallenge& challenge, std::size_t level,
                              const TFeedback& feedback);
