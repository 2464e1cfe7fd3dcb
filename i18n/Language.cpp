/*
 * Keeps the current catalogue and turns the various ways a system names a language into one of the
 * codes in kLanguages. Locale names, environment variables and browser tags all end in
 * LanguageOfLocale, which looks names up through Known; Windows ids go through a switch of their
 * own. These functions only return a code: SetLanguage alone changes the state that lookups read
 * through CurrentCatalogue.
 */
#include "i18n/Language.h"

#include "i18n/Catalogue.h"
#include "i18n/CurrentCatalogue.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr std::array<std::string_view, 6> kLanguages{kEnglish, "de", "fr", "es", "pt_BR", "it"};

// Null means English, which has no catalogue; so it is before the first SetLanguage too.
const TCatalogue* current = nullptr;

const TCatalogue* CatalogueOf(std::string_view code) {
    for (const TCatalogue& catalogue : Catalogues())
        if (catalogue.language == code) return &catalogue;
    return nullptr;
}

// The language of a name already cut to "ll" or "ll_CC", or "".
std::string_view Known(std::string_view name) {
    // Returns the table's view rather than name, so the result outlives a caller's temporary
    // string.
    for (std::string_view code : kLanguages)
        if (name == code) return code;
    return {};
}

bool Given(const char* value) {
    return value && *value;
}

} // namespace

const TCatalogue* CurrentCatalogue() {
    return current;
}

std::span<const std::string_view> Languages() {
    return kLanguages;
}

std::string LanguagesText() {
    std::string text;
    for (std::string_view code : kLanguages) {
        if (!text.empty()) text += ", ";
        text += code;
    }
    return text;
}

bool SetLanguage(std::string_view code) {
    if (Known(code).empty()) return false;
    current = CatalogueOf(code);
    return true;
}

std::string_view CurrentLanguage() {
    return current ? current->language : kEnglish;
}

std::string InWords(std::string number) {
    // Replaces every point, so it must be given a bare number, not a sentence.
    if (current) std::replace(number.begin(), number.end(), '.', ',');
    return number;
}

std::string_view LanguageOfLocale(std::string_view locale) {
    // ll[_CC][.codeset][@modifier]
    const std::size_t cut = locale.find_first_of(".@");
    const std::string_view name = locale.substr(0, cut);
    // "de_AT.UTF-8" is cut to "de_AT", which is not listed, and then matches as "de". "pt_PT"
    // finds neither itself nor "pt" and gives "".
    if (std::string_view code = Known(name); !code.empty()) return code;
    const std::size_t territory = name.find('_');
    if (territory == std::string_view::npos) return {};
    return Known(name.substr(0, territory));
}

std::string_view LanguageOfVariables(const char* language, const char* lcAll,
                                     const char* lcMessages, const char* lang) {
    if (Given(language)) {
        std::string_view list = language;
        // A name that fits nothing is passed over here: "xx:fr" gives "fr".
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (std::string_view code = LanguageOfLocale(list.substr(0, colon)); !code.empty())
                return code;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    for (const char* locale : {lcAll, lcMessages, lang})
        if (Given(locale)) {
            // The first variable that is set decides, even when it fits nothing: LC_ALL=C gives
            // English although LANG is de_DE.
            const std::string_view code = LanguageOfLocale(locale);
            return code.empty() ? kEnglish : code;
        }
    return kEnglish;
}

std::string_view LanguageOfEnvironment() {
    return LanguageOfVariables(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                               std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string_view LanguageOfWindowsId(unsigned id) {
    // The primary language is the low ten bits, the sublanguage the six above them.
    const unsigned primary = id & 0x3ffu;
    // 0x0416 splits into primary 0x16 and sub 1, giving "pt_BR"; 0x0816 has sub 2 and gives
    // English.
    const unsigned sub = id >> 10;
    switch (primary) {
    case 0x07:
        return "de";
    case 0x0c:
        return "fr";
    case 0x0a:
        return "es";
    case 0x10:
        return "it";
    case 0x16:
        return sub == 0x01 ? "pt_BR" : kEnglish; // only Brazil's Portuguese has a catalogue
    default:
        return kEnglish;
    }
}

std::string_view LanguageOfBrowser(std::string_view tags) {
    while (!tags.empty()) {
        const std::size_t comma = tags.find(',');
        std::string tag(tags.substr(0, comma));
        std::erase(tag, ' ');
        tags = comma == std::string_view::npos ? std::string_view() : tags.substr(comma + 1);
        // "pt-BR" as gettext writes it, "pt_BR"; a script or variant after it is left out.
        std::string name;
        std::size_t part = 0;
        // Runs one step past the end so that the last piece is closed as well.
        for (std::size_t i = 0, start = 0; i <= tag.size(); ++i) {
            if (i < tag.size() && tag[i] != '-' && tag[i] != '_') continue;
            std::string piece = tag.substr(start, i - start);
            start = i + 1;
            if (part == 0) {
                for (char& c : piece)
                    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
                name = piece;
            } else if (piece.size() == 2) {
                for (char& c : piece)
                    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
                // The first two-letter piece after the language is taken as the territory, and
                // longer ones are skipped: "pt-Latn-br" becomes "pt_BR".
                name += "_" + piece;
                break;
            }
            ++part;
        }
        // An empty tag leaves name empty, which fits nothing, so the next tag is tried.
        if (std::string_view code = LanguageOfLocale(name); !code.empty()) return code;
    }
    return kEnglish;
}
