#pragma once
// A typed value as a message quotes it, so that a message stays one line whatever was typed.
#include <cstddef>
#include <string>

// Control characters (a line break, a tab) as \xNN.
std::string ShownText(const std::string& text);
// The same between double quotes: "\"abc\"". A text of more than kQuotedMaxLength bytes is cut
// after its first 40 characters' worth ("\"((((…\""), so that the message stays short too.
inline constexpr std::size_t kQuotedMaxLength = 80;
std::string QuotedText(const std::string& text);
