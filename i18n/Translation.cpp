/*
 * Looks up English texts in the current catalogue and falls back to the caller's own pointers.
 * Each call asks for the catalogue afresh, so a language switch shows at the next lookup.
 */
#include "i18n/Translation.h"

#include "i18n/Catalogue.h"
#include "i18n/CurrentCatalogue.h"

#include <algorithm>
#include <cstring>

namespace {

const TCatalogueEntry* Find(const char* english) {
    const TCatalogue* catalogue = CurrentCatalogue();
    if (!catalogue) return nullptr;
    const auto entries = catalogue->entries;
    // Needs entries sorted in strcmp's byte order; otherwise existing texts would be missed.
    const auto at = std::lower_bound(entries.begin(), entries.end(), english,
                                     [](const TCatalogueEntry& entry, const char* text) {
                                         return std::strcmp(entry.english, text) < 0;
                                     });
    // lower_bound gives the first entry not below the text, which may be a different one.
    return at != entries.end() && std::strcmp(at->english, english) == 0 ? &*at : nullptr;
}

// The rules differ at 0: NotOne takes the plural, MoreThanOne the singular.
bool TakesPlural(TPluralRule rule, unsigned long count) {
    switch (rule) {
    case TPluralRule::MoreThanOne:
        return count > 1;
    case TPluralRule::NotOne:
        break;
    }
    return count != 1;
}

} // namespace

const char* Translate(const char* text) {
    const TCatalogueEntry* entry = Find(text);
    return entry ? entry->text : text;
}

const char* TranslatePlural(const char* one, const char* many, unsigned long count) {
    const TCatalogueEntry* entry = Find(one);
    // Without a plural entry, English's rule applies.
    if (!entry || !entry->plural) return count == 1 ? one : many;
    return TakesPlural(CurrentCatalogue()->rule, count) ? entry->plural : entry->text;
}
