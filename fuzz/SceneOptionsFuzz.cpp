// The scene options as both programs read them, from any arguments; an accepted scene written
// back as the Transform window's command line reads back the same, typed as it was.
#include "app/text/SceneFields.h"
#include "app/text/SceneOptions.h"
#include "fuzz/SceneOracle.h"

#include <cstddef>
#include <cstdint>

namespace {

// The command line's words as a shell hands them over: quotes group, and are dropped.
std::vector<std::string> ShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : line + " ") {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any || !word.empty()) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
        }
    }
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args = SplitAtZeros(data, size);
    if (args.size() == 1 && args[0].empty()) args.clear();
    TScene scene;
    const std::string error = ReadSceneArguments(args, scene).Why();
    if (!error.empty()) {
        ExpectOneLine(error);
        return 0;
    }
    std::vector<std::string> again = ShellWords(SceneCommandLine(scene));
    again.erase(again.begin()); // the program's name
    TScene back;
    if (ReadSceneArguments(again, back)) std::abort();
    ExpectSameSceneAsTyped(scene, back);
    return 0;
}
