/*
 * Keeps the text a number was typed as beside its double, and gives it back only while the double
 * is still the same. TypedNumber stores that text, or an empty one where the shortest text says
 * the same. NumberAsTyped and NumberAsTypedWord ask TypedFor first and fall back on ShortestText.
 * SpokenExpression stands apart: it rewrites characters for reading aloud and checks no value.
 */
#include "app/scene/TypedNumber.h"

#include "app/scene/DoubleText.h"
#include "app/scene/NumberText.h"

#include <cctype>
#include <cstring>

// Up to four characters after the sign are always shorter than the exponent form. Spares writing
// the number for the fields typed as most are.
bool IsOwnShortestText(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t size = text.size() - start;
    if (size == 0 || size > 4) return false;
    const char* s = text.data() + start;
    // point == size means no point seen yet, so a second "." fails the first test and is refused
    // as no digit.
    std::size_t point = size;
    for (std::size_t i = 0; i < size; ++i) {
        if (s[i] == '.' && point == size)
            point = i;
        else if (s[i] < '0' || s[i] > '9')
            return false;
    }
    if (point == 0 || point + 1 == size) return false;    // ".5", "5."
    if (s[0] == '0' && point > 1) return false;           // "05", "00.5"
    if (point < size && s[size - 1] == '0') return false; // "2.50"
    return true;
}

TTypedNumber TypedNumber(double value, const std::string& text) {
    if (IsOwnShortestText(text) || text == ShortestText(value)) return {value, {}};
    return {value, text};
}

bool TypedFor(const TTypedNumber& typed, double value) {
    return !typed.text.empty() && std::memcmp(&typed.value, &value, sizeof value) == 0;
}

std::string NumberAsTyped(const TTypedNumber& typed, double value) {
    return TypedFor(typed, value) ? typed.text : ShortestText(value);
}

std::string NumberAsTypedWord(const TTypedNumber& typed, double value) {
    if (!TypedFor(typed, value)) return ShortestText(value);
    std::string word;
    for (const char c : typed.text)
        if (c != ' ' && c != '\t') word += c;
    double back = 0;
    // Dropping spaces can change what a text says, so the word is read again and must give the
    // same bits. A comma or semicolon would be taken for the end of the number.
    if (word.find_first_of(",;") != std::string::npos || ReadSceneNumber(word, back) ||
        std::memcmp(&back, &value, sizeof value) != 0)
        return ShortestText(value);
    return word;
}

namespace {

bool StartsWithName(const std::string& text, std::size_t at, const char* name) {
    const std::size_t n = std::strlen(name);
    if (at + n > text.size()) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != name[i]) return false;
    return true;
}

bool IsPlainNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

} // namespace

std::string SpokenExpression(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (StartsWithName(text, i, "sqrt")) {
            out += "\u221a";
            i += 4;
            // √(3) reads as √3 where the bracket holds one plain number.
            if (i < text.size() && text[i] == '(') {
                std::size_t end = i + 1;
                while (end < text.size() && IsPlainNumberChar(text[end]))
                    ++end;
                // The bracket goes only where it holds at least one character and closes right
                // after the number. In "sqrt(3)/2" end stops at 6, "3" is added and i goes on at
                // 7, the "/"; "sqrt(1+2)" keeps its brackets.
                if (end > i + 1 && end < text.size() && text[end] == ')') {
                    out += text.substr(i + 1, end - i - 1);
                    i = end + 1;
                }
            }
        } else if (StartsWithName(text, i, "pi") &&
                   !(i + 2 < text.size() &&
                     std::isalpha(static_cast<unsigned char>(text[i + 2])))) {
            out += "\u03c0";
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}
