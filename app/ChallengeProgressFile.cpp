#include "app/ChallengeProgressFile.h"

#include "graphics/WholeFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kStorageKey = "linear-transform-challenges";

// The page's local storage, which may be missing or refuse (a private window, say). Script, not
// C++: kept from the formatter, which would split its operators.
// clang-format off
EM_JS(char*, LoadStoredText, (const char* key), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(key));
        if (text == null) return 0;
        return stringToNewUTF8(text);
    } catch (e) {
        return 0;
    }
});
EM_JS(int, StoreText, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on
#endif

} // namespace

std::string ProgressFilePath() {
#ifdef _WIN32
    const char* appData = std::getenv("APPDATA");
    if (!appData || !*appData) return {};
    return (std::filesystem::path(appData) / "linear-transform" / "challenges.txt").string();
#else
    std::filesystem::path folder;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        folder = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".config";
    else
        return {};
    return (folder / "linear-transform" / "challenges").string();
#endif
}

TChallengeProgress LoadProgress(std::string& note) {
    note.clear();
    TChallengeProgress progress;
    std::string text;
#ifdef __EMSCRIPTEN__
    char* stored = LoadStoredText(kStorageKey);
    if (!stored) return progress;
    text = stored;
    std::free(stored);
    const std::string where = "the page's storage";
#else
    const std::string path = ProgressFilePath();
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return progress;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    if (!in.good() && !in.eof()) {
        note = "The solved challenges in " + path + " could not be read and are left aside.";
        return progress;
    }
    text = read.str();
    const std::string where = path;
#endif
    if (text.size() > 100000) {
        note = "The solved challenges in " + where + " are damaged (too long) and are left aside.";
        return progress;
    }
    if (const TRefusal damaged = ReadProgressText(text, progress))
        note = "The solved challenges in " + where + " are damaged (" + damaged.Why() +
               ") and are left aside.";
    return progress;
}

std::string KeepSolved(TChallengeProgress& progress, std::size_t level) {
    if (!progress.solved.insert(level).second) return {};
    const std::string text = ProgressText(progress);
#ifdef __EMSCRIPTEN__
    return StoreText(kStorageKey, text.c_str()) ? "" : "the page's storage refused the progress";
#else
    const std::string path = ProgressFilePath();
    if (path.empty()) return "there is no folder to keep the progress in";
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) return "cannot make the folder for " + path + ": " + error.message();
    return WriteWholeFile(path, "text", [&text](std::FILE* file) {
        return std::fwrite(text.data(), 1, text.size(), file) == text.size();
    });
#endif
}
