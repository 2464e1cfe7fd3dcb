// Reads gettext catalogues (.po, UTF-8) and writes them as C++ source for i18n/: per language its
// translated entries sorted bytewise by their English text, every byte above ASCII written as an
// octal escape, so the same catalogues always give the same file.
//   make-catalogue-table OUT.cpp de.po fr.po ...   (the language is the file's name)
// Fuzzy and untranslated entries are left out, as msgfmt leaves them out; a catalogue whose
// plural rule is not one the program knows, or that cannot be read, is an error.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string context, id, plural;
    std::vector<std::string> texts;
    bool fuzzy = false;
};

struct Catalogue {
    std::string language, rule;
    std::map<std::string, Entry> entries;
};

[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "make-catalogue-table: " << why << "\n";
    std::exit(1);
}

// The string of a line's "..." part, its escapes undone.
std::string Unquoted(const std::string& line, const std::string& where) {
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    if (open == std::string::npos || close == open) Fail(where + ": no quoted text");
    std::string out;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        if (++i >= close) Fail(where + ": a backslash ends the text");
        switch (line[i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            Fail(where + ": unknown escape \\" + std::string(1, line[i]));
        }
    }
    return out;
}

std::string RuleOf(const std::string& header, const std::string& where) {
    const std::string key = "Plural-Forms:";
    const std::size_t at = header.find(key);
    if (at == std::string::npos) Fail(where + ": no Plural-Forms");
    std::string forms = header.substr(at + key.size(), header.find('\n', at) - at - key.size());
    std::erase(forms, ' ');
    if (forms == "nplurals=2;plural=(n!=1);") return "TPluralRule::NotOne";
    if (forms == "nplurals=2;plural=(n>1);") return "TPluralRule::MoreThanOne";
    Fail(where + ": a plural rule the program does not know: " + forms);
}

Catalogue Read(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail("cannot read " + path);
    Catalogue catalogue;
    std::string name = path.substr(path.find_last_of('/') + 1);
    catalogue.language = name.substr(0, name.rfind(".po"));

    std::vector<Entry> entries(1);
    std::string* open = nullptr; // the string continued by a following "..." line
    std::string line;
    int number = 0;
    auto finish = [&] {
        if (!entries.back().texts.empty() || !entries.back().id.empty()) entries.emplace_back();
        open = nullptr;
    };
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path + ":" + std::to_string(number);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            finish();
        } else if (line.rfind("#~", 0) == 0) {
            continue; // obsolete
        } else if (line.rfind("#,", 0) == 0) {
            if (!entries.back().texts.empty()) finish();
            if (line.find("fuzzy") != std::string::npos) entries.back().fuzzy = true;
        } else if (line[0] == '#') {
            if (!entries.back().texts.empty()) finish();
        } else if (line[0] == '"') {
            if (!open) Fail(where + ": a continued text follows nothing");
            *open += Unquoted(line, where);
        } else if (line.rfind("msgctxt ", 0) == 0) {
            if (!entries.back().texts.empty()) finish();
            open = &(entries.back().context = Unquoted(line, where));
        } else if (line.rfind("msgid_plural ", 0) == 0) {
            open = &(entries.back().plural = Unquoted(line, where));
        } else if (line.rfind("msgid ", 0) == 0) {
            if (!entries.back().texts.empty()) finish();
            open = &(entries.back().id = Unquoted(line, where));
        } else if (line.rfind("msgstr", 0) == 0) {
            entries.back().texts.push_back(Unquoted(line, where));
            open = &entries.back().texts.back();
        } else {
            Fail(where + ": not a catalogue's line");
        }
    }
    bool header = false;
    for (Entry& entry : entries) {
        if (entry.texts.empty()) continue;
        if (!entry.context.empty()) Fail(path + ": contexts (msgctxt) are not used");
        if (entry.id.empty()) {
            catalogue.rule = RuleOf(entry.texts[0], path);
            header = true;
            continue;
        }
        bool translated = !entry.fuzzy;
        for (const std::string& text : entry.texts)
            translated = translated && !text.empty();
        if (!entry.plural.empty() && entry.texts.size() != 2)
            Fail(path + ": \"" + entry.id + "\" needs two plural forms");
        if (translated) catalogue.entries[entry.id] = entry;
    }
    if (!header) Fail(path + ": no header entry");
    return catalogue;
}

std::string Literal(const std::string& text) {
    std::ostringstream out;
    out << '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (c == '\n') {
            out << "\\n";
        } else if (c < 0x20 || c >= 0x7f) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out << octal;
        } else {
            out << c;
        }
    }
    out << '"';
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) Fail("usage: make-catalogue-table OUT.cpp CATALOGUE.po...");
    std::vector<Catalogue> catalogues;
    for (int i = 2; i < argc; ++i)
        catalogues.push_back(Read(argv[i]));

    std::ostringstream out;
    out << "// Written by make-catalogue-table from po/*.po: do not edit.\n"
           "#include \"i18n/Catalogue.h\"\n\n#include <array>\n\nnamespace {\n";
    for (const Catalogue& catalogue : catalogues) {
        out << "\nconstexpr std::array<TCatalogueEntry, " << catalogue.entries.size() << "> k_"
            << catalogue.language << "{{\n";
        for (const auto& [id, entry] : catalogue.entries) {
            out << "    {" << Literal(id) << ",\n     " << Literal(entry.texts[0]) << ",\n     "
                << (entry.plural.empty() ? std::string("nullptr") : Literal(entry.texts[1]))
                << "},\n";
        }
        out << "}};\n";
    }
    out << "\nconstexpr std::array<TCatalogue, " << catalogues.size() << "> kCatalogues{{\n";
    for (const Catalogue& catalogue : catalogues)
        out << "    {\"" << catalogue.language << "\", " << catalogue.rule << ", k_"
            << catalogue.language << "},\n";
    out << "}};\n\n} // namespace\n\nstd::span<const TCatalogue> Catalogues() { return "
           "kCatalogues; }\n";

    const std::string text = out.str();
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) Fail(std::string("cannot write ") + argv[1]);
    return 0;
}
