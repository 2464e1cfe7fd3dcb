#pragma once
// A file that appears whole or not at all: the data goes to a temporary file beside it, which is
// renamed over the target only once it is complete.
#include <cstdio>
#include <functional>
#include <string>

// encode writes the whole file and says whether it could; format names it in the message
// ("PNG"). Returns an empty string on success, else a one-line reason; no file is left then.
std::string WriteWholeFile(const std::string& path, const char* format,
                           const std::function<bool(std::FILE*)>& encode);
