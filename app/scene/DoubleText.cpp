#include "app/scene/DoubleText.h"
#include "numeric/SixDigits.h"

#define FMT_HEADER_ONLY
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace {

// The shortest digits that read back as v (> 0, finite), and the power of ten of the first:
// v is 0.d1d2d3... * 10^(exponent + 1). fmt's "{}" writes them (Dragonbox), fixed or with an
// exponent; the layout std::to_chars would choose is made from them below.
void ShortestDigits(double v, std::string& digits, int& exponent) {
    const std::string text = fmt::format("{}", v);
    const auto e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const auto point = mantissa.find('.');
    std::string all = mantissa;
    if (point != std::string::npos) all.erase(point, 1);
    const int whole = int(point == std::string::npos ? mantissa.size() : point);
    const auto first = all.find_first_not_of('0');
    exponent =
        whole - 1 - int(first) + (e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1));
    digits = all.substr(first);
    digits.erase(digits.find_last_not_of('0') + 1);
}

} // namespace

std::string ReadableText(double v) {
    if (v == 0) return "0";
    if (std::isinf(v)) return v > 0 ? "more than 1.79769e308" : "less than -1.79769e308";
    if (std::isnan(v)) return "not a number";
    return SixDigitsText(v);
}

std::string PortableShortestText(double v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0) return sign + "0";
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(v), digits, exponent);
    const int n = int(digits.size());

    std::string scientific(1, digits[0]);
    if (n > 1) {
        scientific += '.';
        scientific.append(digits, 1);
    }
    scientific += fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));

    std::string fixed;
    if (exponent >= n - 1) {
        // Whole numbers exactly, as the closest text of that length.
        fixed = fmt::format("{:.0f}", std::fabs(v));
    } else if (exponent >= 0) {
        fixed.assign(digits, 0, std::size_t(exponent + 1));
        fixed += '.';
        fixed.append(digits, std::size_t(exponent + 1));
    } else {
        fixed = "0.";
        fixed.append(std::size_t(-exponent - 1), '0');
        fixed += digits;
    }
    // The shorter; fixed on a tie.
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::from_chars_result PortableParseDouble(const char* first, const char* last, double& out) {
    // fast_float takes what from_chars takes (no plus, no space, no hexadecimal) and rounds
    // correctly. Before version 6 it reports no range error: a finite text that gives an
    // infinity, or digits not all zero that give 0, are out of range, as from_chars says.
    double value = 0;
    const auto [end, ec] = fast_float::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) return {end, ec};
    if (ec != std::errc()) return {first, std::errc::invalid_argument};
    const char* p = first;
    if (p != end && *p == '-') ++p;
    const bool word = p != end && (*p | 0x20) >= 'a'; // inf, infinity, nan
    if (!word && std::isinf(value)) return {end, std::errc::result_out_of_range};
    if (!word && value == 0) {
        for (; p != end && *p != 'e' && *p != 'E'; ++p)
            if (*p >= '1' && *p <= '9') return {end, std::errc::result_out_of_range};
    }
    out = value;
    return {end, std::errc()};
}

#if defined(__cpp_lib_to_chars)
std::string ShortestText(double v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}
std::from_chars_result ParseDouble(const char* first, const char* last, double& out) {
    return std::from_chars(first, last, out);
}
#else
std::string ShortestText(double v) {
    return PortableShortestText(v);
}
std::from_chars_result ParseDouble(const char* first, const char* last, double& out) {
    return PortableParseDouble(first, last, out);
}
#endif

double Tidy(double v) {
    if (!std::isfinite(v)) return v;
    const std::string text = fmt::format("{:.15g}", v);
    double tidy = v;
    ParseDouble(text.data(), text.data() + text.size(), tidy);
    return tidy;
}
