// The web build's number reader (fast_float) against the standard library's from_chars: the same
// double, the same end and the same error for every text.
#include "app/scene/DoubleText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* first = reinterpret_cast<const char*>(data);
    const char* last = first + size;
    double mine = 7, standard = 7;
    const auto a = PortableParseDouble(first, last, mine);
    const auto b = std::from_chars(first, last, standard);
    if (a.ptr != b.ptr || a.ec != b.ec) std::abort();
    if (b.ec != std::errc()) return 0;
    if (std::isnan(standard)) {
        if (!std::isnan(mine) || std::signbit(mine) != std::signbit(standard)) std::abort();
    } else if (std::memcmp(&mine, &standard, sizeof mine) != 0) {
        std::abort();
    }
    return 0;
}
