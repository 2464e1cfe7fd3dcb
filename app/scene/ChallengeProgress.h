#pragma once
// Which built-in levels are solved, as the text kept between starts:
//   linear-transform challenges solved: 1 2 18
#include "app/scene/Refusal.h"

#include <cstddef>
#include <set>
#include <string>

struct TChallengeProgress {
    std::set<std::size_t> solved; // level numbers, from 1
    bool operator==(const TChallengeProgress&) const = default;
};

std::string ProgressText(const TChallengeProgress& progress);

// Reads the text kept. Returns no refusal with out set, or why it is damaged (then out is left
// as it was), in one line.
TRefusal ReadProgressText(const std::string& text, TChallengeProgress& out);
