#pragma once
// The compiled-in catalogues, as the build's generator writes them from po/*.po
// (catalogue-table/): per language its entries sorted by their English text (bytewise), so a
// lookup is a binary search and start-up reads nothing.
#include <cstddef>
#include <span>
#include <string_view>

// Which plural form a count takes, from the catalogue's Plural-Forms.
enum class TPluralRule {
    NotOne,      // nplurals=2; plural=(n != 1);
    MoreThanOne, // nplurals=2; plural=(n > 1);
};

struct TCatalogueEntry {
    const char* english;
    const char* text;   // the translation, or its singular where there is a plural
    const char* plural; // the plural's translation, or nullptr
};

struct TCatalogue {
    std::string_view language;
    TPluralRule rule;
    std::span<const TCatalogueEntry> entries;
};

std::span<const TCatalogue> Catalogues();
