#pragma once
// Shows nothing: forms keep their own state, and this records what a screen would have shown.
#include "Application.h"

#include <optional>
#include <string>
#include <vector>

class THeadlessBackend : public TFormsBackend {
public:
    void ShowException(TApplication&, const std::string& message) override {
        reports.push_back(message);
    }
    void RunMessageLoop(TApplication&) override {}
    void Halt(TApplication&, int exitCode) override { haltCode = exitCode; }

    std::vector<std::string> reports;
    std::optional<int> haltCode;
};
