#pragma once
// A translated message with its values put in: each "%s" of text, in turn, takes the next value.
// Marked texts keep printf's "%s", so that msgfmt --check proves each translation keeps them.
#include <initializer_list>
#include <string>
#include <string_view>

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);
