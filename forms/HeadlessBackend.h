/*
 * Stands in for a screen by keeping what the backend calls pass in, in public fields that a caller
 * can read afterwards or fill beforehand. The message loop returns at once and Halt only notes its
 * code, so control comes back to the caller. Time stands still between calls to AdvanceClock,
 * which ticks the timers that TimerChanged has listed.
 */
#pragma once
// Shows nothing: forms keep their own state, and this records what a screen would have shown.
#include "forms/Application.h"
#include "forms/Timer.h"
#include "graphics/Bitmap.h"

#include <algorithm>
#include <cstdint>

#include <deque>
#include <optional>
#include <string>
#include <vector>

// The bytes sit in the struct's own vector, so drawing on the bitmap afterwards does not alter the
// copied picture.
struct TCopiedImage {
    int width, height;
    std::vector<std::uint8_t> rgb;
};

class THeadlessBackend : public TFormsBackend {
public:
    void ShowException(TApplication&, const std::string& message) override {
        reports.push_back(message);
    }
    void RunMessageLoop(TApplication&) override {}
    void Halt(TApplication&, int exitCode) override { haltCode = exitCode; }

    bool HasDialogControls() const override { return true; }
    void ActivateForm(TForm& form) override { activated.push_back(&form); }
    bool CanCopyImage() const override { return true; }
    void CopyImage(const TBitmap& bitmap) override {
        clipboard = TCopiedImage{bitmap.Width(), bitmap.Height(), bitmap.Bytes()};
    }
    bool CanCopyText() const override { return true; }
    void CopyText(const std::string& text) override { copiedText = text; }
    // Answers the save dialogs from saveAnswers, oldest first; none left: Cancel.
    std::optional<std::string> AskSaveFileName(TForm&, const std::string& suggested) override {
        saveSuggestions.push_back(suggested);
        if (saveAnswers.empty()) return std::nullopt;
        std::optional<std::string> answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    void TimerChanged(TTimer& timer, bool running) override {
        // Removed first in either case, so a timer whose interval changes while it runs is still
        // listed once, now at the end.
        std::erase(timers, &timer);
        if (running) timers.push_back(&timer);
    }
    double MillisecondsNow() const override { return clockMs; }
    bool PrefersReducedMotion() const override { return reducedMotion; }
    // The clock moves on by milliseconds, and each running timer ticks once.
    void AdvanceClock(double milliseconds) {
        clockMs += milliseconds;
        // Walks a copy, since a tick may start or stop timers and so change the list. The check
        // against the live list skips a timer that an earlier tick stopped; one newly started
        // waits for the next advance. The distance does not matter: moving on by 1000 ms gives a
        // 100 ms timer one tick, not ten.
        for (TTimer* timer : std::vector<TTimer*>(timers))
            if (std::find(timers.begin(), timers.end(), timer) != timers.end()) timer->Tick();
    }

    std::vector<std::string> reports;
    std::optional<int> haltCode;
    std::vector<TForm*> activated;
    std::optional<TCopiedImage> clipboard;
    std::optional<std::string> copiedText;
    // An entry without a value also means Cancel, so a cancelled dialog can come before an
    // answered one.
    std::deque<std::optional<std::string>> saveAnswers;
    std::vector<std::string> saveSuggestions;
    std::vector<TTimer*> timers; // the running ones
    double clockMs = 0;
    bool reducedMotion = false;
};
