/*
 * Copies text and values in one pass over text alone, so a "%s" inside a value stays as it is.
 */
#include "i18n/Filled.h"

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    const std::string_view* next = values.begin();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t mark = text.find("%s", at);
        // Marks beyond the last value stay unfilled.
        if (mark == std::string_view::npos || next == values.end()) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, mark - at);
        out += *next++;
        at = mark + 2;
    }
    return out;
}
