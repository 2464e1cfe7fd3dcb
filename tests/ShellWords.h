#pragma once
// A command line split into words as a shell hands them over: spaces between words, and the
// quote character around a value with spaces in it.
#include <string>
#include <vector>

inline std::vector<std::string> ShellWords(const std::string& line, char quote) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (const char c : line + ' ') {
        if (c == quote) {
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}
