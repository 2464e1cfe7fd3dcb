/*
 * Makes typed text fit for a one-line message: control bytes are escaped, and long text is cut
 * before escaping, so escapes can make the result longer than the cut.
 */
#include "app/scene/QuotedText.h"

std::string ShownText(const std::string& text) {
    static const char* const hex = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // A tab, byte 0x09, becomes the four characters \x09.
            const char escaped[4] = {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
            shown.append(escaped, 4);
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string QuotedText(const std::string& text) {
    std::string quoted(1, '"');
    if (text.size() > kQuotedMaxLength) {
        // Cut where a UTF-8 character starts.
        std::size_t size = 40;
        // Steps back over continuation bytes (10xxxxxx), so no character is split.
        while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xc0) == 0x80)
            --size;
        quoted += ShownText(text.substr(0, size));
        quoted += "\u2026";
    } else {
        quoted += ShownText(text);
    }
    quoted += '"';
    return quoted;
}
