#include "app/text/ChallengeWords.h"

#include "app/scene/ChallengeLevels.h"

std::string FeedbackSentence(const TFeedback& feedback) {
    std::string text = feedback.words;
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    if (!text.empty() && text.back() != '.') text += '.';
    return text;
}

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
    return text += FeedbackSentence(feedback);
}
