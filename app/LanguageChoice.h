#pragma once
// The Transform window's "Language" choice: switching the program's words at once, in every
// window there is, its menus, the picture's overlays and its description. The design's own texts
// are no catalogue's and stay as they are.
#include <span>
#include <string_view>

// Each language by its own name, in Languages()' order: "English", "Deutsch", ...
std::span<const std::string_view> LanguageNames();

// Switches to code (one of Languages()) and says every window's words anew; false, and nothing
// changed, for any other code.
bool ChooseLanguage(std::string_view code);
