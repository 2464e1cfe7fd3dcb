/*
 * Writes the solved levels as a fixed header followed by their numbers, each after one space, and
 * reads such a line back, checking each number against the built-in list before the caller's set
 * is replaced.
 */
#include "app/scene/ChallengeProgress.h"

#include "app/scene/ChallengeLevels.h"
#include "i18n/Translation.h"

#include <charconv>

namespace {
constexpr const char* kHeader = "linear-transform challenges solved:";
}

std::string ProgressText(const TChallengeProgress& progress) {
    std::string text = kHeader;
    for (std::size_t level : progress.solved) {
        text += ' ';
        text += std::to_string(level);
    }
    return text += '\n';
}

TRefusal ReadProgressText(const std::string& text, TChallengeProgress& out) {
    const std::string header = kHeader;
    if (text.compare(0, header.size(), header) != 0) return _("it does not begin as it should");
    TChallengeProgress read;
    const char* at = text.data() + header.size();
    const char* end = text.data() + text.size();
    // The line's end as any editor leaves it: "\n", "\r\n", spaces.
    while (end != at && (end[-1] == '\n' || end[-1] == '\r' || end[-1] == ' '))
        --end;
    while (at < end) {
        if (*at != ' ') return _("it holds something other than level numbers");
        ++at;
        std::size_t level = 0;
        // from_chars skips no blanks and takes no sign here, so a second space in a row or "-3" is
        // refused, as is a number too large for size_t.
        const auto [ptr, ec] = std::from_chars(at, end, level);
        if (ec != std::errc()) return _("it holds something other than level numbers");
        if (level < 1 || level > ChallengeLevels().size())
            return _("it names a level there is not");
        read.solved.insert(level);
        at = ptr;
    }
    out = std::move(read);
    return {};
}
