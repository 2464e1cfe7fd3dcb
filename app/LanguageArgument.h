#pragma once
// The language of the programs' command line: the environment's (Language.h), or "--lang CODE"
// ("--lang=CODE"), chosen before anything else is read so that --help and every message speak it.
#include <string>
#include <string_view>

// The language the system asks for: the desktop's variables (Language.h) unless an entry sets
// another way, as Windows' does (the user's interface language).
extern std::string_view (*SystemLanguage)();

// Chooses the language from the system and argv. Returns "" or why --lang was refused (an
// unknown code, named with the languages there are; a missing one).
std::string ChooseLanguage(int argc, char** argv);

// How many arguments from argv[i] are the language's option (2, 1 or 0), for the option loops
// to step past.
int LanguageArgumentLength(int argc, char** argv, int i);
