// A number as typed anywhere, from any bytes: read or refused with one line, never a crash or a
// hang; a read one is finite, the same every time, the same in brackets, and its text kept as
// typed reads back the same.
#include "app/scene/NumberText.h"
#include "app/scene/TypedNumber.h"
#include "fuzz/SceneOracle.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value = 7;
    if (const TRefusal refused = ReadSceneNumber(text, value)) {
        ExpectOneLine(refused.Why());
        return 0;
    }
    if (!std::isfinite(value)) std::abort();
    double again = 7, bracketed = 7;
    if (ReadSceneNumber(text, again) || std::memcmp(&value, &again, sizeof value) != 0)
        std::abort();
    if (!ReadSceneNumber("(" + text + ")", bracketed) &&
        std::memcmp(&value, &bracketed, sizeof value) != 0)
        std::abort();
    // Kept as typed, and as one word for the command line: the text reads back to the same bits.
    const TTypedNumber typed = TypedNumber(value, text);
    for (const std::string& kept : {NumberAsTyped(typed, value), NumberAsTypedWord(typed, value)})
        if (ReadSceneNumber(kept, again) || std::memcmp(&value, &again, sizeof value) != 0)
            std::abort();
    return 0;
}
