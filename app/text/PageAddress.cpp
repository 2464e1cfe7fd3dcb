/*
 * Reads the page's query into what the page starts with. ReadPageAddress cuts it at each "&",
 * keeps the settings that concern the page itself, and passes the others on as "--name=value"
 * arguments to ReadSceneArguments. The language is checked before the scene is read, so an unknown
 * one is refused first. A caller must look at refusal before it uses the scene.
 */
#include "app/text/PageAddress.h"

#include "app/scene/QuotedText.h"
#include "app/text/SceneOptions.h"
#include "i18n/Filled.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"

#include <algorithm>

#include <vector>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
    return -1;
}

// "+" is a space and %XX a byte; a "%" without two hex digits stays as it is.
std::string Decoded(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, "A". The digits are then stepped over, so a decoded "%"
            // does not start another code.
            out += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

TPageStart ReadPageAddress(const std::string& query) {
    TPageStart start;
    std::vector<std::string> args;
    bool languageGiven = false;
    std::size_t at = !query.empty() && query[0] == '?' ? 1 : 0;
    while (at <= query.size()) {
        std::size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(at, end - at);
        at = end + 1;
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        // The pair is cut at its first "=" before decoding, so a "%3D" or "%26" in a value stays
        // part of it.
        const std::string name = Decoded(pair.substr(0, eq));
        const std::string value = eq == std::string::npos ? "" : Decoded(pair.substr(eq + 1));
        if (name == "explore" && value.empty()) {
            start.explore = true;
        } else if (name == "challenges" && value.empty()) {
            start.challenges = true;
        } else if (name == "lang") {
            start.language = value;
            // Kept apart from the value, so that an empty "lang=" is checked against the list too,
            // while an address without lang is not.
            languageGiven = true;
        } else if (name == "fit" && value.empty()) {
            args.push_back("--fit");
        } else {
            args.push_back("--" + name + "=" + value);
        }
    }
    const auto languages = Languages();
    if (languageGiven &&
        std::find(languages.begin(), languages.end(), start.language) == languages.end()) {
        start.refusal = Filled(_("lang: unknown language %s; the languages are %s"),
                               {QuotedText(start.language), LanguagesText()});
        return start;
    }
    start.scene = DesignScene();
    TSceneOptions read;
    start.refusal = ReadSceneArguments(args, start.scene, &read);
    start.challenge = read.challenge;
    start.level = read.level;
    return start;
}
