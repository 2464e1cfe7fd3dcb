#pragma once
// A number as it was typed ("sqrt(3)/2"), kept beside the double it read to, so that the fields,
// the command line and the address give it back as typed. The text stands only for that very
// double: once the number is changed by other means, its shortest text stands for it again.
#include <string>

struct TTypedNumber {
    double value = 0;
    std::string text; // "" where what was typed is the number's shortest text
    // Nothing typed is nothing typed, whatever the number.
    bool operator==(const TTypedNumber& other) const {
        return text == other.text && (text.empty() || value == other.value);
    }
};

// A short decimal in the form std::to_chars gives its double ("-2.5", "10", "0.25"), so that it is
// its own shortest text; false says nothing either way.
bool IsOwnShortestText(const std::string& text);
// value as typed in text: the text is kept where it is other than value's shortest text.
TTypedNumber TypedNumber(double value, const std::string& text);
// Whether typed holds a text for this very double (its bits, so -0 is not 0).
bool TypedFor(const TTypedNumber& typed, double value);
// The text typed for value where typed holds one for it, else value's shortest text.
std::string NumberAsTyped(const TTypedNumber& typed, double value);
// The same as one word, for texts that separate numbers by spaces and commas: the typed text
// without its spaces where that still reads back to value, else value's shortest text.
std::string NumberAsTypedWord(const TTypedNumber& typed, double value);
// A typed text as it is read out: "√3/2" for "sqrt(3)/2", "π/4" for "pi/4".
std::string SpokenExpression(const std::string& text);
