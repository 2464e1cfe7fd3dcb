#include "numeric/SixDigits.h"

#define FMT_HEADER_ONLY
#include <fmt/format.h>

std::string SixDigitsText(double v) {
    std::string text = fmt::format("{:.6g}", v);
    // {fmt} writes exponents with a sign and two digits at least: 1e+20 reads 1e20, 1e-05 1e-5.
    if (std::size_t e = text.find('e'); e != std::string::npos) {
        if (text[e + 1] == '+') text.erase(e + 1, 1);
        if (text[e + 1] == '-') ++e;
        while (text.size() > e + 2 && text[e + 1] == '0')
            text.erase(e + 1, 1);
    }
    return text == "-0" ? "0" : text;
}
