#pragma once
// A configuration folder of the test's own, as the platform names it (XDG_CONFIG_HOME; APPDATA
// on Windows), removed with whatever was written in it, and the variable put back. Its name holds
// letters of no single code page (as a user's name may), so that a narrow name would lose them.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class TOwnConfigFolder {
public:
    TOwnConfigFolder() {
        std::filesystem::create_directories(dir);
        if (const auto* was = Get()) {
            kept_ = was;
            had_ = true;
        }
        Set(dir.native());
    }
    ~TOwnConfigFolder() {
        Set(had_ ? kept_ : decltype(kept_)());
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    TOwnConfigFolder(const TOwnConfigFolder&) = delete;
    TOwnConfigFolder& operator=(const TOwnConfigFolder&) = delete;

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        std::filesystem::path(u8"lt-config-Zoë-Ζωή-Зоя-" + Number(::getpid()));
    // The same in UTF-8, as messages name it.
    std::string Text(const std::filesystem::path& path) const {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }
    // Where the solved challenges are kept in it.
    std::filesystem::path ProgressFile() const {
#ifdef _WIN32
        return dir / "linear-transform" / "challenges.txt";
#else
        return dir / "linear-transform" / "challenges";
#endif
    }

private:
    static std::u8string Number(int n) {
        const std::string digits = std::to_string(n);
        return std::u8string(digits.begin(), digits.end());
    }
#ifdef _WIN32
    // Wide, as a user's folder is named.
    static constexpr const wchar_t* kVariable = L"APPDATA";
    const wchar_t* Get() const {
        return _wgetenv(kVariable);
    }
    static void Set(const std::wstring& value) {
        _wputenv_s(kVariable, value.c_str());
    }
    std::wstring kept_;
#else
    static constexpr const char* kVariable = "XDG_CONFIG_HOME";
    const char* Get() const {
        return std::getenv(kVariable);
    }
    static void Set(const std::string& value) {
        if (value.empty())
            ::unsetenv(kVariable);
        else
            ::setenv(kVariable, value.c_str(), 1);
    }
    std::string kept_;
#endif
    bool had_ = false;
};
