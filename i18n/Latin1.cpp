/*
 * Turns UTF-8 into single bytes, never yielding more bytes than it reads.
 */
#include "i18n/Latin1.h"

std::string Latin1Of(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        // Two bytes from C2 to C3 are U+0080 to U+00FF; anything longer is beyond Latin-1.
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            // "é" is C3 A9: (3 << 6) | 0x29 = 0xE9.
            out += char(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            i += 2;
            continue;
        }
        // One "?" stands for the whole character: the continuation bytes after it are skipped, so
        // E2 82 AC gives a single mark.
        out += '?';
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            ++i;
    }
    return out;
}
