#pragma once
// The catalogue of the current language, or nullptr for English: kept by Language.cpp, read by
// the lookups.
struct TCatalogue;

const TCatalogue* CurrentCatalogue();
