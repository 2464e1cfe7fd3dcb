#pragma once
// A typed value as a message quotes it, so that a message stays one line whatever was typed.
#include <string>

// Control characters (a line break, a tab) as \xNN.
std::string ShownText(const std::string& text);
// The same between double quotes: "\"abc\"".
std::string QuotedText(const std::string& text);
