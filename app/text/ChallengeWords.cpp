#include "app/text/ChallengeWords.h"

#include "app/scene/ChallengeLevels.h"

std::string DescribeChallenge(const TChallenge& c, std::size_t level, const TFeedback& feedback) {
    std::string text = "Challenge";
    if (level) {
        text += ' ';
        text += std::to_string(level);
        text += " of ";
        text += std::to_string(ChallengeLevels().size());
    }
    if (!c.title.empty()) {
        text += ", \"";
        text += c.title;
        text += '"';
    }
    text += ": ";
    text += c.task.empty() ? "bring the image A1B1C1 onto the target" : c.task;
    if (!text.empty() && text.back() != '.') text += '.';
    text += " Feedback: ";
    text += feedback.words;
    text += '.';
    return text;
}
