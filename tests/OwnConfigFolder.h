#pragma once
// A configuration folder of the test's own, as the platform names it (XDG_CONFIG_HOME; APPDATA
// on Windows), removed with whatever was written in it, and the variable put back.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class TOwnConfigFolder {
public:
    TOwnConfigFolder() {
        std::filesystem::create_directories(dir);
        if (const char* was = std::getenv(kVariable)) {
            kept_ = was;
            had_ = true;
        }
        Set(dir.string());
    }
    ~TOwnConfigFolder() {
        Set(had_ ? kept_ : "");
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    TOwnConfigFolder(const TOwnConfigFolder&) = delete;
    TOwnConfigFolder& operator=(const TOwnConfigFolder&) = delete;

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lt-config-" + std::to_string(::getpid()));
    // Where the solved challenges are kept in it.
    std::filesystem::path ProgressFile() const {
#ifdef _WIN32
        return dir / "linear-transform" / "challenges.txt";
#else
        return dir / "linear-transform" / "challenges";
#endif
    }

private:
#ifdef _WIN32
    static constexpr const char* kVariable = "APPDATA";
    static void Set(const std::string& value) {
        _putenv_s(kVariable, value.c_str());
    }
#else
    static constexpr const char* kVariable = "XDG_CONFIG_HOME";
    static void Set(const std::string& value) {
        if (value.empty())
            ::unsetenv(kVariable);
        else
            ::setenv(kVariable, value.c_str(), 1);
    }
#endif
    std::string kept_;
    bool had_ = false;
};
