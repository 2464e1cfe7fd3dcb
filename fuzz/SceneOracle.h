#pragma once
// What every way into the scene must keep: a refusal is one line, and an accepted scene written
// back as text (a command line, an address, fields) reads back to the same scene, bit for bit.
#include "app/scene/Scene.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

inline void ExpectOneLine(const std::string& error) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
}

inline void ExpectSameScene(const TScene& a, const TScene& b) {
    const bool same =
        std::memcmp(&a.matrix, &b.matrix, sizeof a.matrix) == 0 &&
        std::memcmp(&a.A, &b.A, sizeof a.A) == 0 && std::memcmp(&a.B, &b.B, sizeof a.B) == 0 &&
        std::memcmp(&a.C, &b.C, sizeof a.C) == 0 && a.fit == b.fit && a.steps == b.steps &&
        (a.fit || std::memcmp(&a.window, &b.window, sizeof a.window) == 0);
    if (!same) std::abort();
}

// Besides the numbers, the texts they were typed as (the window's too unless fitted).
inline void ExpectSameSceneAsTyped(const TScene& a, const TScene& b) {
    ExpectSameScene(a, b);
    for (int i = 0; i < (a.fit ? 15 : kSceneNumberCount); ++i) {
        const TTypedNumber &x = a.typed[std::size_t(i)], &y = b.typed[std::size_t(i)];
        const bool typedA = TypedFor(x, SceneNumber(a, i)), typedB = TypedFor(y, SceneNumber(b, i));
        if (typedA != typedB || (typedA && x.text != y.text)) std::abort();
    }
}

// Fuzz bytes as a list of strings, split at each 0 byte.
inline std::vector<std::string> SplitAtZeros(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += char(data[i]);
    }
    return parts;
}
