/*
 * Runs a challenge from choice to solution, with the session, the scene and the kept progress as
 * shared state. StartChallenge fills the controls, sets the session and GrabAllowed, then changes
 * the scene; SceneChanged judges the scene it is given against the session, shows the feedback and
 * has a solved level kept. A scene that no longer matches the challenge ends the session, and so
 * does destroying the window. A challenge asked for at start-up is stored first and opened later
 * by OpenAskedChallenge.
 */
#include "app/ChallengesWindow.h"

#include "app/ChallengeProgressFile.h"
#include "app/PictureGrab.h"
#include "app/SceneListener.h"
#include "app/TransformWindow.h"
#include "app/scene/ChallengeLevels.h"
#include "app/scene/ChallengeText.h"
#include "app/scene/CurrentScene.h"
#include "app/text/ChallengeWords.h"
#include "forms/Menus.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"
#include "plot/Graph2d_2005.h"
#include "plot/Overlays.h"

#include <utility>

TChallengesWindow* ChallengesWindow = nullptr;

namespace {

// Bound before main runs; the optional lives inside ChallengeSession(), so it exists by then
// whatever the order of the source files.
std::optional<TChallengeSession>& session = ChallengeSession();

constexpr int kWidth = 380, kMargin = 8, kInner = kWidth - 2 * kMargin;

TLabel* AddLabel(TForm* form, const std::string& caption, int left, int top, int width,
                 int height) {
    auto* label = new TLabel(form, form);
    label->SetBounds(left, top, width, height);
    label->SetCaption(caption);
    return label;
}

TButton* AddButton(TForm* form, const std::string& caption, int left, int top, int tabOrder) {
    auto* button = new TButton(form, form);
    button->SetBounds(left, top, 86, 25);
    button->SetCaption(caption);
    button->TabOrder = tabOrder;
    return button;
}

// What the challenge lets the learner use, in words.
std::string ToolsText(const TChallenge& c) {
    std::string tools = ToolsInWords(c.tools);
    // The kinds of step matter only where steps are allowed, and are named only where some are
    // ruled out.
    if ((c.tools & kToolSteps) && c.kinds != kAllKinds)
        tools = Filled(_("%s (%s)"), {tools, KindsInWords(c.kinds)});
    // 0 means no limit; 3 adds "; at most 3 steps".
    if (c.mostSteps)
        tools = Filled(TranslatePlural("%s; at most %s step", "%s; at most %s steps",
                                       static_cast<unsigned long>(c.mostSteps)),
                       {tools, std::to_string(c.mostSteps)});
    return Filled(_("Tools: %s."), {tools});
}

} // namespace

TChallengesWindow::TChallengesWindow() {
    constexpr int kHeight = 330;
    SetBounds(730, 40, kWidth + kFrameWidth, kHeight + kFrameHeight);
    SetClientWidth(kWidth);
    SetClientHeight(kHeight);
    SetCaption(_("Challenges"));
    SetVisible(false);
    new TSceneListener(this, [this](const TScene& scene, const void*) { SceneChanged(scene); });

    LevelCombo = new TComboBox(this, this);
    LevelCombo->SetBounds(64, kMargin, kWidth - 64 - kMargin, 23);
    LevelCombo->TabOrder = 0;
    LevelCombo->OnChange = [this](TObject* s) { LevelChosen(s); };
    LevelLabel = AddLabel(this, _("&Level:"), kMargin, kMargin + 3, 54, 17);
    LevelLabel->FocusControl = LevelCombo;
    GroupLabel = AddLabel(this, "", kMargin, 38, kInner, 17);
    TaskLabel = AddLabel(this, "", kMargin, 60, kInner, 72);
    HintButton = AddButton(this, _("&Hint"), kMargin, 138, 1);
    HintButton->OnClick = [this](TObject* s) { HintClicked(s); };
    HintLabel = AddLabel(this, "", kMargin + 94, 138, kInner - 94, 48);
    FeedbackLabel = AddLabel(this, "", kMargin, 192, kInner, 66);
    LinkEdit = new TEdit(this, this);
    LinkEdit->SetBounds(64, 264, kWidth - 64 - kMargin - 66, 23);
    LinkEdit->SetReadOnly(true);
    LinkEdit->TabOrder = 2;
    LinkLabel = AddLabel(this, _("Lin&k:"), kMargin, 267, 54, 17);
    LinkLabel->FocusControl = LinkEdit;
    CopyLinkButton = AddButton(this, _("&Copy"), kWidth - kMargin - 60, 263, 3);
    CopyLinkButton->SetWidth(60);
    CopyLinkButton->AccessibleName = _("Copy the challenge's link");
    CopyLinkButton->OnClick = [this](TObject* s) { CopyLinkClicked(s); };
    CopyLinkButton->SetEnabled(false);
    FeedbackLabel->AccessibleName = _("Feedback");
    PreviousButton = AddButton(this, _("&Previous"), kMargin, 296, 4);
    PreviousButton->OnClick = [this](TObject* s) { PreviousClicked(s); };
    NextButton = AddButton(this, _("&Next"), kMargin + 94, 296, 5);
    NextButton->OnClick = [this](TObject* s) { NextClicked(s); };
    NextButton->Default = true;
    CloseButton = AddButton(this, _("Close"), kWidth - kMargin - 86, 296, 6);
    CloseButton->OnClick = [this](TObject* s) { CloseClicked(s); };
    CloseButton->Cancel = true;

    // Last, since the levels and the note go into controls made above.
    progress_ = LoadProgress(progressNote_);
    ShowLevels();
    FeedbackLabel->SetCaption(progressNote_);
}

namespace {

// The session goes first, so that the Transform window finds no challenge when it shows its limits
// again.
void EndSession() {
    session.reset();
    GrabAllowed = nullptr;
    // The Transform window offers everything again.
    if (TransformWindow) TransformWindow->ShowChallengeLimits();
}

} // namespace

// The session and GrabAllowed are globals that would outlive the window and go on limiting the
// tools.
TChallengesWindow::~TChallengesWindow() {
    EndSession();
}

void TChallengesWindow::ShowLevels() {
    std::vector<std::string> items;
    const auto& levels = ChallengeLevels();
    for (std::size_t n = 1; n <= levels.size(); ++n) {
        std::string item =
            Filled(_("%s. %s"), {std::to_string(n), _(levels[n - 1].challenge.title.c_str())});
        if (progress_.solved.count(n)) item = Filled(_("%s (solved)"), {item});
        items.push_back(item);
    }
    // The choice is read before the list is replaced and set again after, so marking a level as
    // solved leaves it chosen.
    const int chosen = LevelCombo->ItemIndex();
    LevelCombo->SetItems(items);
    LevelCombo->SetItemIndex(chosen);
}

// Counts up from 1 past the solved levels: with 1, 2 and 4 solved it gives 3. The second test
// stops it at the last level when all are solved.
std::size_t TChallengesWindow::FirstUnsolved() const {
    std::size_t first = 1;
    while (progress_.solved.count(first) && first < ChallengeLevels().size())
        ++first;
    return first;
}

void TChallengesWindow::StartLevel(std::size_t n) {
    const auto& levels = ChallengeLevels();
    // Callers rely on this check: LevelChosen passes 0 when nothing is chosen, and NextClicked
    // passes one past the end on the last level.
    if (n < 1 || n > levels.size()) return;
    StartChallenge(levels[n - 1].challenge, n);
}

void TChallengesWindow::StartChallenge(const TChallenge& challenge, std::size_t level,
                                       bool keepAttempt) {
    const auto& levels = ChallengeLevels();
    // Levels count from 1 and the list from 0: level 3 selects item 2, and level 0 selects none.
    LevelCombo->SetItemIndex(level ? int(level) - 1 : -1);
    ShowChallengeWords(challenge, level);
    HintLabel->SetCaption("");
    HintButton->SetEnabled(!challenge.hint.empty());
    PreviousButton->SetEnabled(level > 1);
    NextButton->SetEnabled(level >= 1 && level < levels.size());
    LinkEdit->SetText(PageAddressBase + "?" + ChallengeQuery(challenge, level));
    // Set before the scene changes: SceneChanged compares against the session, and the old one
    // would be taken as left. The tool and matrix start at their defaults, kToolMatrix and the
    // identity.
    session = TChallengeSession{challenge, level, {}};
    // The grab offers only what the challenge allows; ABC is the challenge's own.
    GrabAllowed = [tools = challenge.tools](THandle h) {
        switch (h) {
        case THandle::A1:
        case THandle::B1:
        case THandle::C1:
            return (tools & kToolCorners) != 0;
        case THandle::E1:
        case THandle::E2:
            return (tools & kToolBasis) != 0;
        default:
            return false;
        }
    };
    CopyLinkButton->SetEnabled(TApplication::Current().Backend().CanCopyText());
    TScene scene = ChallengeScene(challenge);
    scene.target.assign(challenge.target.begin(), challenge.target.end());
    // Started with M or steps on the command line: the attempt stays.
    if (keepAttempt && Scene->target == scene.target && Scene->A == scene.A &&
        Scene->B == scene.B && Scene->C == scene.C) {
        // Only M and the steps are carried over; the triangle and target compared equal just
        // above.
        scene.matrix = Scene->matrix;
        scene.steps = Scene->steps;
    }
    // The corners' names tell A1 from A'.
    scene.show = Scene->show | kShowLabels;
    // By now the session, the controls and GrabAllowed all describe the new challenge, so whatever
    // reacts to the scene sees them agree.
    Scene.Change(scene, this);
    // A scene that is the same as before changes nothing, so the Transform window is told.
    if (TransformWindow) TransformWindow->ShowChallengeLimits();
}

void TChallengesWindow::ShowChallengeWords(const TChallenge& challenge, std::size_t level) {
    // A level other than 0 must lie within the built-in list, as it is used as an index here.
    GroupLabel->SetCaption(level ? _(ChallengeLevels()[level - 1].group)
                                 : _("A challenge of one's own"));
    const TChallenge said = InLanguage(challenge, level);
    std::string task =
        said.task.empty() ? _("bring the image A1B1C1 onto the target A'B'C'.") : said.task;
    // A level's title is in the list already; one's own challenge names itself here.
    if (!level && !said.title.empty()) task = Filled(_("%s: %s"), {said.title, task});
    TaskLabel->SetCaption(task + "\n" + ToolsText(challenge));
}

void TChallengesWindow::LanguageChanged() {
    // A damaged file's word is composed again, in the new language, from the file as it is now.
    if (!progressNote_.empty()) {
        // The old note is remembered so that the label is replaced only while it still shows that
        // note, not some other message.
        const std::string shown = progressNote_;
        (void)LoadProgress(progressNote_);
        if (!session && FeedbackLabel->Caption() == shown) FeedbackLabel->SetCaption(progressNote_);
    }
    ShowLevels();
    if (!session) return;
    ShowChallengeWords(session->challenge, session->level);
    // A hint already on show is translated; an empty label means Hint was not pressed, and it
    // stays empty.
    if (!HintLabel->Caption().empty())
        HintLabel->SetCaption(InLanguage(session->challenge, session->level).hint);
    // Judging the unchanged scene again composes the feedback in the new language.
    SceneChanged(Scene);
}

void TChallengesWindow::SceneChanged(const TScene& scene) {
    if (!session) return;
    const TChallenge& c = session->challenge;
    // The size is tested first, since a scene may hold fewer than three target points.
    const bool same = scene.target.size() == 3 && scene.target[0] == c.target[0] &&
                      scene.target[1] == c.target[1] && scene.target[2] == c.target[2] &&
                      scene.A == c.A && scene.B == c.B && scene.C == c.C;
    if (!same) {
        // c refers into the session destroyed here, so nothing after this may read it.
        EndSession();
        CopyLinkButton->SetEnabled(false);
        FeedbackLabel->SetCaption(
            _("The picture has left the challenge: choose a level to go back."));
        return;
    }
    TAttempt attempt = AttemptOfScene(scene);
    // A handle being dropped names the tool itself: E1 and E2 mean the basis, the others the
    // corners. Otherwise, a scene that reads as kToolMatrix with M unchanged keeps the earlier
    // tool: after a corner is dragged, showing an overlay still counts as kToolCorners.
    if (const std::optional<THandle> dropped = HandleBeingDropped())
        attempt.tool =
            *dropped == THandle::E1 || *dropped == THandle::E2 ? kToolBasis : kToolCorners;
    else if (attempt.tool == kToolMatrix && scene.matrix == session->matrix)
        attempt.tool = session->tool;
    // Remembered for the next change, which compares its M with this one.
    session->tool = attempt.tool;
    session->matrix = scene.matrix;
    session->feedback = ChallengeFeedback(c, attempt);
    std::string words = FeedbackSentence(session->feedback);
    // Level 0 is one's own challenge and is not recorded.
    if (session->feedback.met && session->feedback.byTheRules && session->level &&
        !progress_.solved.count(session->level)) {
        // Even on failure KeepSolved adds the level to progress_, so the write is not tried again
        // at each change; the next level solved writes this one too.
        if (const std::string why = KeepSolved(progress_, session->level); !why.empty())
            words = Filled(_("%s (Not kept as solved: %s.)"), {words, why});
        else
            progressNote_.clear(); // written afresh, whole
        ShowLevels();
    }
    // A damaged file's word stays in sight until a level solved writes it afresh.
    FeedbackLabel->SetCaption(progressNote_.empty() ? words : progressNote_ + " " + words);
}

void TChallengesWindow::LevelChosen(TObject*) {
    StartLevel(std::size_t(LevelCombo->ItemIndex() + 1));
}

void TChallengesWindow::HintClicked(TObject*) {
    // The hint is looked up at the click, so it comes in the language now in use.
    if (session) HintLabel->SetCaption(InLanguage(session->challenge, session->level).hint);
}

void TChallengesWindow::PreviousClicked(TObject*) {
    if (session && session->level > 1) StartLevel(session->level - 1);
}

void TChallengesWindow::NextClicked(TObject*) {
    // The last level needs no test here: StartLevel ignores a number past the end.
    if (session && session->level >= 1) StartLevel(session->level + 1);
}

void TChallengesWindow::CloseClicked(TObject*) {
    Close();
}

void TChallengesWindow::CopyLinkClicked(TObject*) {
    CopyChallengeLink();
}

void CopyChallengeLink() {
    // The text is what StartChallenge put in LinkEdit, so the window must exist as well as the
    // session.
    if (session && ChallengesWindow)
        TApplication::Current().Backend().CopyText(ChallengesWindow->LinkEdit->Text());
}

void AttachChallengeDescription() {
    TImage& image = *Draw2D->Image1;
    // Wraps the description already set, so Draw2D must exist, and a second call would add the
    // challenge twice. The session is read whenever the text is asked for.
    image.Describe = [picture = image.Describe] {
        std::string text = picture ? picture() : std::string();
        if (session) {
            text += '\n';
            text += DescribeChallenge(session->challenge, session->level, session->feedback);
        }
        return text;
    };
}

void AttachChallengesMenu(TPopupMenu& menu) {
    menu.Add(_("Challen&ges\u2026"), "", [](TObject*) { ShowChallengesWindow(); });
    menu.Add(_("Copy the challenge's &link"), "", [](TObject*) { CopyChallengeLink(); })
        ->EnabledWhen = [] { return session && TApplication::Current().Backend().CanCopyText(); };
}

void ShowChallengesWindow() {
    const bool made = ChallengesWindow != nullptr;
    if (!made) TApplication::Current().CreateForm(ChallengesWindow);
    // A challenge being played is left as it is; the window is just shown again.
    if (!session) ChallengesWindow->StartLevel(ChallengesWindow->FirstUnsolved());
    ChallengesWindow->Show();
}

namespace {
struct TAskedChallenge {
    std::optional<TChallenge> challenge;
    std::size_t level = 0;
};
// Two levels of absence: empty means nothing was asked, while a value without a challenge asks for
// the window at the first unsolved level.
std::optional<TAskedChallenge> asked;
} // namespace

void OpenChallengeAtStart(std::optional<TChallenge> challenge, std::size_t level) {
    // Only stored, as no window is needed yet; a later call replaces an earlier one.
    asked = TAskedChallenge{std::move(challenge), level};
}

void OpenAskedChallenge() {
    if (!asked) return;
    // Emptied as it is taken, so one request is opened once even if this is called again.
    const TAskedChallenge a = *std::exchange(asked, std::nullopt);
    if (!a.challenge) return ShowChallengesWindow();
    // The window must exist before StartChallenge, which writes to its controls.
    if (!ChallengesWindow) TApplication::Current().CreateForm(ChallengesWindow);
    ChallengesWindow->StartChallenge(*a.challenge, a.level, true);
    ChallengesWindow->Show();
}
