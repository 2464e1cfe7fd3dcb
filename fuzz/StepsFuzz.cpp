// Lists of steps: a refusal is one line; an accepted list written back reads back to the same
// steps and the very same matrix bits.
#include "app/scene/Steps.h"
#include "fuzz/SceneOracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<TStep> steps;
    if (const TRefusal refused = ReadSteps(text, steps)) {
        ExpectOneLine(refused.Why());
        return 0;
    }
    const TMatrix3 M = StepsMatrix(steps);
    std::vector<TStep> again;
    if (ReadSteps(StepsText(steps), again) || !(again == steps)) std::abort();
    const TMatrix3 back = StepsMatrix(again);
    if (std::memcmp(&M, &back, sizeof M) != 0) std::abort();
    return 0;
}
