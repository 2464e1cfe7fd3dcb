// A challenge's text: a refusal is one line; an accepted challenge written back reads back to the
// same challenge and the very same text, its solution meets it, and the feedback on any matrix is
// one line.
#include "app/scene/ChallengeFeedback.h"
#include "app/scene/ChallengeText.h"
#include "fuzz/SceneOracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Matrices of each kind the feedback tells apart, and extremes.
const TMatrix3 kMatrices[8] = {
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0, 1, 0}, {-1, 0, 0}, {2, 0, 1}}},
    {{{0, 1, 0}, {1, 0, 0}, {-1, 1, 1}}},
    {{{2, 0, 0}, {0, 2, 0}, {0, 0, 1}}},
    {{{1, 0, 0}, {-1, 1, 0}, {0, 0, 1}}},
    {{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}}},
    {{{1e300, 0, 0}, {0, -1e300, 0}, {1e300, -1e300, 1}}},
    {{{0.1, 0.2, 0}, {0.3, 0.4, 0}, {1e-300, 5e-324, 1}}},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses a matrix to judge; the rest is the text.
    if (size == 0) return 0;
    TAttempt attempt;
    attempt.matrix = kMatrices[data[0] % 8];
    attempt.tool = 1u << (data[0] / 8 % 4);
    ++data;
    --size;
    const std::string text(reinterpret_cast<const char*>(data), size);
    TChallenge challenge;
    if (const TRefusal refused = ReadChallengeText(text, challenge)) {
        ExpectOneLine(refused.Why());
        return 0;
    }
    const std::string written = ChallengeText(challenge);
    TChallenge back;
    if (ReadChallengeText(written, back) || !(back == challenge) || ChallengeText(back) != written)
        std::abort();
    if (!challenge.solution.empty()) {
        if (ReadSteps(challenge.solution, attempt.steps) ||
            !ChallengeMet(challenge, StepsMatrix(attempt.steps)))
            std::abort();
    }
    ExpectOneLine(ChallengeFeedback(challenge, attempt).words);
    return 0;
}
