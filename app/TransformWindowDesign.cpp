// The Transform window's layout: beside the drawing window, which ends at column 728.
#include "app/PictureMenu.h"
#include "app/SceneListener.h"
#include "app/TransformPlayer.h"
#include "app/TransformWindow.h"
#include "app/scene/TransformExamples.h"
#include "app/text/ShowList.h"
#include "forms/Menus.h"

TTransformWindow* TransformWindow = nullptr;
std::string PageAddressBase = "index.html";

namespace {

constexpr int kRow = 28;     // from one row of fields to the next
constexpr int kField = 84;   // a number field's width
constexpr int kColumn0 = 40; // the first column of number fields
constexpr int kColumnStep = 90;
constexpr int kBelowSteps = 144; // how far the steps push what follows them down

// What "Add a step" appends, one of each kind.
std::vector<std::string> StepTemplates() {
    return {"translate 1 0",       "rotate 90",  "rotate 90 about 1 1", "scale 2",
            "scale 2 1 about 0 0", "shear x 1",  "shear y 1",           "reflect x",
            "reflect y",           "reflect 30", "matrix 1 0 0 1"};
}

TLabel* AddLabel(TForm* form, const std::string& caption, int left, int top, int width,
                 TControl* focus = nullptr) {
    auto* label = new TLabel(form, form);
    label->SetBounds(left, top, width, 17);
    label->SetCaption(caption);
    label->FocusControl = focus;
    return label;
}

TEdit* AddEdit(TForm* form, int left, int top, int width, int tabOrder) {
    auto* edit = new TEdit(form, form);
    edit->SetBounds(left, top, width, 23);
    edit->TabOrder = tabOrder;
    return edit;
}

} // namespace

TTransformWindow::TTransformWindow() {
    SetBounds(730, 40, 392 + kFrameWidth, 860 + kFrameHeight);
    SetClientWidth(392);
    SetClientHeight(860);
    SetCaption("Transform");
    AddressBase = PageAddressBase;
    SetVisible(false);
    new TSceneListener(
        this, [this](const TScene& scene, const void* source) { SceneChanged(scene, source); });
    // Undo and redo from anywhere in the window but a text field, which keeps its own.
    ShortCuts = new TPopupMenu(this);
    AddUndoItems(*ShortCuts);
    int tab = 0;

    // The matrix: rows for x, y and 1, columns for x', y' and w'.
    const char* columns[3] = {"x'", "y'", "w'"};
    const char* rows[3] = {"&x", "&y", "&1"};
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) {
            TEdit* e = AddEdit(this, kColumn0 + k * kColumnStep, 52 + j * kRow, kField, tab++);
            e->AccessibleName = "M " + SceneFieldName(kMatrixField + j * 3 + k);
            MatrixEdits[std::size_t(j * 3 + k)] = e;
        }
    MatrixLabel = AddLabel(this, "&Matrix M. Points are rows: [x' y' w'] = [x y 1] \u00b7 M", 8, 8,
                           376, MatrixEdits[0]);
    for (int k = 0; k < 3; ++k)
        AddLabel(this, columns[k], kColumn0 + k * kColumnStep, 32, kField);
    for (int j = 0; j < 3; ++j)
        AddLabel(this, rows[j], 8, 55 + j * kRow, 28, MatrixEdits[std::size_t(j * 3)]);
    TransposeButton = new TButton(this, this);
    TransposeButton->SetBounds(312, 51, 72, 25);
    TransposeButton->SetCaption("&Transpose");
    TransposeButton->TabOrder = tab++;

    // The matrix as steps, under it: one a line, what they multiply out to in the matrix's fields.
    StepsEdit = AddEdit(this, 8, 150, 376, tab++);
    StepsEdit->MultiLine = true;
    StepsEdit->SetHeight(90);
    StepsEdit->AccessibleName = "Steps";
    StepsLabel = AddLabel(this, "Or build M from &steps, one a line, the first acting first", 8,
                          132, 376, StepsEdit);
    AddStepCombo = new TComboBox(this, this);
    AddStepCombo->SetBounds(80, 246, 170, 25);
    AddStepCombo->TabOrder = tab++;
    AddStepCombo->SetItems(StepTemplates());
    AddStepLabel = AddLabel(this, "A&dd a step", 8, 250, 70, AddStepCombo);
    ClearStepsButton = new TButton(this, this);
    ClearStepsButton->SetBounds(266, 245, 118, 25);
    ClearStepsButton->SetCaption("C&lear the steps");
    ClearStepsButton->TabOrder = tab++;

    // The triangle ABC.
    const char* vertices[3] = {"A", "B", "C"};
    for (int v = 0; v < 3; ++v)
        for (int c = 0; c < 2; ++c) {
            TEdit* e = AddEdit(this, kColumn0 + c * kColumnStep, kBelowSteps + 170 + v * kRow,
                               kField, tab++);
            e->AccessibleName = SceneFieldName(kTriangleField + v * 2 + c);
            TriangleEdits[std::size_t(v * 2 + c)] = e;
        }
    TriangleLabel = AddLabel(this, "Tr&iangle ABC", 8, kBelowSteps + 132, 200, TriangleEdits[0]);
    AddLabel(this, "x", kColumn0, kBelowSteps + 150, kField);
    AddLabel(this, "y", kColumn0 + kColumnStep, kBelowSteps + 150, kField);
    for (int v = 0; v < 3; ++v)
        AddLabel(this, vertices[v], 8, kBelowSteps + 173 + v * kRow, 28,
                 TriangleEdits[std::size_t(v * 2)]);

    // What the picture shows beyond the design's scene, beside the triangle.
    ShowLabel = AddLabel(this, "Show", 230, kBelowSteps + 132, 154);
    for (std::size_t i = 0; i < ShowChecks.size(); ++i) {
        auto* check = new TCheckBox(this, this);
        check->SetBounds(230, kBelowSteps + 150 + int(i) * 19, 154, 19);
        check->SetCaption(OverlayNames()[i].caption);
        check->TabOrder = tab++;
        check->OnClick = [this](TObject* s) { ShowClicked(s); };
        ShowChecks[i] = check;
    }

    // The world window, greyed while it is fitted to the triangles.
    WindowLabel = AddLabel(this, "&World window", 8, kBelowSteps + 262, 200);
    const char* bounds[4] = {"x min", "x max", "y min", "y max"};
    for (int i = 0; i < 4; ++i) {
        const int left = i % 2 ? 200 : 8, top = kBelowSteps + 282 + (i / 2) * kRow;
        TEdit* e = AddEdit(this, left + 50, top, kField, tab++);
        e->AccessibleName = SceneFieldName(kWindowField + i);
        WindowEdits[std::size_t(i)] = e;
        AddLabel(this, bounds[i], left, top + 3, 46, e);
    }
    WindowLabel->FocusControl = WindowEdits[0];
    FitCheck = new TCheckBox(this, this);
    FitCheck->SetBounds(8, kBelowSteps + 340, 250, 21);
    FitCheck->SetCaption("&Fit to the triangles");
    FitCheck->TabOrder = tab++;

    ExamplesCombo = new TComboBox(this, this);
    ExamplesCombo->SetBounds(80, kBelowSteps + 372, 304, 25);
    ExamplesCombo->TabOrder = tab++;
    std::vector<std::string> names;
    for (const TTransformExample& example : TransformExamples())
        names.push_back(example.name);
    ExamplesCombo->SetItems(names);
    ExamplesLabel = AddLabel(this, "&Examples", 8, kBelowSteps + 376, 70, ExamplesCombo);

    CommandLineEdit = AddEdit(this, 8, kBelowSteps + 424, 376, tab++);
    CommandLineEdit->SetReadOnly(true);
    CommandLineEdit->AccessibleName = "As a command line";
    AddLabel(this, "As a &command line", 8, kBelowSteps + 406, 376, CommandLineEdit);
    AddressEdit = AddEdit(this, 8, kBelowSteps + 472, 376, tab++);
    AddressEdit->SetReadOnly(true);
    AddressEdit->AccessibleName = "As a page address";
    AddLabel(this, "As a page &address", 8, kBelowSteps + 454, 376, AddressEdit);

    // Why the fields make no scene, where screen readers hear it.
    MessageLabel = AddLabel(this, "", 8, kBelowSteps + 502, 376, nullptr);
    MessageLabel->SetHeight(28);
    MessageLabel->AccessibleName = "Problem";

    UndoButton = new TButton(this, this);
    UndoButton->SetBounds(8, kBelowSteps + 536, 60, 25);
    UndoButton->SetCaption("&Undo");
    UndoButton->TabOrder = tab++;
    RedoButton = new TButton(this, this);
    RedoButton->SetBounds(72, kBelowSteps + 536, 60, 25);
    RedoButton->SetCaption("Red&o");
    RedoButton->TabOrder = tab++;
    PlayButton = new TButton(this, this);
    PlayButton->SetBounds(138, kBelowSteps + 536, 78, 25);
    PlayButton->SetCaption("&Play");
    PlayButton->TabOrder = tab++;
    ResetButton = new TButton(this, this);
    ResetButton->SetBounds(222, kBelowSteps + 536, 78, 25);
    ResetButton->SetCaption("&Reset");
    ResetButton->TabOrder = tab++;
    CloseButton = new TButton(this, this);
    CloseButton->SetBounds(306, kBelowSteps + 536, 78, 25);
    CloseButton->SetCaption("Close");
    CloseButton->TabOrder = tab++;
    CloseButton->Cancel = true;

    MotionLabel = AddLabel(this, "", 8, kBelowSteps + 568, 376, nullptr);
    MotionLabel->SetHeight(44);
    MotionLabel->AccessibleName = "Motion";

    // M's facts, read-only, following the scene.
    FactsLabel = AddLabel(this, "", 8, kBelowSteps + 614, 376, nullptr);
    FactsLabel->SetHeight(96);
    FactsLabel->AccessibleName = "Facts of M";

    for (TEdit* e : MatrixEdits)
        e->OnChange = [this](TObject* s) { FieldChanged(s); };
    for (TEdit* e : TriangleEdits)
        e->OnChange = [this](TObject* s) { FieldChanged(s); };
    for (TEdit* e : WindowEdits)
        e->OnChange = [this](TObject* s) { FieldChanged(s); };
    TransposeButton->OnClick = [this](TObject* s) { Transpose(s); };
    StepsEdit->OnChange = [this](TObject* s) { StepsChanged(s); };
    AddStepCombo->OnChange = [this](TObject* s) { AddStepChosen(s); };
    ClearStepsButton->OnClick = [this](TObject* s) { ClearSteps(s); };
    FitCheck->OnClick = [this](TObject* s) { FitClicked(s); };
    ExamplesCombo->OnChange = [this](TObject* s) { ExampleChosen(s); };
    PlayButton->OnClick = [this](TObject* s) { Play(s); };
    ResetButton->OnClick = [this](TObject* s) { Reset(s); };
    UndoButton->OnClick = [this](TObject* s) { UndoClicked(s); };
    RedoButton->OnClick = [this](TObject* s) { RedoClicked(s); };
    // Closing the window stops a play, as any change of the scene does.
    OnClose = [](TObject*) { StopTransformPlay(); };
    CloseButton->OnClick = [this](TObject* s) { CloseClicked(s); };
}
