/*
 * Puts a challenge into words, as a setting of the page address and as the end of the picture's
 * description. In both, level 0 means a challenge of one's own: the address then carries its whole
 * text, and the description gives no number. DescribeChallenge tells the number, title and task
 * first and closes with FeedbackSentence's result.
 */
#include "app/text/ChallengeWords.h"

#include "app/scene/ChallengeLevels.h"
#include "app/scene/ChallengeText.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

std::string ChallengeQuery(const TChallenge& challenge, std::size_t level) {
    if (level) return "challenge=" + std::to_string(level);
    std::string query = "challenge=";
    const char* hex = "0123456789ABCDEF";
    for (const char c : ChallengeText(challenge)) {
        // Unsigned, because a UTF-8 byte above 127 may be negative as a char, and u >> 4 would
        // then be no index into hex.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
            u == '-' || u == '_' || u == '.' || u == '~') {
            query += c;
        } else {
            query += '%';
            query += hex[u >> 4];
            query += hex[u & 15];
        }
    }
    return query;
}

std::string FeedbackSentence(const TFeedback& feedback) {
    std::string text = feedback.words;
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    if (!text.empty() && text.back() != '.') text += '.';
    return text;
}

std::string DescribeChallenge(const TChallenge& challenge, std::size_t level,
                              const TFeedback& feedback) {
    const TChallenge c = InLanguage(challenge, level);
    std::string text =
        level ? Filled(_("Challenge %s of %s"),
                       {std::to_string(level), std::to_string(ChallengeLevels().size())})
              : std::string(_("Challenge"));
    if (!c.title.empty()) text = Filled(_("%s, \"%s\""), {text, c.title});
    text = Filled(_("%s: %s"),
                  {text, c.task.empty() ? _("bring the image A1B1C1 onto the target") : c.task});
    if (!text.empty() && text.back() != '.') text += '.';
    return Filled(_("%s Feedback: %s"), {text, FeedbackSentence(feedback)});
}
