#include "app/scene/NumberText.h"

#include "app/scene/DoubleText.h"
#include "app/scene/NumberExpression.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <cmath>

TRefusal ReadSceneNumber(const std::string& word, double& out) {
    const char* first = word.data();
    const char* last = first + word.size();
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-') ++first;
    const auto [end, ec] = ParseDouble(first, last, out);
    // Not a plain number: perhaps one as a teacher writes it (1/2, sqrt(3)/2, cos 30°).
    if (end != last || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return ReadNumberExpression(word, out);
    // Out of range is too large, or (a negative exponent) too close to 0 for a double.
    if (ec == std::errc::result_out_of_range &&
        (word.find("e-") != std::string::npos || word.find("E-") != std::string::npos))
        return Filled(_("%s is too close to 0 to be held (write 0)"), {QuotedText(word)});
    if (ec == std::errc::result_out_of_range || !std::isfinite(out))
        return Filled(_("%s is not a finite number"), {QuotedText(word)});
    return {};
}
