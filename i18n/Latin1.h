#pragma once
// Words for the picture: its built-in glyphs are Latin-1, one byte a character (GlyphFont.h),
// while the catalogues, like the rest of the program, are UTF-8.
#include <string>
#include <string_view>

// utf8 as Latin-1; a character beyond Latin-1 (or a broken sequence) becomes "?".
std::string Latin1Of(std::string_view utf8);
