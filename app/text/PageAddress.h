#pragma once
// The page's address: its query ("?matrix=0,1,0,-1,0,0,0,0,1&fit&explore") decoded as browsers'
// URLSearchParams decode it, each setting read as the desktop program's option of that name.
#include "app/scene/Challenge.h"
#include "app/scene/Refusal.h"
#include "app/scene/Scene.h"

#include <cstddef>
#include <optional>
#include <string>

struct TPageStart {
    TScene scene;
    bool explore = false; // "explore": the Transform window opens at start
    bool challenges =
        false;            // "challenges": the Challenges window opens at the first unsolved level
    std::string language; // "lang": one of Languages(), or "" for the browser's choice
    // "challenge=N" or "challenge=TEXT": the Challenges window opens on it at start.
    std::optional<TChallenge> challenge;
    std::size_t level = 0;
    TRefusal refusal; // why the settings are refused, if they are: then nothing starts
};

TPageStart ReadPageAddress(const std::string& query);
