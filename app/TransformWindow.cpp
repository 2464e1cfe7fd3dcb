/*
 * Turns what is typed, slid, chosen or clicked in the window into a candidate scene, and shows the
 * accepted scene back in the controls. Field edits, examples and Reset go through ApplyFields;
 * steps are first multiplied out by ApplySteps, which writes the product into the matrix fields
 * and then calls ApplyFields too. Scene.Change takes the result, and SceneChanged then refreshes
 * what follows from it, reloading the fields only when the change came from elsewhere.
 * chosenSteps_, dropSteps_ and changeGroup_ act as extra arguments to ApplyFields: set just before
 * the call and cleared just after.
 */
#include "app/TransformWindow.h"

#include "app/ChallengeSession.h"
#include "app/TransformPlayer.h"
#include "app/scene/ChallengeText.h"
#include "app/scene/CurrentScene.h"
#include "app/scene/DoubleText.h"
#include "app/scene/Steps.h"
#include "app/scene/TransformExamples.h"
#include "app/scene/TransformMotion.h"
#include "app/text/MatrixFactsText.h"
#include "app/text/SceneOptions.h"
#include "app/text/ShowList.h"
#include "i18n/Filled.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"

#include <algorithm>
#include <cmath>

// Maps one running index onto three arrays of edits, in the order matrix, triangle, window, so
// that loops can treat the fields alike. The matrix goes row by row: kMatrixField + 5 is
// MatrixEdits[5], row y, column w'.
TEdit* TTransformWindow::Field(int index) const {
    if (index < kTriangleField) return MatrixEdits[std::size_t(index - kMatrixField)];
    if (index < kWindowField) return TriangleEdits[std::size_t(index - kTriangleField)];
    return WindowEdits[std::size_t(index - kWindowField)];
}

TSceneFields TTransformWindow::ReadFields() const {
    TSceneFields fields;
    for (int i = 0; i < kSceneFieldCount; ++i)
        fields.text[std::size_t(i)] = Field(i)->Text();
    fields.fit = FitCheck->Checked();
    return fields;
}

void TTransformWindow::ShowFields(const TSceneFields& fields) {
    for (int i = 0; i < kSceneFieldCount; ++i)
        Field(i)->SetText(fields.text[std::size_t(i)]);
    // The window's fields are locked here as well as in ShowScene, because a refused field makes
    // ApplyFields return before the scene changes, and the lock must still match the check box.
    FitCheck->SetChecked(fields.fit);
    for (TEdit* e : WindowEdits)
        e->SetReadOnly(fields.fit);
}

namespace {

// No step in it: only spaces, line breaks and ";".
bool Blank(const std::string& text) {
    // An empty text counts as blank too, since the loop then finds nothing against it.
    for (const char c : text)
        if (!(c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == ';')) return false;
    return true;
}

// The steps as the area shows them: one a line.
std::string StepLines(const std::string& steps) {
    std::string lines;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Only "; " with its space is a break: "rotate 90; scale 2" gives two lines, and the extra
        // ++i drops the space. A ";" at the end, or with no space after it, is copied as it is.
        if (steps[i] == ';' && i + 1 < steps.size() && steps[i + 1] == ' ') {
            lines += '\n';
            ++i;
        } else {
            lines += steps[i];
        }
    }
    return lines;
}

// What the challenge played allows; everything where none is.
TChallenge AllowedNow() {
    const TChallengeSession* played = ActiveChallenge();
    return played ? played->challenge : TChallenge{};
}

// Why the challenge played does not take these steps; "" where it does.
std::string ChallengeRefusal(const std::vector<TStep>& steps) {
    // The checks run from the broadest to the narrowest and the first that fails gives the reason:
    // steps at all, then the kind of each step, then their number.
    const TChallenge allowed = AllowedNow();
    if (!(allowed.tools & kToolSteps)) return _("this challenge does not allow steps");
    for (const TStep& step : steps)
        if (const unsigned kind = StepKindBit(step); !(allowed.kinds & kind))
            return Filled(_("this challenge does not allow %s (only %s)"),
                          {KindsInWords(kind), KindsInWords(allowed.kinds)});
    // A mostSteps of 0 means no limit on the number.
    if (allowed.mostSteps && steps.size() > allowed.mostSteps)
        return Filled(TranslatePlural("this challenge allows at most %s step",
                                      "this challenge allows at most %s steps",
                                      static_cast<unsigned long>(allowed.mostSteps)),
                      {std::to_string(allowed.mostSteps)});
    return "";
}

} // namespace

// The scene itself is unchanged; showing it again is enough because ShowScene asks for the active
// challenge afresh.
void TTransformWindow::ShowChallengeLimits() {
    ShowScene(Scene);
}

// Each template is read as if it had been typed, so its kind comes from the parsed step and not
// from its wording. Without the steps tool nothing is offered and the list is disabled.
void TTransformWindow::ShowAllowedSteps() {
    const TChallenge allowed = AllowedNow();
    std::vector<std::string> offered;
    for (const std::string& item : StepTemplates()) {
        std::vector<TStep> step;
        if (!ReadSteps(item, step) && step.size() == 1 && (allowed.tools & kToolSteps) &&
            (allowed.kinds & StepKindBit(step[0])))
            offered.push_back(item);
    }
    // The list is replaced only when it differs, as this runs at each showing of the scene and
    // mostly finds the same items.
    if (offered != AddStepCombo->Items()) AddStepCombo->SetItems(offered);
    AddStepCombo->SetEnabled(!offered.empty());
}

// Shows what is derived from the scene and which controls may be used. It does not write the
// matrix, triangle or steps texts, so typing is not disturbed; LoadScene does that.
void TTransformWindow::ShowScene(const TScene& scene) {
    // While the steps make the matrix, its fields show their product and are not typed in.
    const bool typeable = scene.steps.empty() && (AllowedNow().tools & kToolMatrix);
    for (TEdit* e : MatrixEdits)
        e->SetReadOnly(!typeable);
    // With Fit the window's fields show the fitted window, rounded for reading, and are not typed
    // in; cleared, Fit leaves the window as they show it.
    if (scene.fit) {
        const TWorldWindow fitted = SceneWindow(scene);
        const double bounds[4] = {fitted.xmin, fitted.xmax, fitted.ymin, fitted.ymax};
        for (std::size_t i = 0; i < WindowEdits.size(); ++i) {
            WindowEdits[i]->SetText(ReadableText(bounds[i]));
            // The text has just been replaced, so a mark left by an earlier bad bound no longer
            // applies.
            WindowEdits[i]->SetProblem("");
        }
    }
    for (TEdit* e : WindowEdits)
        e->SetReadOnly(scene.fit);
    TransposeButton->SetEnabled(typeable);
    // An example would set M by neither of the challenge's tools.
    ExamplesCombo->SetEnabled(ActiveChallenge() == nullptr);
    ShowAllowedSteps();
    ClearStepsButton->SetEnabled(!scene.steps.empty());
    for (std::size_t i = 0; i < ShowChecks.size(); ++i)
        ShowChecks[i]->SetChecked((scene.show & OverlayNames()[i].overlay) != 0);
    CommandLineEdit->SetText(SceneCommandLine(scene));
    AddressEdit->SetText(AddressBase + SceneAddressQuery(scene));
    // The choice depends on the matrix alone: moving the triangle or the window does not change
    // it.
    ExamplesCombo->SetItemIndex(ExampleOf(scene.matrix));
    std::string motion = SceneMotionSentence(scene);
    if (!motion.empty()) motion = Filled(_("Play: %s."), {motion});
    if (!scene.steps.empty() && motion.empty())
        motion = _("Play: the steps one after another, each moving as its own transform.");
    MotionLabel->SetCaption(motion);
    FactsLabel->SetCaption(DescribeFacts(FactsOf(scene.matrix)));
    // Must follow the captions, because the heights are measured from the motion's text as it now
    // wraps.
    PlaceMotionAndFacts();
    // Must follow the read-only settings above: ShowSlider looks at the matrix fields to decide
    // whether a cell can be slid.
    ShowSlider(scene);
    ShowUndoState();
}

namespace {

// Gives the scene's steps parsed, or none where there are none or they cannot be read, so a caller
// needs no failure case.
std::vector<TStep> SceneSteps(const TScene& scene) {
    std::vector<TStep> steps;
    if (!scene.steps.empty() && ReadSteps(scene.steps, steps)) steps.clear();
    return steps;
}

} // namespace

// Picks the number to slide and sets the slider from the scene. An index in VaryCombo is also an
// index into slideTargets_, so the two lists must stay in step.
void TTransformWindow::ShowSlider(const TScene& scene) {
    // The targets change only with the steps: worked out again only then, and the list with them.
    if (!slideKnown_ || slideSteps_ != scene.steps) {
        slideSteps_ = scene.steps;
        // The flag is needed beside the text: slideSteps_ starts empty, which equals a scene
        // without steps, and the first call would otherwise skip working out the targets.
        slideKnown_ = true;
        const std::vector<TSlideTarget> targets = SlideTargets(SceneSteps(scene));
        std::vector<std::string> names;
        for (const TSlideTarget& t : targets)
            names.push_back(t.name);
        // The choice stays where it was while it is still there.
        const int was = VaryCombo->ItemIndex();
        // Read before SetItems replaces the list; the choice is then found again by name, since
        // its index may have moved.
        const std::string wasName = was >= 0 && std::size_t(was) < VaryCombo->Items().size()
                                        ? VaryCombo->Items()[std::size_t(was)]
                                        : std::string();
        if (names != VaryCombo->Items()) {
            VaryCombo->SetItems(names);
            const auto same = std::find(names.begin(), names.end(), wasName);
            VaryCombo->SetItemIndex(same == names.end() ? -1 : int(same - names.begin()));
        }
        slideTargets_ = targets;
    }
    const std::vector<TSlideTarget>& targets = slideTargets_;
    int chosen = VaryCombo->ItemIndex();
    // The step typed in takes the slider.
    if (typedStep_ >= 0) {
        // If the chosen number already belongs to the typed step, it stays, so editing a step's
        // second number does not throw the slider back to its first.
        if (chosen < 0 || targets[std::size_t(chosen)].step != typedStep_)
            chosen = FirstTargetOfStep(targets, typedStep_);
        // Used up once, so that later showings leave the user's own choice alone.
        typedStep_ = -1;
    }
    // With no choice left, a scene without steps starts at the first cell, and one with steps at
    // the last target: of five targets, index 4.
    if (chosen < 0 && !targets.empty()) chosen = scene.steps.empty() ? 0 : int(targets.size()) - 1;
    VaryCombo->SetItemIndex(chosen);
    if (chosen < 0) {
        VarySlider->SetEnabled(false);
        VarySlider->SetValueText("");
        return;
    }
    const TSlideTarget& target = targets[std::size_t(chosen)];
    const TSlideScale scale = SlideScale(target.unit);
    double value = 0;
    // A negative step marks a cell of M, counted row by row: index 5 gives row 5 / 3 = 1 and
    // column 5 % 3 = 2, so M[1][2].
    if (target.step < 0) {
        value = scene.matrix.M[target.index / 3][target.index % 3];
    } else {
        const std::vector<TStep> steps = SceneSteps(scene);
        value = steps[std::size_t(target.step)].numbers[std::size_t(target.index)];
    }
    VarySlider->SetRange(scale.min, scale.max);
    VarySlider->SetSteps(scale.line, scale.page);
    // The slider holds positions, not values; VaryMoved turns a position back with SlideValue.
    VarySlider->SetPosition(SlidePosition(target.unit, value));
    VarySlider->SetValueText(SlideValueText(target, value));
    // A cell of M that cannot be typed in cannot be slid either.
    VarySlider->SetEnabled(target.step >= 0 || !MatrixEdits[std::size_t(target.index)]->ReadOnly());
}

// Only moves the slider to the newly chosen number; the scene does not change, so there is nothing
// to undo.
void TTransformWindow::VaryChosen(TObject*) {
    ShowSlider(Scene);
}

// Writes the slid value where it would have been typed, into a matrix field or the steps area, so
// that it passes the same checks as typing.
void TTransformWindow::VaryMoved(TObject*) {
    const std::vector<TStep> steps = SceneSteps(Scene);
    const std::vector<TSlideTarget> targets = SlideTargets(steps);
    const int chosen = VaryCombo->ItemIndex();
    if (chosen < 0 || std::size_t(chosen) >= targets.size()) return;
    const TSlideTarget& target = targets[std::size_t(chosen)];
    const double value = SlideValue(target.unit, VarySlider->Position());
    if (target.step < 0) {
        if (MatrixEdits[std::size_t(target.index)]->ReadOnly()) return;
        MatrixEdits[std::size_t(target.index)]->SetText(ShortestText(value));
        // The slider as the group makes the many small changes of a slide one step to undo, apart
        // from typing in the field.
        changeGroup_ = VarySlider;
        ApplyFields();
        changeGroup_ = nullptr;
        return;
    }
    std::vector<TStep> moved = steps;
    moved[std::size_t(target.step)].numbers[std::size_t(target.index)] = value;
    // The text is rebuilt from the scene's steps, so it replaces what was typed in the area but
    // not accepted.
    StepsEdit->SetText(StepLines(StepsText(moved)));
    // With the slider and not StepsEdit as the group, typedStep_ is left alone and the slider
    // keeps its number.
    ApplySteps(VarySlider);
}

// Drops whatever was typed but not accepted, with its marks and message. ShowScene comes last,
// since with Fit it puts the rounded fitted bounds over the window's texts.
void TTransformWindow::LoadScene() {
    ShowFields(FieldsOf(Scene));
    for (int i = 0; i < kSceneFieldCount; ++i)
        Field(i)->SetProblem("");
    StepsEdit->SetText(StepLines(Scene->steps));
    StepsEdit->SetProblem("");
    MessageLabel->SetCaption("");
    ShowScene(Scene);
}

// Builds the new scene on a copy of the current one, so a refusal leaves the scene untouched.
// Steps are kept only while the matrix is exactly the same: moving a corner keeps them, retyping a
// cell to another value clears them. chosenSteps_ overrides that with steps of its own, and
// dropSteps_ clears them regardless.
void TTransformWindow::ApplyFields() {
    StopTransformPlay();
    TScene scene = Scene;
    const TRefusal refused = ReadSceneFields(ReadFields(), scene);
    for (int i = 0; i < kSceneFieldCount; ++i)
        Field(i)->SetProblem("");
    if (refused) {
        // One refusal can concern several fields; they are marked with the same reason.
        for (int i : refused.Fields())
            Field(i)->SetProblem(refused.Why());
        MessageLabel->SetCaption(refused.Why());
        return;
    }
    MessageLabel->SetCaption("");
    // Rebuilt from nothing, one bit for each ticked box, so that a cleared box takes its overlay
    // away.
    scene.show = 0;
    for (std::size_t i = 0; i < ShowChecks.size(); ++i)
        if (ShowChecks[i]->Checked()) scene.show |= OverlayNames()[i].overlay;
    // A matrix typed over a product of steps is a matrix of its own.
    if (!chosenSteps_.empty())
        scene.steps = chosenSteps_;
    else if (dropSteps_ || !(scene.matrix == Scene->matrix))
        scene.steps.clear();
    // Passing this as the source lets SceneChanged tell the window's own change and leave the
    // typed texts as they are.
    Scene.Change(scene, this, changeGroup_);
}

void TTransformWindow::FieldChanged(TObject* Sender) {
    // What is typed into one field in a row is undone as one step.
    changeGroup_ = Sender;
    ApplyFields();
    // Cleared at once, or a later click on a button or check box would join this field's undo
    // step.
    changeGroup_ = nullptr;
}

// Works on the texts as they stand in the fields, not on the scene, and applies them together as a
// single change.
void TTransformWindow::Transpose(TObject*) {
    TSceneFields fields = ReadFields();
    TransposeMatrixFields(fields);
    ShowFields(fields);
    ApplyFields();
}

void TTransformWindow::FitClicked(TObject*) {
    ApplyFields();
}

// Passes StepsEdit as the group whoever calls, so a step added from the list also moves the slider
// to itself, as a typed one does.
void TTransformWindow::StepsChanged(TObject*) {
    ApplySteps(StepsEdit);
}

// Checks the text in turn for being readable, having a finite product and being allowed by the
// challenge, before any field is touched. The matrix fields then get the product, and ApplyFields
// takes matrix and steps together.
void TTransformWindow::ApplySteps(const void* group) {
    StopTransformPlay();
    const std::string text = StepsEdit->Text();
    if (Blank(text)) {
        // No steps: the matrix stays as they left it, and can be typed in again.
        StepsEdit->SetProblem("");
        MessageLabel->SetCaption("");
        // Goes straight to Scene.Change without reading the fields, so an unfinished entry in one
        // of them does not hold this up.
        TScene scene = Scene;
        scene.steps.clear();
        Scene.Change(scene, this, group);
        return;
    }
    std::vector<TStep> steps;
    std::string why = ReadSteps(text, steps).Why();
    const TMatrix3 product = why.empty() ? StepsMatrix(steps) : TMatrix3{};
    // Finite factors can still overflow: two scales by 1e200 multiply to 1e400, past the largest
    // double of about 1.8e308.
    for (const auto& row : product.M)
        for (const double entry : row)
            if (why.empty() && !std::isfinite(entry))
                why = _("their product is beyond the doubles");
    if (why.empty()) why = ChallengeRefusal(steps);
    if (!why.empty()) {
        // Marked as a bad field is; the picture stays as it was.
        StepsEdit->SetProblem(Filled(_("Steps: %s"), {why}));
        MessageLabel->SetCaption(Filled(_("Steps: %s"), {why}));
        return;
    }
    StepsEdit->SetProblem("");
    TScene shown = Scene;
    shown.matrix = product;
    // The triangle, the window and Fit are taken as typed; only the matrix's texts are exchanged
    // for the product's.
    TSceneFields fields = ReadFields();
    const TSceneFields products = FieldsOf(shown);
    for (int i = kMatrixField; i < kTriangleField; ++i)
        fields.text[std::size_t(i)] = products.text[std::size_t(i)];
    ShowFields(fields);
    // Without this, ApplyFields would see a changed matrix and clear the steps that made it.
    chosenSteps_ = StepsText(steps);
    // The slider takes the step typed in: the first that differs from the scene's.
    if (group == StepsEdit) {
        // Compared before ApplyFields replaces the scene. From "rotate 90; scale 2" to "rotate 90;
        // scale 3" the first difference is step 1. Where steps were only removed from the end,
        // none is new and the slider is not redirected.
        const std::vector<TStep> before = SceneSteps(Scene);
        std::size_t first = 0;
        while (first < steps.size() && first < before.size() && steps[first] == before[first])
            ++first;
        if (first < steps.size()) typedStep_ = int(first);
    }
    changeGroup_ = group;
    ApplyFields();
    changeGroup_ = nullptr;
    // Left set, these steps would be attached to whatever matrix is typed next.
    chosenSteps_.clear();
}

void TTransformWindow::AddStepChosen(TObject*) {
    const int index = AddStepCombo->ItemIndex();
    if (index < 0) return;
    std::string text = StepsEdit->Text();
    // The first step goes after the typed matrix, kept as the steps that make it.
    std::optional<std::vector<TStep>> typed;
    // Applies only when both the scene and the area hold no steps; text that is there but not
    // accepted is kept and added to.
    if (Scene->steps.empty() && Blank(text)) {
        typed = StepsOfMatrix(Scene->matrix);
        if (typed) text = StepLines(StepsText(*typed));
    }
    // Keeps the new step on a line of its own; an empty area needs no break before it.
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += AddStepCombo->Items()[std::size_t(index)];
    // Emptied after the item has been read, so the list works as a menu and shows no lasting
    // choice.
    AddStepCombo->SetItemIndex(-1);
    StepsEdit->SetText(text);
    StepsChanged(this);
    if (!typed && StepsEdit->Problem().empty())
        MessageLabel->SetCaption(_("The steps replace the typed matrix: no steps make a matrix "
                                   "whose last column is not 0, 0, 1 (Ctrl+Z brings it back)"));
}

// Takes ApplySteps' blank path: the steps go but their product stays as the matrix, unlike Reset,
// which brings back the design's scene.
void TTransformWindow::ClearSteps(TObject*) {
    StepsEdit->SetText("");
    StepsChanged(this);
}

void TTransformWindow::ShowClicked(TObject*) {
    ApplyFields();
}

void TTransformWindow::ExampleChosen(TObject*) {
    const int index = ExamplesCombo->ItemIndex();
    if (index < 0) return;
    // The first entry takes Reset's path, which puts back the design's triangle and window as well
    // as its matrix.
    if (index == 0) {
        Reset(this);
        return;
    }
    // Another matrix on the same triangle (or the example's own), in a window fitted to both
    // triangles, so that the image is always in sight.
    TSceneFields fields = ReadFields();
    TScene chosen;
    // A scratch scene, used just to turn the example's matrix into field texts; its other parts
    // are not copied.
    chosen.matrix = TransformExamples()[std::size_t(index)].matrix;
    const TSceneFields example = FieldsOf(chosen);
    for (int i = kMatrixField; i < kTriangleField; ++i)
        fields.text[std::size_t(i)] = example.text[std::size_t(i)];
    if (const auto& abc = TransformExamples()[std::size_t(index)].triangle) {
        TScene own;
        own.A = (*abc)[0];
        own.B = (*abc)[1];
        own.C = (*abc)[2];
        const TSceneFields corners = FieldsOf(own);
        for (int i = kTriangleField; i < kWindowField; ++i)
            fields.text[std::size_t(i)] = corners.text[std::size_t(i)];
    }
    fields.fit = true;
    ShowFields(fields);
    // Handed to ApplyFields, which would otherwise clear the steps because the example changes the
    // matrix.
    chosenSteps_ = TransformExamples()[std::size_t(index)].steps;
    StepsEdit->SetText(StepLines(chosenSteps_));
    StepsEdit->SetProblem("");
    ApplyFields();
    chosenSteps_.clear();
}

void TTransformWindow::Play(TObject*) {
    PlayTransform();
}

// Puts back the design's matrix, triangle, window and Fit. The overlays stay as ticked, since
// ApplyFields reads them from the check boxes.
void TTransformWindow::Reset(TObject*) {
    StepsEdit->SetText("");
    StepsEdit->SetProblem("");
    ShowFields(FieldsOf(DesignScene()));
    // Needed where the current steps happen to multiply out to the design's matrix: the matrix
    // would then be unchanged and the steps would be kept.
    dropSteps_ = true;
    ApplyFields();
    dropSteps_ = false;
}

void TTransformWindow::ShowUndoState() {
    UndoButton->SetEnabled(Scene.CanUndo());
    RedoButton->SetEnabled(Scene.CanRedo());
}

void TTransformWindow::UndoClicked(TObject*) {
    Scene.Undo();
}

void TTransformWindow::RedoClicked(TObject*) {
    Scene.Redo();
}

// While the window is hidden, changes from elsewhere are passed over, so LoadScene has to run when
// it is shown again.
void TTransformWindow::SceneChanged(const TScene& scene, const void* source) {
    // Its own change leaves the fields as typed.
    if (source == this)
        ShowScene(scene);
    else if (Visible()) {
        LoadScene();
        // Set after LoadScene, which empties the message.
        if (!Scene.Remark().empty()) MessageLabel->SetCaption(Scene.Remark());
    }
}

void TTransformWindow::CloseClicked(TObject*) {
    Close();
}

void TTransformWindow::LanguageChanged() {
    // Brings the list into line when the language was chosen somewhere other than here.
    for (std::size_t i = 0; i < Languages().size(); ++i)
        if (Languages()[i] == CurrentLanguage()) LanguageCombo->SetItemIndex(int(i));
    // The slider's targets are named afresh, the one chosen kept.
    std::vector<std::string> names;
    for (const TSlideTarget& t : SlideTargets(SceneSteps(Scene)))
        names.push_back(t.name);
    // Swapped in place by index, because ShowSlider finds the old choice by name and a translated
    // name would not match.
    if (names.size() == VaryCombo->Items().size()) {
        const int chosen = VaryCombo->ItemIndex();
        VaryCombo->SetItems(names);
        VaryCombo->SetItemIndex(chosen);
    }
    // Makes ShowSlider work out the targets again although the steps are the same, since the
    // stored ones still carry names in the old language.
    slideKnown_ = false;
    ShowScene(Scene);
}
