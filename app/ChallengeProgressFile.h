#pragma once
// The solved levels kept between starts: in the user's configuration folder
// ($XDG_CONFIG_HOME/linear-transform, else ~/.config/linear-transform; %APPDATA%\linear-transform
// on Windows), in the page's local storage on the web. Nothing is written before a level is
// solved; a damaged file is ignored, with a word.
#include "app/scene/ChallengeProgress.h"

#include <string>

#include <filesystem>

// Where the progress is kept; empty where no folder is known (no HOME, say). On Windows the
// folder's name is read wide, so that every user's name is whole.
std::filesystem::path ProgressFile();
// The same in UTF-8, as messages name it; "" where no folder is known.
std::string ProgressFilePath();

// The progress kept, or none; note says why a damaged or unreadable one was ignored, else "".
TChallengeProgress LoadProgress(std::string& note);

// level marked solved and kept, where it was not already: written whole or not at all, with what
// another run of the program kept meanwhile; a damaged file is first moved aside (to
// "challenges.damaged") rather than written over. Returns "" or why it could not be kept.
std::string KeepSolved(TChallengeProgress& progress, std::size_t level);
