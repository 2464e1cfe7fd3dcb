// The Transform window's layout: beside the drawing window, which ends at column 728, in two
// columns so that the whole frame fits a 1280 x 720 screen there.
#include "app/LanguageChoice.h"
#include "app/SceneListener.h"
#include "app/TransformPlayer.h"
#include "app/TransformWindow.h"
#include "app/UndoMenu.h"
#include "app/scene/TransformExamples.h"
#include "app/text/ShowList.h"
#include "forms/Application.h"
#include "forms/Menus.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"

#include <algorithm>

TTransformWindow* TransformWindow = nullptr;
std::string PageAddressBase = "index.html";

namespace {

constexpr int kRow = 28;        // from one row of fields to the next
constexpr int kField = 72;      // a number field's width
constexpr int kColumn0 = 32;    // the first column of number fields
constexpr int kColumnStep = 77; // from one column of number fields to the next
constexpr int kLeft = 8;        // the left column: the matrix, the triangle, the world window
constexpr int kLeftWidth = 254;
constexpr int kRight = 274; // the right column: the steps, what is shown, the scene as text
constexpr int kRightWidth = 248;
constexpr int kWide = kRight + kRightWidth - kLeft; // the rows across both columns
constexpr int kMotionTop = 352;                     // how Play moves the points, above M's facts
constexpr int kMotionHeight = 44; // room for three lines, more where its text takes more
constexpr int kClientHeight = 600;
constexpr int kFactsBottom = kClientHeight - 68; // just above the problem line

} // namespace

std::vector<std::string> StepTemplates() {
    return {"translate 1 0",       "rotate 90",  "rotate 90 about 1 1", "scale 2",
            "scale 2 1 about 0 0", "shear x 1",  "shear y 1",           "reflect x",
            "reflect y",           "reflect 30", "matrix 1 0 0 1"};
}

namespace {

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

void TTransformWindow::PlaceMotionAndFacts() {
    // The motion's sentence breaks into as many lines as the platform's font and the language
    // make it: the facts begin under its last line, so that neither text runs into the other.
    const int needed =
        TApplication::Current().Backend().WrappedTextHeight(*MotionLabel, MotionLabel->Caption());
    const int motion = std::min(std::max(kMotionHeight, needed), kFactsBottom - kMotionTop - 48);
    MotionLabel->SetHeight(motion);
    FactsLabel->SetTop(kMotionTop + motion + 4);
    FactsLabel->SetHeight(kFactsBottom - FactsLabel->Top());
}

TTransformWindow::TTransformWindow() {
    constexpr int kClientWidth = kRight + kRightWidth + 8;
    SetBounds(730, 40, kClientWidth + kFrameWidth, kClientHeight + kFrameHeight);
    SetClientWidth(kClientWidth);
    SetClientHeight(kClientHeight);
    SetCaption(_("Transform"));
    AddressBase = PageAddressBase;
    SetVisible(false);
    new TSceneListener(
        this, [this](const TScene& scene, const void* source) { SceneChanged(scene, source); });
    // Undo and redo from anywhere in the window but a text field, which keeps its own.
    ShortCuts = new TPopupMenu(this);
    AddUndoItems(*ShortCuts);
    int tab = 0;

    // The matrix: rows for x, y and 1, columns for x', y' and w'. Its label takes two lines.
    const char* columns[3] = {"x'", "y'", "w'"};
    const char* rows[3] = {"&x", "&y", "&1"};
    constexpr int kMatrixTop = 58;
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) {
            TEdit* e =
                AddEdit(this, kColumn0 + k * kColumnStep, kMatrixTop + j * kRow, kField, tab++);
            e->AccessibleName = "M " + SceneFieldName(kMatrixField + j * 3 + k);
            MatrixEdits[std::size_t(j * 3 + k)] = e;
        }
    MatrixLabel = AddLabel(this, _("Matrix M. Points are rows: [x' y' w'] = [x y 1] \u00b7 M"),
                           kLeft, 8, kLeftWidth, MatrixEdits[0]);
    MatrixLabel->SetHeight(30);
    for (int k = 0; k < 3; ++k)
        AddLabel(this, columns[k], kColumn0 + k * kColumnStep, kMatrixTop - 18, kField);
    for (int j = 0; j < 3; ++j)
        AddLabel(this, rows[j], kLeft, kMatrixTop + 3 + j * kRow, 22,
                 MatrixEdits[std::size_t(j * 3)]);
    // Under the matrix, its right edge in line with the last column's, wider than a field for
    // the longer words some languages have for it.
    constexpr int kTransposeWidth = 96;
    TransposeButton = new TButton(this, this);
    TransposeButton->SetBounds(kColumn0 + 2 * kColumnStep + kField - kTransposeWidth,
                               kMatrixTop + 3 * kRow + 1, kTransposeWidth, 25);
    TransposeButton->SetCaption(_("&Transpose"));
    TransposeButton->TabOrder = tab++;

    // The matrix as steps, at the right column's top: one a line, what they multiply out to in
    // the matrix's fields.
    StepsEdit = AddEdit(this, kRight, 40, kRightWidth, tab++);
    StepsEdit->MultiLine = true;
    StepsEdit->SetHeight(64);
    StepsEdit->AccessibleName = _("Steps");
    StepsLabel = AddLabel(this, _("Or build M from &steps, one a line, the first acting first"),
                          kRight, 8, kRightWidth, StepsEdit);
    StepsLabel->SetHeight(30);
    AddStepCombo = new TComboBox(this, this);
    AddStepCombo->SetBounds(kRight + 66, 110, kRightWidth - 66, 25);
    AddStepCombo->TabOrder = tab++;
    AddStepCombo->SetItems(StepTemplates());
    AddStepLabel = AddLabel(this, _("A&dd a step"), kRight, 114, 64, AddStepCombo);
    ClearStepsButton = new TButton(this, this);
    ClearStepsButton->SetBounds(kRight + kRightWidth - 118, 141, 118, 25);
    ClearStepsButton->SetCaption(_("Clear t&he steps"));
    ClearStepsButton->TabOrder = tab++;

    // The triangle ABC, in the matrix's columns.
    constexpr int kTriangleTop = 214;
    const char* vertices[3] = {"A", "B", "C"};
    for (int v = 0; v < 3; ++v)
        for (int c = 0; c < 2; ++c) {
            TEdit* e =
                AddEdit(this, kColumn0 + c * kColumnStep, kTriangleTop + v * kRow, kField, tab++);
            e->AccessibleName = SceneFieldName(kTriangleField + v * 2 + c);
            TriangleEdits[std::size_t(v * 2 + c)] = e;
        }
    TriangleLabel =
        AddLabel(this, _("Tr&iangle ABC"), kLeft, kTriangleTop - 36, 200, TriangleEdits[0]);
    AddLabel(this, "x", kColumn0, kTriangleTop - 18, kField);
    AddLabel(this, "y", kColumn0 + kColumnStep, kTriangleTop - 18, kField);
    for (int v = 0; v < 3; ++v)
        AddLabel(this, vertices[v], kLeft, kTriangleTop + 3 + v * kRow, 22,
                 TriangleEdits[std::size_t(v * 2)]);

    // What the picture shows beyond the design's scene, under the steps, in two columns.
    ShowLabel = AddLabel(this, _("Show"), kRight, 174, kRightWidth);
    for (std::size_t i = 0; i < ShowChecks.size(); ++i) {
        auto* check = new TCheckBox(this, this);
        const int half = kRightWidth / 2;
        check->SetBounds(kRight + int(i / 3) * half, 192 + int(i % 3) * 19, half, 19);
        check->SetCaption(_(OverlayNames()[i].caption));
        check->TabOrder = tab++;
        check->OnClick = [this](TObject* s) { ShowClicked(s); };
        ShowChecks[i] = check;
    }

    // The world window, greyed while it is fitted to the triangles.
    constexpr int kWindowTop = 324;
    WindowLabel = AddLabel(this, _("&World window"), kLeft, kWindowTop - 20, 200);
    const char* bounds[4] = {"x min", "x max", "y min", "y max"};
    for (int i = 0; i < 4; ++i) {
        const int left = i % 2 ? kLeft + kLeftWidth - kField - 42 : kLeft,
                  top = kWindowTop + (i / 2) * kRow;
        TEdit* e = AddEdit(this, left + 42, top, kField, tab++);
        e->AccessibleName = SceneFieldName(kWindowField + i);
        WindowEdits[std::size_t(i)] = e;
        AddLabel(this, bounds[i], left, top + 3, 40, e);
    }
    WindowLabel->FocusControl = WindowEdits[0];
    FitCheck = new TCheckBox(this, this);
    FitCheck->SetBounds(kLeft, kWindowTop + 2 * kRow + 2, 200, 21);
    FitCheck->SetCaption(_("&Fit to the triangles"));
    FitCheck->TabOrder = tab++;

    ExamplesCombo = new TComboBox(this, this);
    ExamplesCombo->SetBounds(kLeft + 62, 414, kLeftWidth - 62, 25);
    ExamplesCombo->TabOrder = tab++;
    std::vector<std::string> names;
    for (const TTransformExample& example : TransformExamples())
        names.push_back(_(example.name.c_str()));
    ExamplesCombo->SetItems(names);
    ExamplesLabel = AddLabel(this, _("&Examples"), kLeft, 418, 60, ExamplesCombo);

    // Under the examples: a slider for the number chosen beside "Vary".
    VaryCombo = new TComboBox(this, this);
    VaryCombo->SetBounds(kLeft + 62, 448, kLeftWidth - 62, 25);
    VaryCombo->TabOrder = tab++;
    VaryCombo->AccessibleName = _("Vary");
    VaryLabel = AddLabel(this, _("&Vary"), kLeft, 452, 60, VaryCombo);
    VarySlider = new TTrackBar(this, this);
    VarySlider->SetBounds(kLeft, 478, kLeftWidth, 30);
    VarySlider->TabOrder = tab++;
    VarySlider->AccessibleName = _("Value to vary");

    // Under the slider: the language, each by its own name, applied as it is chosen.
    LanguageCombo = new TComboBox(this, this);
    LanguageCombo->SetBounds(kLeft + 62, 508, kLeftWidth - 62, 25);
    LanguageCombo->TabOrder = tab++;
    LanguageCombo->SetItems({LanguageNames().begin(), LanguageNames().end()});
    for (std::size_t i = 0; i < Languages().size(); ++i)
        if (Languages()[i] == CurrentLanguage()) LanguageCombo->SetItemIndex(int(i));
    LanguageLabel = AddLabel(this, _("&Language"), kLeft, 512, 60, LanguageCombo);

    // The scene as text, under what is shown.
    CommandLineEdit = AddEdit(this, kRight, 276, kRightWidth, tab++);
    CommandLineEdit->SetReadOnly(true);
    CommandLineEdit->AccessibleName = _("As a command line");
    AddLabel(this, _("As a &command line"), kRight, 258, kRightWidth, CommandLineEdit);
    AddressEdit = AddEdit(this, kRight, 324, kRightWidth, tab++);
    AddressEdit->SetReadOnly(true);
    AddressEdit->AccessibleName = _("As a page address");
    AddLabel(this, _("As a page &address"), kRight, 306, kRightWidth, AddressEdit);

    // Along the bottom, across both columns: why the fields make no scene, where screen readers
    // hear it, and the buttons.
    MessageLabel = AddLabel(this, "", kLeft, kClientHeight - 66, kWide, nullptr);
    MessageLabel->SetHeight(28);
    MessageLabel->AccessibleName = _("Problem");

    constexpr int kButtonsTop = kClientHeight - 33;
    constexpr int kButtonWidth = 84; // room for the longest of the languages' words
    UndoButton = new TButton(this, this);
    UndoButton->SetBounds(kLeft, kButtonsTop, 78, 25);
    UndoButton->SetCaption(_("&Undo"));
    UndoButton->TabOrder = tab++;
    RedoButton = new TButton(this, this);
    RedoButton->SetBounds(kLeft + 84, kButtonsTop, 78, 25);
    RedoButton->SetCaption(_("Red&o"));
    RedoButton->TabOrder = tab++;
    PlayButton = new TButton(this, this);
    PlayButton->SetBounds(kLeft + kWide - 3 * kButtonWidth - 2 * 6, kButtonsTop, kButtonWidth, 25);
    PlayButton->SetCaption(_("&Play"));
    PlayButton->TabOrder = tab++;
    ResetButton = new TButton(this, this);
    ResetButton->SetBounds(kLeft + kWide - 2 * kButtonWidth - 6, kButtonsTop, kButtonWidth, 25);
    ResetButton->SetCaption(_("&Reset"));
    ResetButton->TabOrder = tab++;
    CloseButton = new TButton(this, this);
    CloseButton->SetBounds(kLeft + kWide - kButtonWidth, kButtonsTop, kButtonWidth, 25);
    CloseButton->SetCaption(_("Close"));
    CloseButton->TabOrder = tab++;
    CloseButton->Cancel = true;

    // How Play moves the points, and M's facts with room for nine lines (a rotation's take seven
    // or eight), read-only, following the scene.
    MotionLabel = AddLabel(this, "", kRight, kMotionTop, kRightWidth, nullptr);
    MotionLabel->AccessibleName = _("Motion");
    FactsLabel = AddLabel(this, "", kRight, 0, kRightWidth, nullptr);
    FactsLabel->AccessibleName = _("Facts of M");
    PlaceMotionAndFacts();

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
    VaryCombo->OnChange = [this](TObject* s) { VaryChosen(s); };
    VarySlider->OnChange = [this](TObject* s) { VaryMoved(s); };
    LanguageCombo->OnChange = [this](TObject*) {
        const int chosen = LanguageCombo->ItemIndex();
        if (chosen >= 0) ChooseLanguage(Languages()[std::size_t(chosen)]);
    };
    PlayButton->OnClick = [this](TObject* s) { Play(s); };
    ResetButton->OnClick = [this](TObject* s) { Reset(s); };
    UndoButton->OnClick = [this](TObject* s) { UndoClicked(s); };
    RedoButton->OnClick = [this](TObject* s) { RedoClicked(s); };
    // Closing the window stops a play, as any change of the scene does.
    OnClose = [](TObject*) { StopTransformPlay(); };
    CloseButton->OnClick = [this](TObject* s) { CloseClicked(s); };
}
