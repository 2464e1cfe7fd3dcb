#pragma once
// A file that appears whole or not at all: the data goes to a temporary file beside it, which is
// renamed over the target only once it is complete.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

// encode writes the whole file and says whether it could; format names it in the message
// ("PNG"). Returns an empty string on success, else a one-line reason; no file is left then.
std::string WriteWholeFile(const std::string& path, const char* format,
                           const std::function<bool(std::FILE*)>& encode);

// The same for a path as the system names it: wide on Windows, where a narrow name cannot hold
// every user's folder (a user name outside the system's code page). Messages name it in UTF-8.
std::string WriteWholeFileAt(const std::filesystem::path& path, const char* format,
                             const std::function<bool(std::FILE*)>& encode);

// A path in UTF-8, for messages.
std::string PathText(const std::filesystem::path& path);
