#include "DoubleText.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string PortableShortestText(double v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0) return sign + "0";
    // The fewest significant digits that read back as v. The correctly rounded ones may not
    // while a neighbour does (just above a power of two the gap below is half the gap above).
    char text[400];
    std::string digits;
    int exponent = 0;
    for (int precision = 1; precision <= 17 && digits.empty(); ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, std::fabs(v));
        std::uint64_t rounded = 0;
        const char* p = text;
        for (; *p != 'e'; ++p)
            if (*p != '.') rounded = rounded * 10 + std::uint64_t(*p - '0');
        const int e = std::atoi(p + 1);
        std::uint64_t low = 1;
        for (int i = 1; i < precision; ++i)
            low *= 10;
        for (const std::uint64_t candidate : {rounded, rounded - 1, rounded + 1}) {
            if (candidate < low || candidate >= low * 10) continue;
            const std::string m = std::to_string(candidate);
            std::snprintf(text, sizeof text, "%se%d", m.c_str(), e - (precision - 1));
            if (std::strtod(text, nullptr) == std::fabs(v)) {
                digits = m;
                exponent = e;
                break;
            }
        }
    }
    const int n = int(digits.size());

    std::string scientific(1, digits[0]);
    if (n > 1) {
        scientific += '.';
        scientific.append(digits, 1);
    }
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += e;

    std::string fixed;
    if (exponent >= n - 1) {
        // Whole numbers exactly, as the closest text of that length.
        std::snprintf(text, sizeof text, "%.0f", std::fabs(v));
        fixed = text;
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
    // What from_chars takes: an optional minus, then digits with an optional point and exponent,
    // or inf, infinity, nan; no plus, no space, no hexadecimal.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    auto startsWith = [&](const char* word) {
        const std::size_t length = std::strlen(word);
        if (std::size_t(last - p) < length) return false;
        for (std::size_t i = 0; i < length; ++i)
            if ((p[i] | 0x20) != word[i]) return false;
        return true;
    };
    const char* end = p;
    if (startsWith("infinity")) {
        end = p + 8;
    } else if (startsWith("inf")) {
        end = p + 3;
    } else if (startsWith("nan")) {
        end = p + 3;
    } else {
        const char* q = p;
        int digits = 0;
        while (q != last && *q >= '0' && *q <= '9')
            ++q, ++digits;
        if (q != last && *q == '.') {
            ++q;
            while (q != last && *q >= '0' && *q <= '9')
                ++q, ++digits;
        }
        if (digits == 0) return {first, std::errc::invalid_argument};
        end = q;
        if (q != last && (*q == 'e' || *q == 'E')) {
            const char* r = q + 1;
            if (r != last && (*r == '+' || *r == '-')) ++r;
            if (r != last && *r >= '0' && *r <= '9') {
                while (r != last && *r >= '0' && *r <= '9')
                    ++r;
                end = r;
            }
        }
    }
    const std::string text(first, end);
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    // Out of range: too large for a double, or so close to 0 that nothing but 0 is left.
    if (errno == ERANGE && (value == 0 || std::isinf(value)))
        return {end, std::errc::result_out_of_range};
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
