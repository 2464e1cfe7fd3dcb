#pragma once
// Which language the program speaks: English (the texts as written) or one of the catalogues',
// named as gettext names them ("de", "fr", "es", "pt_BR", "it"). Chosen once at start-up, from
// the environment, the command line or the page's address, and again from the Transform window.
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view kEnglish = "en";

// The languages there are, English first.
std::span<const std::string_view> Languages();
// "en, de, fr, es, pt_BR, it", as a refusal names them.
std::string LanguagesText();

// Switches to code, exactly one of Languages(); false (and nothing changed) for any other.
bool SetLanguage(std::string_view code);
std::string_view CurrentLanguage();

// A number written with a decimal point ("0.5", "-1.25e-7") as the current language writes
// numbers in words: with a decimal comma in the five. The fields, the command line and the
// address keep the point.
std::string InWords(std::string number);

// The language of one locale name ("de_DE.UTF-8", "fr", "pt_BR@x", "C"), matched as gettext
// matches a catalogue: language and territory first, then the language alone. "" where none fits.
std::string_view LanguageOfLocale(std::string_view locale);

// The language of the desktop's variables: each of LANGUAGE's colon-separated names in turn, then
// the first set of LC_ALL, LC_MESSAGES and LANG. English where none names a language there is.
std::string_view LanguageOfVariables(const char* language, const char* lcAll,
                                     const char* lcMessages, const char* lang);
// The same from this process's environment.
std::string_view LanguageOfEnvironment();

// The language of a Windows language id (GetUserDefaultUILanguage), English where none fits.
std::string_view LanguageOfWindowsId(unsigned id);

// The language of the browser's list (navigator.languages, comma-separated BCP 47 tags such as
// "de-AT,en"), the first that fits; English where none does.
std::string_view LanguageOfBrowser(std::string_view tags);
