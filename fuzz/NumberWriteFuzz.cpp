// The web build's shortest text ({fmt}'s digits) against the standard library's to_chars, for any
// double: the same text, and it reads back to the same bits.
#include "app/scene/DoubleText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    char standard[64];
    const auto end = std::to_chars(standard, standard + sizeof standard, v).ptr;
    const std::string mine = PortableShortestText(v);
    if (mine != std::string(standard, end)) std::abort();
    if (std::isnan(v)) return 0;
    double back = 0;
    const auto read = std::from_chars(mine.data(), mine.data() + mine.size(), back);
    if (read.ec != std::errc() || std::memcmp(&back, &v, sizeof v) != 0) std::abort();
    return 0;
}
