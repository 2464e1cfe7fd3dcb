#include "app/ChallengeProgressFile.h"

#include "graphics/WholeFile.h"
#include "i18n/Filled.h"
#include "i18n/SystemError.h"
#include "i18n/Translation.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#ifdef _WIN32
#include <windows.h> // the environment read wide
#endif

namespace {

// Far more than every level solved needs: anything longer is damaged.
constexpr std::size_t kLongest = 100000;

#ifdef __EMSCRIPTEN__
constexpr const char* kStorageKey = "linear-transform-challenges";
constexpr const char* kDamagedKey = "linear-transform-challenges.damaged";

// The page's local storage, which may be missing or refuse (a private window, say), through the
// string functions of emscripten's own runtime. Script, not C++: kept from the formatter, which
// would split its operators.
// clang-format off
// The stored text's length in UTF-8, or -1 where there is none or the storage refuses.
EM_JS(int, StoredTextLength, (const char* key), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(key));
        return text == null ? -1 : lengthBytesUTF8(text);
    } catch (e) {
        return -1;
    }
});
// Copies the stored text into out (size bytes, its end included); 0 where it is gone.
EM_JS(int, CopyStoredText, (const char* key, char* out, int size), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(key));
        if (text == null) return 0;
        stringToUTF8(text, out, size);
        return 1;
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

// The text stored under key, or none.
std::optional<std::string> StoredText(const char* key) {
    const int length = StoredTextLength(key);
    if (length < 0) return std::nullopt;
    std::string text(std::size_t(length) + 1, '\0');
    if (!CopyStoredText(key, text.data(), length + 1)) return std::nullopt;
    text.resize(std::size_t(length));
    return text;
}
#endif

} // namespace

std::filesystem::path ProgressFile() {
#ifdef _WIN32
    // The C library's getenv and _wgetenv give the name through the system's code page, which
    // may not hold the user's name.
    const DWORD size = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (size <= 1) return {};
    std::wstring appData(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", appData.data(), size);
    if (length == 0 || length >= size) return {};
    appData.resize(length);
    return std::filesystem::path(appData) / L"linear-transform" / L"challenges.txt";
#else
    std::filesystem::path folder;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        folder = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".config";
    else
        return {};
    return folder / "linear-transform" / "challenges";
#endif
}

std::string ProgressFilePath() {
    return PathText(ProgressFile());
}

namespace {

#ifndef __EMSCRIPTEN__
std::FILE* OpenToRead(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

// The file's text, or none where it cannot be read (a folder in its place, say).
std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::FILE* file = OpenToRead(path);
    if (!file) return std::nullopt;
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    // Read no further than a kept progress can be: a larger file is damaged all the same.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= kLongest)
        text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return text;
}
#endif

} // namespace

TChallengeProgress LoadProgress(std::string& note) {
    note.clear();
    TChallengeProgress progress;
    std::string text;
#ifdef __EMSCRIPTEN__
    const std::optional<std::string> stored = StoredText(kStorageKey);
    if (!stored) return progress;
    text = *stored;
    const std::string where = _("the page's storage");
#else
    const std::filesystem::path path = ProgressFile();
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return progress;
    const std::optional<std::string> read = ReadFileText(path);
    if (!read) {
        note = Filled(_("The solved challenges in %s could not be read and are left aside."),
                      {PathText(path)});
        return progress;
    }
    text = *read;
    const std::string where = PathText(path);
#endif
    if (text.size() > kLongest) {
        note = Filled(_("The solved challenges in %s are damaged (too long) and are left aside."),
                      {where});
        return progress;
    }
    if (const TRefusal damaged = ReadProgressText(text, progress))
        note = Filled(_("The solved challenges in %s are damaged (%s) and are left aside."),
                      {where, damaged.Why()});
    return progress;
}

std::string KeepSolved(TChallengeProgress& progress, std::size_t level) {
    if (progress.solved.count(level)) return {};
    TChallengeProgress kept = progress;
    kept.solved.insert(level);
#ifdef __EMSCRIPTEN__
    progress.solved.insert(level); // solved all the same for this run, should it not be kept
    // Another tab of the page may have solved levels meanwhile: they stay. A damaged value is
    // kept beside, not written over.
    if (const std::optional<std::string> stored = StoredText(kStorageKey)) {
        const std::string& text = *stored;
        TChallengeProgress other;
        if (text.size() <= kLongest && !ReadProgressText(text, other))
            kept.solved.merge(other.solved);
        else if (!StoreText(kDamagedKey, text.c_str()))
            return _("the page's storage refused to keep the damaged progress aside");
    }
    if (!StoreText(kStorageKey, ProgressText(kept).c_str()))
        return _("the page's storage refused the progress");
#else
    const std::filesystem::path path = ProgressFile();
    progress.solved.insert(level); // solved all the same for this run, should it not be kept
    if (path.empty()) return _("there is no folder to keep the progress in");
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return Filled(_("cannot make the folder for %s: %s"),
                      {PathText(path), SystemErrorText(error)});
    // Another run of the program may have solved levels meanwhile: they stay. A damaged file is
    // kept beside, not written over.
    if (const std::optional<std::string> text = ReadFileText(path)) {
        TChallengeProgress other;
        if (text->size() <= kLongest && !ReadProgressText(*text, other)) {
            kept.solved.merge(other.solved);
        } else {
            std::filesystem::path aside = path;
            aside.replace_extension(".damaged");
            std::filesystem::rename(path, aside, error);
            if (error)
                return Filled(_("cannot move the damaged %s aside: %s"),
                              {PathText(path), SystemErrorText(error)});
        }
    }
    const std::string text = ProgressText(kept);
    if (std::string why = WriteWholeFileAt(path, "text",
                                           [&text](std::FILE* file) {
                                               return std::fwrite(text.data(), 1, text.size(),
                                                                  file) == text.size();
                                           });
        !why.empty())
        return why;
#endif
    progress = std::move(kept);
    return {};
}
