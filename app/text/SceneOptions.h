#pragma once
// The scene from the command line: --matrix or --steps, --triangle, and --window or --fit.
// Numbers are C locale doubles separated by spaces or commas; ";" separates rows and may be left
// out. --steps takes a list of steps (Steps.h), whose product is the matrix.
#include "app/scene/Challenge.h"
#include "app/scene/NumberText.h"
#include "app/scene/Scene.h"

#include <optional>
#include <string>
#include <vector>

enum class TOptionTaken { No, Yes, Bad };

class TSceneOptions {
public:
    TScene scene = DesignScene();
    // --challenge N (a built-in level, from 1) or --challenge TEXT (ChallengeText.h): its
    // triangle, its target and its window, and the identity unless M is given.
    std::optional<TChallenge> challenge;
    std::size_t level = 0; // the built-in level's number, 0 for a challenge's text

    // Looks at argv[i]: a scene option takes its value ("--matrix V" or "--matrix=V"), moves i
    // past it and answers Yes; anything else is left alone (No). Bad says why in Refusal().
    TOptionTaken Take(int argc, char** argv, int& i);
    // After all options: false, with Refusal() set, when they do not go together.
    bool Finish();
    const TRefusal& Refusal() const { return refusal_; }

private:
    bool windowGiven_ = false;
    bool matrixGiven_ = false;
    bool stepsGiven_ = false;
    bool triangleGiven_ = false;
    TRefusal refusal_;
};

// A whole list of scene options (no program name) read into scene, as the desktop programs read
// their command line and the page its address's settings. Returns why they are refused, if they
// are; an argument that is no scene option is "unknown setting ARG". read, where given, gets the
// options as read (the challenge among them).
TRefusal ReadSceneArguments(const std::vector<std::string>& args, TScene& scene,
                            TSceneOptions* read = nullptr);

// The options' synopsis for a usage line, and their description with examples for --help (marked
// only: shown as _(kSceneHelp)).
extern const char* const kSceneSynopsis;
extern const char* const kSceneHelp;
