#pragma once
// The Transform window: the scene as fields (the matrix or the steps that make it, the triangle,
// the world window), examples to start from, and the same scene as a command line and a page
// address. Every change that makes
// a valid scene redraws the picture at once; a bad field is marked and named, and the picture
// stays as it was.
#include "app/text/SceneFields.h"
#include "app/text/SlideTargets.h"
#include "forms/Application.h"

#include <array>
#include <string>
#include <vector>

class TTransformWindow : public TForm {
public:
    TTransformWindow();

    TLabel* MatrixLabel;
    std::array<TEdit*, 9> MatrixEdits;
    TButton* TransposeButton;
    TLabel* StepsLabel;
    TEdit* StepsEdit; // one step a line; while it holds steps the matrix fields show their product
    TLabel* AddStepLabel;
    TComboBox* AddStepCombo;
    TButton* ClearStepsButton;
    TLabel* TriangleLabel;
    std::array<TEdit*, 6> TriangleEdits;
    TLabel* WindowLabel;
    std::array<TEdit*, 4> WindowEdits;
    TCheckBox* FitCheck;
    TLabel* ShowLabel;
    std::array<TCheckBox*, 6> ShowChecks; // the overlays, in OverlayNames' order
    TLabel* ExamplesLabel;
    TComboBox* ExamplesCombo;
    TEdit* CommandLineEdit;
    TEdit* AddressEdit;
    TLabel* MessageLabel;
    // The slider for one number: a step's (its angle, factor, distance) or, without steps, a cell
    // of the matrix, chosen in VaryCombo; the picture follows it as it moves.
    TLabel* VaryLabel;
    TComboBox* VaryCombo;
    TTrackBar* VarySlider;
    TLabel* LanguageLabel;
    TComboBox* LanguageCombo; // the languages by their own names, in Languages()' order
    TLabel* MotionLabel;      // how Play moves the points, where they cannot turn
    TLabel* FactsLabel;       // M's facts: determinant, inverse, eigenvalues, fixed point, kind
    TButton* UndoButton;
    TButton* RedoButton;
    TButton* PlayButton;
    TButton* ResetButton;
    TButton* CloseButton;
    // What the page address starts with (PageAddressBase when the window is made).
    std::string AddressBase;

    // Every field from the current scene, as when the window opens.
    void LoadScene();
    // The fields read: a valid scene becomes the current one and is drawn afresh; otherwise the
    // first bad field is marked and the message says why.
    void ApplyFields();
    // Undo and Redo greyed while there is nothing to undo or redo.
    void ShowUndoState();
    // A challenge started or ended: the matrix typed in, and the steps offered, only as it allows.
    void ShowChallengeLimits();
    // Says again, in the language just chosen, what the window composes from the scene.
    void LanguageChanged();

    void FieldChanged(TObject* Sender);
    void Transpose(TObject* Sender);
    void FitClicked(TObject* Sender);
    void StepsChanged(TObject* Sender);
    void AddStepChosen(TObject* Sender);
    void ClearSteps(TObject* Sender);
    void ShowClicked(TObject* Sender);
    void ExampleChosen(TObject* Sender);
    void VaryChosen(TObject* Sender);
    void VaryMoved(TObject* Sender);
    void Play(TObject* Sender);
    void Reset(TObject* Sender);
    void UndoClicked(TObject* Sender);
    void RedoClicked(TObject* Sender);
    void CloseClicked(TObject* Sender);
    // The current scene changed; source asked for it.
    void SceneChanged(const TScene& scene, const void* source);

private:
    TEdit* Field(int index) const;
    TSceneFields ReadFields() const;
    void ShowFields(const TSceneFields& fields);
    void ShowScene(const TScene& scene);
    void PlaceMotionAndFacts();
    void ShowSlider(const TScene& scene);
    // "Add a step" offers the kinds of step the challenge played allows.
    void ShowAllowedSteps();
    // The steps as typed read into the scene, one step to undo with group's other changes.
    void ApplySteps(const void* group);
    std::string chosenSteps_;           // the steps of the example being chosen, for ApplyFields
    bool dropSteps_ = false;            // Reset: the steps go, whatever the matrix
    const void* changeGroup_ = nullptr; // the field being typed in, undone as one step
    int typedStep_ = -1;                // the step last typed in, whose number the slider takes
    // What the slider can move, for the steps it was worked out for.
    bool slideKnown_ = false;
    std::string slideSteps_;
    std::vector<TSlideTarget> slideTargets_;
};

extern TTransformWindow* TransformWindow;
// What "Add a step" appends, one of each kind.
std::vector<std::string> StepTemplates();
// The page's own address on the web ("index.html" elsewhere), before its settings.
extern std::string PageAddressBase;
