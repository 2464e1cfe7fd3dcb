/*
 * Settles the language in two steps, the system's first and then each --lang in argv's order, so
 * the last one wins and a refusal ends the search.
 */
#include "app/LanguageArgument.h"

#include "app/scene/QuotedText.h"
#include "i18n/Filled.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"

#include <cstring>

namespace {

constexpr const char* kOption = "--lang";

bool IsOption(const char* arg) {
    return std::strcmp(arg, kOption) == 0;
}

const char* JoinedValue(const char* arg) {
    const std::size_t length = std::strlen(kOption);
    // "--lang=de" gives "de" and "--lang=" an empty code, which is not null and so still reaches
    // SetLanguage; "--language" gives null.
    return std::strncmp(arg, kOption, length) == 0 && arg[length] == '=' ? arg + length + 1
                                                                         : nullptr;
}

} // namespace

std::string_view (*SystemLanguage)() = LanguageOfEnvironment;

int LanguageArgumentLength(int argc, char** argv, int i) {
    if (IsOption(argv[i])) return i + 1 < argc ? 2 : 1;
    return JoinedValue(argv[i]) ? 1 : 0;
}

std::string ChooseLanguage(int argc, char** argv) {
    SetLanguage(SystemLanguage());
    for (int i = 1; i < argc; ++i) {
        const char* code = JoinedValue(argv[i]);
        if (IsOption(argv[i])) {
            if (i + 1 >= argc) return Filled(_("--lang needs a language: %s"), {LanguagesText()});
            // Steps past the code too, so that it isn't read as an option in its turn.
            code = argv[++i];
        }
        if (code && !SetLanguage(code))
            return Filled(_("--lang: unknown language %s; the languages are %s"),
                          {QuotedText(code), LanguagesText()});
    }
    return "";
}
