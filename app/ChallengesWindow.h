#pragma once
// The Challenges window: the built-in levels to choose from, the task and its hint, Previous and
// Next, and the feedback on the picture after every change of the scene. A level chosen becomes
// the current scene: its triangle, the identity and the target A'B'C' to reach; a level met by
// the rules is kept as solved.
#include "app/ChallengeSession.h"
#include "app/scene/ChallengeFeedback.h"
#include "app/scene/ChallengeProgress.h"
#include "forms/Application.h"

#include <cstddef>
#include <optional>
#include <string>

class TChallengesWindow : public TForm {
public:
    TChallengesWindow();
    ~TChallengesWindow() override; // the challenge played ends with the window

    TLabel* LevelLabel;
    TComboBox* LevelCombo; // "1. Slide right", "(solved)" after those solved
    TLabel* GroupLabel;
    TLabel* TaskLabel; // the task and the tools allowed
    TButton* HintButton;
    TLabel* HintLabel; // empty until Hint is pressed
    TLabel* FeedbackLabel;
    TLabel* LinkLabel;
    TEdit* LinkEdit; // the page's address that starts this challenge, read-only, ready to copy
    TButton* CopyLinkButton; // puts it on the clipboard, while a challenge is played
    TButton* PreviousButton;
    TButton* NextButton;
    TButton* CloseButton;

    // Starts built-in level n (from 1), or a challenge of one's own (level 0).
    void StartLevel(std::size_t n);
    // keepAttempt: the current scene's M or steps stay where it shows this challenge already.
    void StartChallenge(const TChallenge& challenge, std::size_t level, bool keepAttempt = false);
    // The first level not yet solved (the last where all are).
    std::size_t FirstUnsolved() const;

    void LevelChosen(TObject* Sender);
    void HintClicked(TObject* Sender);
    void PreviousClicked(TObject* Sender);
    void NextClicked(TObject* Sender);
    void CloseClicked(TObject* Sender);
    void CopyLinkClicked(TObject* Sender);
    void SceneChanged(const TScene& scene);
    // Says the levels, the challenge and its feedback again, in the language just chosen.
    void LanguageChanged();

private:
    void ShowLevels();
    void ShowChallengeWords(const TChallenge& challenge, std::size_t level);
    TChallengeProgress progress_;
    std::string progressNote_; // why a damaged file of progress was left aside, else ""
};

extern TChallengesWindow* ChallengesWindow;

// The picture's description, however it is made, ends with the challenge played and its feedback:
// heard on each change.
void AttachChallengeDescription();
// The challenge played's link on the clipboard, as text; nothing where none is played.
void CopyChallengeLink();
// The picture's menu's items that open the window and copy the challenge's link, last.
void AttachChallengesMenu(TPopupMenu& menu);
// Opens the window (made on first use), at the first level not yet solved where none is played.
void ShowChallengesWindow();
// Started with --challenge (or ?challenge= on the page): the window opens on it once the program
// runs; with --challenges (level 0, no challenge), at the first level not yet solved.
void OpenChallengeAtStart(std::optional<TChallenge> challenge, std::size_t level);
// Called as the program starts: opens what was asked for, if anything.
void OpenAskedChallenge();
