// A challenge's text: a refusal is one line; an accepted challenge written back reads back to the
// same challenge and the very same text, its solution meets it, and the feedback on any matrix is
// one line.
#include "app/scene/ChallengeFeedback.h"
#include "app/scene/ChallengeText.h"
#include "fuzz/SceneOracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first 72 bytes, where there are that many, are a matrix to judge; the rest the text.
    TAttempt attempt;
    attempt.matrix = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    if (size >= sizeof attempt.matrix) {
        std::memcpy(&attempt.matrix, data, sizeof attempt.matrix);
        data += sizeof attempt.matrix;
        size -= sizeof attempt.matrix;
    }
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
        std::vector<TStep> steps;
        if (ReadSteps(challenge.solution, steps) || !ChallengeMet(challenge, StepsMatrix(steps)))
            std::abort();
    }
    for (const auto& row : attempt.matrix.M)
        for (double entry : row)
            if (!(entry == entry) || entry - entry != 0) return 0; // finite only, as M always is
    const TFeedback feedback = ChallengeFeedback(challenge, attempt);
    ExpectOneLine(feedback.words);
    return 0;
}
