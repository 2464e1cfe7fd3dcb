// The program on real Qt widgets, on the offscreen platform: real buttons, real windows.
#include "app/ChallengesWindow.h"
#include "app/ControlPanel.h"
#include "app/LanguageChoice.h"
#include "app/LinearTransform.h"
#include "app/PictureMenu.h"
#include "app/TransformPlayer.h"
#include "app/TransformWindow.h"
#include "app/scene/CurrentScene.h"
#include "app/text/SceneOptions.h"
#include "forms/Menus.h"
#include "forms/qt/QtBackend.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"
#include "tests/OwnConfigFolder.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Qt's application object goes on referring to argc and argv after it is built, so both stand at
// namespace scope and outlive each backend made from them. The name is a writable array because
// argv holds plain char pointers.
int argc = 1;
char programName[] = "linear-transform-qt-tests";
char* argv[] = {programName, nullptr};

// Every test runs on the offscreen platform, with a private runtime folder as a desktop has.
const bool environmentReady = [] {
    // Set while the file's globals are initialized, before a test can build a backend, since Qt
    // picks its platform when the application object is created. The final 1 overwrites a value
    // from the caller's desktop, so no real window opens.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A runtime folder the caller already has is left alone and not removed. Otherwise mkdtemp
    // fills in the X's in place, so the template must be a writable array, and a static one
    // because the exit handler reads the path long after this lambda has returned.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        static char runtime[] = "/tmp/lt-qt-runtime-XXXXXX";
        // Static so that the handler below can use it without a capture: atexit takes a plain
        // function pointer.
        static const pid_t owner = ::getpid();
        if (mkdtemp(runtime)) {
            setenv("XDG_RUNTIME_DIR", runtime, 1);
            // Removed when the test process ends; not by the children that death tests fork.
            std::atexit([] {
                // With an error code remove_all reports a failure instead of throwing, and an
                // exception leaving an exit handler would end the process through std::terminate.
                std::error_code ignored;
                if (::getpid() == owner) std::filesystem::remove_all(runtime, ignored);
            });
        }
    }
    // The value only gives the constant something to be initialized with; the work is the lambda's
    // side effect.
    return true;
}();

// A fresh program for each test. The order of the members matters: app is built on backend, so
// backend is declared first and destroyed last. Scene, Draw2D, Control_Panel and the other windows
// are reached through globals, not through the fixture.
class QtProgram : public ::testing::Test {
protected:
    TQtBackend backend{argc, argv};
    TApplication app{backend};

    void SetUp() override {
        // The tests use Draw2D and Control_Panel right after this, so the program must have been
        // started first; processEvents then delivers the pending show and paint events, so that
        // geometry and pixels are settled when the test body begins.
        StartLinearTransform(app);
        QApplication::processEvents();
    }
    // Scene is global and outlives the fixture: without this a matrix typed or a corner dragged in
    // one test would be the next test's starting picture.
    void TearDown() override { Scene = DesignScene(); }
    QWidget* Widget(const TControl* control) { return backend.WidgetFor(control); }
    // Gives null when the control's widget is not a QPushButton.
    QPushButton* Button(const TButton* button) {
        return qobject_cast<QPushButton*>(Widget(button));
    }
    // What the widget paints, as opposed to what the program drew into its bitmap. Both are
    // brought to RGB888, so comparing this with Bitmap() or an exported picture compares pixels
    // and not storage formats.
    QImage Grab() {
        return Widget(Draw2D->Image1)->grab().toImage().convertToFormat(QImage::Format_RGB888);
    }
    // This QImage constructor only wraps the bitmap's memory, so copy() is needed for the result
    // to keep its pixels through later draws. The row length is passed along because QImage would
    // otherwise assume its own padding of the rows.
    static QImage Bitmap() {
        TBitmap& b = *Draw2D->Image1->Picture->Bitmap();
        return QImage(b.Data(), b.Width(), b.Height(), int(b.RowBytes()), QImage::Format_RGB888)
            .copy();
    }
    // Sends a press and a release through Qt's event handling, so the widget's wiring to OnClick
    // is tested too, unlike a call of the button's own Click().
    void Click(const TButton* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
};

TEST_F(QtProgram, WindowsStandWhereTheDesignPutsThem) {
    struct {
        const TControl* control;
        QRect geometry; // windows: the frame's position and size; controls: in their parent
        const char* text;
    } table[] = {
        {Draw2D, {220, 40, 500, 500}, "Linear Transform"},    // the client is exactly 500 x 500
        {Control_Panel, {14, 41, 205, 121}, "Control Panel"}, // the frame is 205 x 121
        {Control_Panel->Button1, {7, 7, 78, 33}, "Draw"},
        {Control_Panel->Button2, {98, 7, 78, 33}, "Exit"},
        {Control_Panel->StaticText9, {27, 53, 11, 15}, "\u00A9"},
        {Control_Panel->StaticText10, {40, 53, 74, 15}, "Graph2d 2005"},
        {Draw2D->Image1, {0, 0, 500, 500}, ""},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.text);
        QWidget* w = Widget(row.control);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // A window's position is that of its frame, title bar included. Its size is the frame's as
        // well, except for Draw2D, where the table gives the client's 500 x 500 and w->size()
        // leaves the frame out.
        if (w->isWindow()) {
            EXPECT_EQ(w->frameGeometry().topLeft(), row.geometry.topLeft());
            EXPECT_EQ(row.control == Draw2D ? w->size() : w->frameGeometry().size(),
                      row.geometry.size());
            EXPECT_EQ(w->windowTitle().toStdString(), row.text);
        } else {
            EXPECT_EQ(w->geometry(), row.geometry);
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text().toStdString(), row.text);
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->text().toStdString(), row.text);
        }
    }
    EXPECT_EQ(Bitmap(), Grab());
    // The last pixel of a 500 x 500 picture, as coordinates run from 0 to 499: the blank picture
    // is white right into the far corner.
    EXPECT_EQ(Grab().pixelColor(499, 499), QColor(Qt::white));
}

TEST_F(QtProgram, DrawShowsExactlyTheBitmapAndTheExport) {
    Click(Control_Panel->Button1);
    QApplication::processEvents();
    const QImage shown = Grab();
    EXPECT_EQ(shown, Bitmap());
    QImage exported(QString(LT_EXPORT_TOOL_OUTPUT_DIR) + "/qt-test-press1.png");
    const std::string command =
        std::string(LT_EXPORT_TOOL) + " " + LT_EXPORT_TOOL_OUTPUT_DIR + "/qt-test-press1.png";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The image was constructed from this path before the tool ran, so it holds an earlier run's
    // picture or none. Only this load brings in what the tool has just written.
    exported.load(QString(LT_EXPORT_TOOL_OUTPUT_DIR) + "/qt-test-press1.png");
    EXPECT_EQ(shown, exported.convertToFormat(QImage::Format_RGB888));

    // The second press thickens the axes.
    EXPECT_EQ(shown.pixelColor(120, 463), QColor(Qt::white));
    Click(Control_Panel->Button1);
    QApplication::processEvents();
    // Row 463 lies directly above the horizontal axis in row 464. It was white after one press, so
    // red here means that the axis has grown by a row.
    EXPECT_EQ(Grab().pixelColor(120, 463), QColor(255, 0, 0));
    EXPECT_EQ(Grab(), Bitmap());
}

// The export tool's picture for these options, as an RGB image.
QImage Exported(const std::string& name, const std::string& options) {
    // The options reach the shell as they are, so a caller must quote a value with spaces or
    // semicolons itself, as in --matrix "0 1 0; -1 0 0; 0 0 1".
    const std::string path = std::string(LT_EXPORT_TOOL_OUTPUT_DIR) + "/" + name;
    const std::string command = std::string(LT_EXPORT_TOOL) + " " + options + " " + path;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return
    // an image. If the tool wrote nothing the image is null, and the caller's comparison with the
    // screen fails as well.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    QImage exported(QString::fromStdString(path));
    // The constructor has already decoded the whole file, so it can go. That also keeps a later
    // run from loading this picture if its own export fails.
    std::filesystem::remove(path);
    return exported.convertToFormat(QImage::Format_RGB888);
}

// Chooses the item with this mnemonic from the context menu the picture opens.
void ChooseFromPictureMenu(QWidget& picture, QContextMenuEvent::Reason reason, char mnemonic) {
    // Queued before the event is sent, because the choice has to happen while the menu is open,
    // within the call below. The save test depends on this: it reads the saved file directly after
    // this function returns.
    QTimer::singleShot(0, [mnemonic] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // The fixed indices below are only good for a menu of exactly this length; an item added
        // to the program's menu has to be counted here and may shift them.
        ASSERT_EQ(menu->actions().size(), 11);
        EXPECT_EQ(menu->actions()[9]->text().toStdString(), "Challen&ges\u2026");
        EXPECT_EQ(menu->actions()[10]->text().toStdString(), "Copy the challenge's &link");
        EXPECT_EQ(menu->actions()[5]->shortcut().toString().toStdString(), "Ctrl+Z");
        EXPECT_EQ(menu->actions()[6]->shortcut().toString().toStdString(), "Ctrl+Shift+Z");
        EXPECT_EQ(menu->actions()[7]->shortcut().toString().toStdString(), "F11");
        // The overlays as a submenu of check items, ticked as the scene shows them.
        const QMenu* show = menu->actions()[8]->menu();
        ASSERT_NE(show, nullptr);
        ASSERT_EQ(show->actions().size(), 6);
        // This holds only while the scene shows no overlay, so a test must use this helper before
        // it turns one on.
        for (const QAction* item : show->actions())
            EXPECT_TRUE(item->isCheckable() && !item->isChecked());
        EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Change the &transform\u2026");
        EXPECT_EQ(menu->actions()[0]->shortcut().toString().toStdString(), "Ctrl+M");
        // The key goes to the menu itself, which picks the item with that letter after its
        // ampersand: 't' takes "Change the &transform", 'g' takes "Challen&ges".
        QTest::keyClick(menu, mnemonic);
    });
    // The middle of the 500 x 500 picture, given both in the widget's coordinates and on the
    // screen. The reason tells a right click from the keyboard's menu key, and the callers try
    // both.
    QContextMenuEvent event(reason, QPoint(250, 250), picture.mapToGlobal(QPoint(250, 250)));
    QApplication::sendEvent(&picture, &event);
}

TEST_F(QtProgram, TheMenuOpensTheTransformWindowAndTypingRedrawsLive) {
    // The tool reads the matrix row by row, in the same order in which the nine fields are typed
    // into below, so the two pictures come from the same M by separate routes.
    const QImage rotated = Exported("qt-rotation.png", "--matrix \"0 1 0; -1 0 0; 0 0 1\"");
    // The picture's tooltip tells where its menu is and how to change the transform.
    const QString hint = Widget(Draw2D->Image1)->toolTip();
    EXPECT_TRUE(hint.contains("Right-click") && hint.contains("Ctrl+M") &&
                hint.contains("Transform window"))
        << hint.toStdString();
    ChooseFromPictureMenu(*Widget(Draw2D->Image1), QContextMenuEvent::Mouse, 't');
    QApplication::processEvents();
    ASSERT_NE(TransformWindow, nullptr);
    QWidget* window = Widget(TransformWindow);
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Transform");
    auto* first = qobject_cast<QLineEdit*>(Widget(TransformWindow->MatrixEdits[0]));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->accessibleName().toStdString(), "M row x, column x'");
    // A read-only field looks it: the window's background, not a field's.
    const QPalette standard = QApplication::palette(first);
    EXPECT_EQ(first->palette().color(QPalette::Base), standard.color(QPalette::Base));
    EXPECT_EQ(Widget(TransformWindow->CommandLineEdit)->palette().color(QPalette::Base),
              standard.color(QPalette::Window));
    const char* rotation[9] = {"0", "1", "0", "-1", "0", "0", "0", "0", "1"};
    // Ctrl+A selects the old value so that the typed one replaces it; without it "0" would be
    // added to the digits already there. Keys go to a field only after it has the focus, as a
    // user's would.
    for (int i = 0; i < 9; ++i) {
        auto* edit = qobject_cast<QLineEdit*>(Widget(TransformWindow->MatrixEdits[std::size_t(i)]));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, rotation[i]);
    }
    QApplication::processEvents();
    EXPECT_EQ(Grab(), rotated);
    // Nothing was chosen in the list: it has moved by itself to the example that the typed matrix
    // matches.
    EXPECT_EQ(qobject_cast<QComboBox*>(Widget(TransformWindow->ExamplesCombo))->currentIndex(), 2);

    // Undo and redo from a button; in a field Ctrl+Z stays the field's own.
    QWidget* play = Widget(TransformWindow->PlayButton);
    play->setFocus();
    // The focus is on a button, so the key is the scene's undo. One press takes back one changed
    // field, not all the typing.
    QTest::keyClick(play, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_NE(Grab(), rotated);
    // The fields run row by row, so matrix[2][1] is field 2 * 3 + 1 = 7, where "0" replaced 6.
    // Typing 1 into field 8 left M as it was and added no step of its own.
    EXPECT_EQ(Scene->matrix[2][1], 6); // the last field that changed M, as the design had it
    QTest::keyClick(play, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(Grab(), rotated);
    // Undo and then redo by Ctrl+Y: the second key for redo must do the same as Ctrl+Shift+Z
    // above.
    QTest::keyClick(play, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(play, Qt::Key_Y, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Grab(), rotated);

    // A bad field: marked, named, heard; the picture stays.
    auto* xmin = qobject_cast<QLineEdit*>(Widget(TransformWindow->WindowEdits[0]));
    QTest::keyClick(xmin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(xmin, "abc");
    QApplication::processEvents();
    EXPECT_EQ(xmin->accessibleDescription().toStdString(), "x min: \"abc\" is not a number");
    EXPECT_EQ(Grab(), rotated);
    // There Ctrl+Z is the field's own undo, not the scene's.
    QTest::keyClick(xmin, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    // Had the key reached the scene, its last step would have been undone and there would now be
    // something to redo. The picture alone would not tell what kind of undo ran.
    EXPECT_FALSE(Scene.CanRedo());
    EXPECT_EQ(Grab(), rotated);
    // Escape closes the window; the design's windows stay.
    QTest::keyClick(xmin, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Widget(Draw2D)->isVisible());
}

// The Transform window's slider as a QSlider: the arrow keys move the step's angle a degree, the
// picture follows, and screen readers hear its name and words for its position.
TEST_F(QtProgram, TheSliderTurnsTheStepByTheArrowKeysAndThePictureFollows) {
    const QImage turned = Exported("qt-slider.png", "--steps \"rotate 32; scale 1.5\"");
    app.HandleEvent([] { ShowTransformWindow(); });
    QApplication::processEvents();
    ASSERT_NE(TransformWindow, nullptr);
    auto* steps = qobject_cast<QPlainTextEdit*>(Widget(TransformWindow->StepsEdit));
    ASSERT_NE(steps, nullptr);
    steps->setFocus();
    // Typed from the bottom up: "scale 1.5" first, then "rotate 30" in front of it, and Return
    // splits the two into lines. The scene then joins the lines with "; ", as the comparison below
    // shows.
    QTest::keyClicks(steps, "scale 1.5");
    steps->moveCursor(QTextCursor::Start);
    QTest::keyClicks(steps, "rotate 30");
    QTest::keyClick(steps, Qt::Key_Return);
    QApplication::processEvents();
    auto* slider = qobject_cast<QSlider*>(Widget(TransformWindow->VarySlider));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 30);
    EXPECT_EQ(slider->minimum(), -180);
    EXPECT_EQ(slider->accessibleName().toStdString(), "Value to vary");
    slider->setFocus();
    // Right and Up each add one degree, 30 to 31 to 32, which is the angle the export at the top
    // was made with.
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(Scene->steps, "rotate 32; scale 1.5");
    EXPECT_EQ(Grab(), turned);
    EXPECT_EQ(slider->value(), 32);
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(slider);
    ASSERT_NE(heard, nullptr);
    // The description carries the step, the quantity and the unit; a slider's bare number would
    // not say what is being turned.
    EXPECT_EQ(heard->text(QAccessible::Description).toStdString(),
              "step 1, rotate: the angle, 32\u00b0");
    // The slider's label names the list that chooses the number.
    auto* vary = qobject_cast<QLabel*>(Widget(TransformWindow->VaryLabel));
    ASSERT_NE(vary, nullptr);
    EXPECT_EQ(vary->buddy(), Widget(TransformWindow->VaryCombo));
    // Optional: with the variable set to a file name the window is saved as a picture to look at.
    // The test's result does not depend on it.
    if (const char* shot = std::getenv("LT_SLIDER_SHOT"))
        Widget(TransformWindow)->grab().save(QString::fromUtf8(shot));
}

// A label's mnemonic moves the focus to its field, and screen readers name the field by it.
TEST_F(QtProgram, EachFieldLabelIsItsFieldsBuddy) {
    app.HandleEvent([] { ShowTransformWindow(); });
    QApplication::processEvents();
    ASSERT_NE(TransformWindow, nullptr);
    // Null means a label that names no field, which is what the message's label is expected to
    // give.
    auto buddy = [&](const TLabel* label) {
        auto* shown = qobject_cast<QLabel*>(Widget(label));
        return shown ? shown->buddy() : nullptr;
    };
    EXPECT_EQ(buddy(TransformWindow->ExamplesLabel), Widget(TransformWindow->ExamplesCombo));
    EXPECT_EQ(buddy(TransformWindow->WindowLabel), Widget(TransformWindow->WindowEdits[0]));
    EXPECT_EQ(buddy(TransformWindow->MessageLabel), nullptr);
}

// The language chosen from the keyboard in the real list: the window's title, a label, a field's
// screen-reader name and the picture follow at once; "Draw" stays; back to English as it was.
TEST_F(QtProgram, TheLanguageChoiceAppliesAtOnceOnTheWidgets) {
    Click(Control_Panel->Button1);
    app.HandleEvent([] { ShowTransformWindow(); });
    QApplication::processEvents();
    ASSERT_NE(TransformWindow, nullptr);
    const QImage english = Grab();
    auto* languages = qobject_cast<QComboBox*>(Widget(TransformWindow->LanguageCombo));
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->count(), 6);
    EXPECT_EQ(qobject_cast<QLabel*>(Widget(TransformWindow->LanguageLabel))->buddy(), languages);
    languages->setFocus();
    // One press of Down moves from English to the next entry, and the choice takes effect without
    // Enter or closing the window.
    QTest::keyClick(languages, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(languages->currentText().toStdString(), "Deutsch");
    EXPECT_EQ(Widget(TransformWindow)->windowTitle().toStdString(), "Transformation");
    EXPECT_EQ(qobject_cast<QLabel*>(Widget(TransformWindow->LanguageLabel))->text().toStdString(),
              "Spra&che");
    EXPECT_EQ(Widget(TransformWindow->StepsEdit)->accessibleName().toStdString(), "Schritte");
    EXPECT_EQ(Button(Control_Panel->Button1)->text().toStdString(), "Draw");
    EXPECT_EQ(Widget(Draw2D->Image1)->accessibleName().toStdString(), "Bild");
    QTest::keyClick(languages, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(Widget(TransformWindow)->windowTitle().toStdString(), "Transform");
    EXPECT_EQ(Widget(TransformWindow->StepsEdit)->accessibleName().toStdString(), "Steps");
    // Compared pixel by pixel with the picture from before the change, so that going through
    // another language leaves no trace in it.
    EXPECT_EQ(Grab(), english);
}

// What a text needs beyond what its widget gives, in pixels; nothing where it fits.
std::vector<std::string> TextsCutShort(const QWidget& window, const QList<const QWidget*>& skip) {
    // Looks at the visible descendants of the window and measures each kind of widget in its own
    // way, since each leaves a different room for its text. Hidden widgets are passed over, and so
    // are combo boxes in skip. Returning the texts lets the caller add the language to each
    // failure.
    std::vector<std::string> cut;
    const auto note = [&cut](const QString& text, int need, int have) {
        // A text as wide as its room still fits. One that needs 84 pixels and has 80 is noted as
        // "(4 px short)".
        if (need > have)
            cut.push_back(text.toStdString() + " (" + std::to_string(need - have) + " px short)");
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QFontMetrics metrics = w->fontMetrics();
        if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            // the words inside the button's frame, with a little room on either side
            QString text = button->text();
            // The ampersand marks the mnemonic and is not drawn, so it must not be measured. The
            // same holds for the check box below.
            text.remove('&');
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            // For example a text of 60 pixels in a frame of 2 needs 60 + 4 + 4 = 68 pixels of
            // button.
            note(text, metrics.horizontalAdvance(text) + 2 * frame + 4, button->width());
        } else if (const auto* check = qobject_cast<const QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(check);
            QString text = check->text();
            text.remove('&');
            // The style's contents rectangle leaves out the box itself and the gap after it, which
            // the widget's full width would count as room for text.
            const int have =
                check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
            // with a few pixels to spare before the control beside it
            note(text, metrics.horizontalAdvance(text) + 4, have);
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            // A wrapping label always fits in width and runs over at the bottom instead, so the
            // height it needs at its present width is compared. In that case the "px short" are
            // rows.
            if (label->wordWrap())
                note(label->text(), label->heightForWidth(label->width()), label->height());
            else
                note(label->text(), label->sizeHint().width(), label->width());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w);
                   combo && !skip.contains(combo)) {
            // The edit field's rectangle excludes the arrow and the frame.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const int have = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            // Each entry is measured, not just the current one, because a choice can bring any of
            // them into the closed list.
            for (int i = 0; i < combo->count(); ++i)
                note(combo->itemText(i), metrics.horizontalAdvance(combo->itemText(i)), have);
        }
    }
    return cut;
}

TEST_F(QtProgram, EveryTextFitsItsControlInEveryLanguage) {
    app.HandleEvent([] {
        ShowTransformWindow();
        ShowChallengesWindow();
    });
    QApplication::processEvents();
    ASSERT_NE(TransformWindow, nullptr);
    ASSERT_NE(ChallengesWindow, nullptr);
    // The examples' names are sentences; their list opens as wide as they are, and closed the
    // longest ends in an ellipsis: drawn just as its shortened text is.
    auto* examplesCombo = qobject_cast<QComboBox*>(Widget(TransformWindow->ExamplesCombo));
    ASSERT_NE(examplesCombo, nullptr);
    const QList<const QWidget*> examples{examplesCombo};
    // Grabs the closed list twice with its longest entry chosen: once with the full text, which
    // the style must shorten, and once with that text replaced by its elided form. Equal pictures
    // show that the text ends in an ellipsis and is not simply cut off.
    const auto closedAsShortened = [examplesCombo] {
        int longest = 0;
        for (int i = 0; i < examplesCombo->count(); ++i)
            if (examplesCombo->itemText(i).size() > examplesCombo->itemText(longest).size())
                longest = i;
        const int was = examplesCombo->currentIndex();
        const QString text = examplesCombo->itemText(longest);
        examplesCombo->setCurrentIndex(longest);
        const QImage whole = examplesCombo->grab().toImage();
        QStyleOptionComboBox option;
        option.initFrom(examplesCombo);
        // This must be the same room that the style gives the text. A different width would elide
        // at another letter, and the two grabs would differ.
        const int room = examplesCombo->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option,
                                              QStyle::SC_ComboBoxEditField, examplesCombo)
                             .width() -
                         2;
        const QString shortened =
            examplesCombo->fontMetrics().elidedText(text, Qt::ElideRight, room);
        examplesCombo->setItemText(longest, shortened);
        const QImage drawn = examplesCombo->grab().toImage();
        // Both the text and the choice are put back, because the same list is used again for the
        // next language.
        examplesCombo->setItemText(longest, text);
        examplesCombo->setCurrentIndex(was);
        // Makes sure the text really was too long; if it fitted, the picture would be compared
        // with itself and prove nothing.
        EXPECT_NE(shortened, text);
        EXPECT_EQ(whole, drawn) << text.toStdString();
    };
    for (const char* code : {"en", "de", "fr", "es", "pt_BR", "it"}) {
        app.HandleEvent([code] { ChooseLanguage(code); });
        QApplication::processEvents();
        for (const TForm* form : {static_cast<const TForm*>(TransformWindow),
                                  static_cast<const TForm*>(ChallengesWindow)})
            for (const std::string& text : TextsCutShort(*Widget(form), examples))
                ADD_FAILURE() << code << ": " << text;
        SCOPED_TRACE(code);
        closedAsShortened();
        // A level's name as it reads once solved.
        const auto* levels = qobject_cast<QComboBox*>(Widget(ChallengesWindow->LevelCombo));
        QStyleOptionComboBox option;
        option.initFrom(levels);
        const int have =
            levels->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, levels)
                .width();
        for (int i = 0; i < levels->count(); ++i) {
            const QString solved = QString::fromStdString(
                Filled(_("%s (solved)"), {levels->itemText(i).toStdString()}));
            EXPECT_LE(levels->fontMetrics().horizontalAdvance(solved), have)
                << code << ": " << solved.toStdString();
        }
    }
    // TearDown resets the scene but not the language, so English is restored here for the tests
    // that run after this one in the same process.
    app.HandleEvent([] { ChooseLanguage("en"); });
}

TEST_F(QtProgram, PlayMovesThePictureOnQtsTimerAndEndsOnTheExport) {
    const QImage press = Exported("qt-play.png", "");
    QWidget* picture = Widget(Draw2D->Image1);
    QWidget* window = Widget(Draw2D);
    QTest::keyClick(window, Qt::Key_F8);
    ASSERT_TRUE(TransformPlaying());
    // Runs Qt's event loop for 400 ms, so that its timers fire; a plain sleep would leave the
    // picture still. The play must be under way but not over at this point.
    QTest::qWait(400);
    EXPECT_TRUE(TransformPlaying());
    EXPECT_NE(Grab(), press);
    // Waits only until the play ends, at most 5 seconds, and fails if it has not ended by then.
    EXPECT_TRUE(QTest::qWaitFor([] { return !TransformPlaying(); }, 5000));
    EXPECT_EQ(Grab(), press);
    // rfind with position 0 looks only at the very start, so a result of 0 means that the
    // description begins with this text. What follows it is left open.
    EXPECT_EQ(picture->accessibleDescription().toStdString().rfind("played the transform; ", 0),
              0u);
    // Escape stops a play at once on the still picture.
    QTest::keyClick(window, Qt::Key_F8);
    QTest::qWait(300);
    ASSERT_TRUE(TransformPlaying());
    // The state is checked before events are processed: the key itself must end the play, not a
    // later tick of the timer.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(TransformPlaying());
    QApplication::processEvents();
    EXPECT_EQ(Grab(), press);
}

TEST_F(QtProgram, CopyPutsThePictureOnTheClipboardAndSaveWritesTheExport) {
    Click(Control_Panel->Button1);
    QApplication::processEvents();
    // Ctrl+C on the control panel, where the focus is on a button.
    QTest::keyClick(Widget(Control_Panel)->focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888),
              Bitmap());

    const std::string saved = std::string(LT_EXPORT_TOOL_OUTPUT_DIR) + "/qt-saved.png";
    // A file left by an earlier run would make the check below pass without a save, and could
    // bring up a question about overwriting.
    std::filesystem::remove(saved);
    // The dialog opens once the menu has closed: answered as soon as it is there.
    int tries = 0;
    // A named std::function, because it has to pass itself to the next timer. It captures by
    // reference, so tries, saved and answer must live until the dialog has been answered, which
    // happens inside ChooseFromPictureMenu.
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // Tries again every 10 ms, at most 500 times, which is about 5 seconds; the limit
            // keeps the timer from being set again for ever when no dialog comes.
            if (++tries < 500) QTimer::singleShot(10, answer);
            return;
        }
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->selectFile(QString::fromStdString(saved));
        // QFileDialog::accept is protected, so it is called by name through Qt's meta-object
        // instead of directly.
        QMetaObject::invokeMethod(dialog, "accept");
    };
    // Started before the menu is opened, because the choice does not return until the dialog has
    // been dealt with; afterwards it would be too late to answer it.
    QTimer::singleShot(10, answer);
    ChooseFromPictureMenu(*Widget(Draw2D->Image1), QContextMenuEvent::Keyboard, 's');
    const std::string reference = std::string(LT_EXPORT_TOOL_OUTPUT_DIR) + "/qt-saved-ref.png";
    ASSERT_EQ(std::system((std::string(LT_EXPORT_TOOL) + " " + reference).c_str()), 0);
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Checked on its own, because a missing file reads as an empty string, and two missing files
    // would count as equal. The comparison after it is wrapped in EXPECT_TRUE so that a failure
    // does not print the PNG's bytes.
    EXPECT_FALSE(bytes(saved).empty());
    EXPECT_TRUE(bytes(saved) == bytes(reference));
    std::filesystem::remove(saved);
    std::filesystem::remove(reference);
}

TEST_F(QtProgram, AFaultShowsAMessageBoxAndTheNextDrawWorks) {
    // The first two arguments are equal, which leaves a range of no width to divide by, and so
    // raises the fault whose text is expected below.
    Control_Panel->Button1->OnClick = [](TObject*) { Draw2D->SetWorldWindow(1, 1, 0, 1); };
    QString shownText;
    QWidget* shownParent = nullptr;
    // The box is modal, and Click does not return until it is closed. The answer must therefore be
    // queued first, and it keeps the text and the parent for checking once the box is gone.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        shownParent = box->parentWidget();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    Click(Control_Panel->Button1);
    EXPECT_EQ(shownText.toStdString(), "Floating point division by zero");
    EXPECT_EQ(shownParent, Widget(Draw2D)) << "the box stands over the main window";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The button gets a working handler again, to show that the fault left nothing behind that
    // would stop a normal draw.
    Control_Panel->Button1->OnClick = [](TObject* s) { Control_Panel->Transformation(s); };
    Click(Control_Panel->Button1);
    QApplication::processEvents();
    // Axis column 91 and axis row 464 cross here, at the world's (0, 0). That is corner A, and the
    // expected colour is not the axes' red, so the triangle itself has been drawn.
    EXPECT_EQ(Grab().pixelColor(91, 464), QColor(0, 160, 160));
}

TEST_F(QtProgram, ClosingThePanelOnlyHidesIt) {
    Widget(Control_Panel)->close();
    QApplication::processEvents();
    EXPECT_FALSE(Widget(Control_Panel)->isVisible());
    EXPECT_TRUE(Widget(Draw2D)->isVisible());
    EXPECT_FALSE(app.Terminated());
    // The two windows differ: closing the panel left the program running, while closing the
    // drawing window ends it.
    Widget(Draw2D)->close();
    EXPECT_TRUE(app.Terminated());
}

TEST_F(QtProgram, KeyboardDrawHasFocusTabMovesOnSpaceAndEnterPress) {
    // hasFocus is true only in the active window, so the panel is activated first.
    Widget(Control_Panel)->activateWindow();
    QApplication::processEvents();
    QPushButton* draw = Button(Control_Panel->Button1);
    QPushButton* exit = Button(Control_Panel->Button2);
    EXPECT_TRUE(draw->hasFocus());
    int draws = 0;
    // Counts presses in place of drawing, so that each key can be seen to press exactly once.
    // Key_Return is the main key and Key_Enter the one on the number pad.
    Control_Panel->Button1->OnClick = [&](TObject*) { ++draws; };
    QTest::keyClick(draw, Qt::Key_Space);
    QTest::keyClick(draw, Qt::Key_Return);
    QTest::keyClick(draw, Qt::Key_Enter);
    EXPECT_EQ(draws, 3);
    QTest::keyClick(draw, Qt::Key_Tab);
    EXPECT_TRUE(exit->hasFocus());
}

TEST_F(QtProgram, ScreenReadersHearEveryControlAndWhatThePictureShows) {
    auto accessible = [&](const TControl* control, QAccessible::Text which) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Widget(control));
        // A widget without an accessible interface gives "(none)", which matches no expected name,
        // so the row fails with a readable message instead of a crash.
        return a ? a->text(which).toStdString() : std::string("(none)");
    };
    struct {
        const TControl* control;
        const char* name;
    } names[] = {{Control_Panel->Button1, "Draw"},
                 {Control_Panel->Button2, "Exit"},
                 {Control_Panel->StaticText9, "Copyright"},
                 {Control_Panel->StaticText10, "Graph2d 2005"},
                 {Draw2D->Image1, "Picture"}};
    for (const auto& row : names)
        EXPECT_EQ(accessible(row.control, QAccessible::Name), row.name);

    const std::string blank = accessible(Draw2D->Image1, QAccessible::Description);
    EXPECT_NE(blank.find("blank"), std::string::npos) << blank;
    Click(Control_Panel->Button1);
    // Asked for again after the click, since the description follows the picture: first "blank",
    // then the corners and where they go.
    const std::string drawn = accessible(Draw2D->Image1, QAccessible::Description);
    EXPECT_EQ(drawn, Draw2D->Image1->Describe());
    EXPECT_NE(drawn.find("A (0, 0) goes to A1 (5, 6)"), std::string::npos) << drawn;
}

// The export tool's options for the current scene, as the Transform window writes them.
std::string SceneOptionsNow() {
    const std::string line = SceneCommandLine(Scene);
    // Drops the first word, the program's name, and keeps the options. If the line had no space,
    // find would give npos, and npos + 1 wraps round to 0, so the whole line would be returned.
    return line.substr(line.find(' ') + 1);
}

TEST_F(QtProgram, DragsPansTheWheelAndUndoFollowThePointerAndEndOnTheExport) {
    Click(Control_Panel->Button1);
    QApplication::processEvents();
    QWidget* picture = Widget(Draw2D->Image1);
    const auto drag = [&](QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(picture, Qt::LeftButton, keys, from);
        // Four moves, the last of them exactly on the target: from (273, 429) to (318, 393) the
        // offset is (45, -36) * i / 4. A single jump would not show that the moves in between are
        // handled.
        for (int i = 1; i <= 4; ++i) {
            // Built by hand so that it states the held left button. A move changes no button,
            // hence NoButton for the button and LeftButton for the buttons that are down.
            QMouseEvent move(QEvent::MouseMove, from + (to - from) * i / 4,
                             picture->mapToGlobal(from + (to - from) * i / 4), Qt::NoButton,
                             Qt::LeftButton, keys);
            QApplication::sendEvent(picture, &move);
        }
        QTest::mouseRelease(picture, Qt::LeftButton, keys, to);
        QApplication::processEvents();
    };
    // B (4, 1) at pixel (273, 429), dropped near (5, 2).
    drag({273, 429}, {318, 393});
    // The pixel stands for about (4.99, 1.99), with some 45.5 pixels to a unit across and 35.7
    // down, yet the scene holds exactly (5, 2): the drop is snapped.
    EXPECT_EQ(Scene->B, (TVector3{5, 2, 1}));
    EXPECT_EQ(Grab(), Exported("qt-drag-b.png", "--triangle \"0 0; 5 2; 1 4\""));
    // A1 (5, 6) at (318, 250), to (7, 8.5): M follows.
    drag({318, 250}, {409, 161});
    EXPECT_FALSE(Scene->matrix == DemoMatrix());
    // The new M is not written out here. The options are taken from the scene, so the check is
    // that the screen and the export tool draw the same scene alike.
    EXPECT_EQ(Grab(), Exported("qt-drag-a1.png", SceneOptionsNow()));
    // Empty space pans; the wheel zooms about the pointer.
    drag({450, 60}, {400, 100});
    EXPECT_EQ(Grab(), Exported("qt-pan.png", SceneOptionsNow()));
    // An angle of 120 is one notch of an ordinary wheel, in Qt's eighths of a degree.
    QWheelEvent wheel(QPointF(100, 300), picture->mapToGlobal(QPointF(100, 300)), {}, {0, 120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture, &wheel);
    QApplication::processEvents();
    EXPECT_EQ(Grab(), Exported("qt-wheel.png", SceneOptionsNow()));
    // Ctrl+Z four times: the design's picture again.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(picture, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Grab(), Exported("qt-undone.png", ""));
}

// Runs the program's message loop with an action queued, as main does, in a child process.
[[noreturn]] void RunChild(std::function<void(TQtBackend&)> action) {
    TQtBackend backend(argc, argv);
    TApplication app(backend);
    StartLinearTransform(app);
    QTimer::singleShot(0, [&] { action(backend); });
    app.Run();
    // EXPECT_EXIT needs the child to end by exiting, and the loop's exit code becomes the
    // process's own. Returning would carry on into the test instead.
    std::exit(app.ExitCode());
}

// The pattern "^$" is matched against the child's error output, so a warning printed on the way
// out fails the test even if the code is 0.
TEST(QtProgramExit, ExitEndsWithCodeZeroAndPrintsNothing) {
    EXPECT_EXIT(RunChild([](TQtBackend& b) {
                    QTest::mouseClick(
                        qobject_cast<QPushButton*>(b.WidgetFor(Control_Panel->Button2)),
                        Qt::LeftButton);
                }),
                ::testing::ExitedWithCode(0), "^$");
}

TEST(QtProgramExit, ClosingTheDrawingWindowEndsWithCodeZero) {
    EXPECT_EXIT(RunChild([](TQtBackend& b) { b.WidgetFor(Draw2D)->close(); }),
                ::testing::ExitedWithCode(0), "^$");
}

// The solved challenges as a learner meets them: a level solved by typing M, the program ended and
// started again, the level still marked and the window opening at the next; a garbled file named
// in the window, and kept beside the file the next level solved writes afresh.
TEST(QtChallengeProgress, KeptFromOneStartToTheNextAndAGarbledFileLeftAside) {
    TOwnConfigFolder config;
    // One whole run of the program, from its start to its end: app and backend are destroyed on
    // return. The scene is global and is reset here, so what one run can hand to the next is what
    // it wrote into the config folder.
    const auto start = [](const std::function<void(TQtBackend&)>& play) {
        TQtBackend backend{argc, argv};
        TApplication app{backend};
        StartLinearTransform(app);
        QApplication::processEvents();
        // Opens the challenges as a user would, by the menu's mnemonic g. The window is checked
        // before play runs, because the steps use it without looking again.
        ChooseFromPictureMenu(*backend.WidgetFor(Draw2D->Image1), QContextMenuEvent::Mouse, 'g');
        QApplication::processEvents();
        ASSERT_NE(ChallengesWindow, nullptr);
        ASSERT_TRUE(backend.WidgetFor(ChallengesWindow)->isVisible());
        play(backend);
        Scene = DesignScene();
    };
    const auto levels = [](TQtBackend& b) {
        return qobject_cast<QComboBox*>(b.WidgetFor(ChallengesWindow->LevelCombo));
    };
    const auto feedback = [](TQtBackend& b) {
        return qobject_cast<QLabel*>(b.WidgetFor(ChallengesWindow->FeedbackLabel))
            ->text()
            .toStdString();
    };
    // Level 4 chosen by the keys, its translation typed into M's third row.
    const auto solveLevel4 = [&](TQtBackend& b) {
        QComboBox* list = levels(b);
        list->setFocus();
        // Starts from wherever the list stands, so it works for a run that opens at any of the
        // first four levels. Level 4 has index 3.
        for (int i = list->currentIndex(); i < 3; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex(), 3);
        Draw2D->Image1->PopupMenu->Items()[0]->Click(); // the Transform window
        QApplication::processEvents();
        // The fields run row by row, so the third row starts at 2 * 3 = 6: cells 6 and 7 take the
        // translation (2, 1).
        for (const auto& [cell, value] : {std::pair{6, "2"}, std::pair{7, "1"}}) {
            auto* edit = qobject_cast<QLineEdit*>(
                b.WidgetFor(TransformWindow->MatrixEdits[std::size_t(cell)]));
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, value);
        }
        QApplication::processEvents();
        // Only the start of the feedback is compared, so the wording after "Met" may change
        // freely.
        EXPECT_EQ(feedback(b).rfind("Met", 0), 0u) << feedback(b);
        EXPECT_EQ(list->itemText(3).toStdString(), "4. Type the third row (solved)");
    };
    start([&](TQtBackend& b) {
        EXPECT_EQ(levels(b)->currentIndex(), 0);
        // Opening the window must not create the file; it appears only when a level has been
        // solved.
        EXPECT_FALSE(std::filesystem::exists(config.ProgressFile()));
        solveLevel4(b);
        // What screen readers hear of the window, through Qt's accessibility (AT-SPI's source).
        const TChallengesWindow& w = *ChallengesWindow;
        const struct {
            const TControl* control;
            const char* name;
        } heard[] = {{w.HintButton, "Hint"},
                     {w.CopyLinkButton, "Copy the challenge's link"},
                     {w.FeedbackLabel, "Feedback"},
                     {w.NextButton, "Next"}};
        for (const auto& h : heard) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b.WidgetFor(h.control));
            ASSERT_NE(a, nullptr) << h.name;
            EXPECT_EQ(a->text(QAccessible::Name).toStdString(), h.name);
        }
    });
    // Read after the first run has ended completely, as the next start would find it.
    std::ifstream kept(config.ProgressFile());
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "linear-transform challenges solved: 4");
    start([&](TQtBackend& b) {
        // The first level not solved is still the first; the fourth stays marked.
        EXPECT_EQ(levels(b)->currentIndex(), 0);
        EXPECT_EQ(levels(b)->itemText(3).toStdString(), "4. Type the third row (solved)");
        EXPECT_EQ(levels(b)->itemText(0).toStdString(), "1. Slide right");
    });

    // It begins just like a good file and even names level 4, then breaks off into stray bytes and
    // something that is no level number. The checks below show that such a file is refused as a
    // whole: level 4 is not marked.
    const std::string garbled = "linear-transform challenges solved: 4 \xff\x01 1e9";
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the program starts again.
    std::ofstream(config.ProgressFile(), std::ios::binary) << garbled;
    start([&](TQtBackend& b) {
        EXPECT_EQ(levels(b)->itemText(3).toStdString(), "4. Type the third row");
        EXPECT_EQ(feedback(b).rfind("The solved challenges in " +
                                        config.Text(config.ProgressFile()) +
                                        " are damaged (it holds something other than level "
                                        "numbers) and are left aside.",
                                    0),
                  0u)
            << feedback(b);
        // Solving a level makes the program write its progress again, which is the moment when the
        // garbled text could be lost. The check below finds it byte for byte under the extension
        // .damaged.
        solveLevel4(b);
    });
    std::filesystem::path aside = config.ProgressFile();
    aside.replace_extension(".damaged");
    std::ifstream beside(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(beside), {}), garbled);
}

// The picture fills the drawing window's client at any scale, by nearest neighbour: device pixel
// d shows picture pixel floor(d * 500 / D) on a client D device pixels wide, so a whole scale k
// gives k x k blocks, and at a fractional one every picture pixel still shows, with no band.
struct ScaleCase {
    int screenDpi;       // the screen's logical dpi (96 is a scale of 1)
    const char* imposed; // QT_SCALE_FACTOR, or null
    qreal ratio;         // what the program then runs at
};

// A Qt backend on an offscreen screen of the case's dpi, with the case's imposed scale.
std::unique_ptr<TQtBackend> ScaledBackend(const ScaleCase& c) {
    // One file per process: ctest runs the cases side by side.
    const std::string config =
        ::testing::TempDir() + "lt-screen-" + std::to_string(::getpid()) + ".json";
    {
        // The block closes the stream, so the file is complete on disk before Qt reads it.
        std::ofstream file(config);
        // The scale of the screen is logicalDpi over logicalBaseDpi, so 144 over 96 is 1.5.
        file << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1440, )"
             << R"("logicalDpi": )" << c.screenDpi << R"(, "logicalBaseDpi": 96, "dpr": 1}]})";
    }
    // Qt reads these variables when the application object is built, so they must be set before
    // the backend is made. They are put back right after it, so that a later backend in this
    // process does not inherit the scale or look for the deleted file.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str());
    if (c.imposed) qputenv("QT_SCALE_FACTOR", c.imposed);
    auto backend = std::make_unique<TQtBackend>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    std::remove(config.c_str());
    return backend;
}

// Holds no backend, unlike QtProgram, because the scale has to be in the environment before one is
// built; the test makes its own from the parameter.
class QtScaledScreen : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(QtScaledScreen, PictureFillsTheClientNeverSmoothed) {
    const ScaleCase c = GetParam();
    const std::unique_ptr<TQtBackend> scaled = ScaledBackend(c);
    TQtBackend& backend = *scaled;
    TApplication app(backend);
    StartLinearTransform(app);
    QApplication::processEvents();
    Control_Panel->Button1->Click();
    QWidget* picture = backend.WidgetFor(Draw2D->Image1);
    // Compared exactly, which is fine for the ratios used here: 1.25 and 1.5 have exact binary
    // values. The logical sizes checked next stay 500 at any ratio.
    ASSERT_EQ(picture->devicePixelRatioF(), c.ratio);
    ASSERT_EQ(backend.WidgetFor(Draw2D)->size(), QSize(500, 500)) << "logical client";
    ASSERT_EQ(picture->geometry(), QRect(0, 0, 500, 500));
    const QImage grabbed = picture->grab().toImage().convertToFormat(QImage::Format_RGB888);
    // At 1.25 this is 625. The small amount taken off keeps a product a hair above a whole number
    // from being rounded up to one pixel more.
    const int device = int(std::ceil(500 * c.ratio - 1e-6));
    ASSERT_EQ(grabbed.size(), QSize(device, device));
    TBitmap& bitmap = *Draw2D->Image1->Picture->Bitmap();
    std::vector<bool> shown(500 * 500);
    for (int y = 0; y < device; ++y)
        for (int x = 0; x < device; ++x) {
            // The integer division is the floor of the rule above. With 625 device pixels, pixels
            // 0 to 4 show picture pixels 0, 0, 1, 2 and 3, and the last, 624, shows 499.
            const int px = x * 500 / device, py = y * 500 / device;
            const TColor colour = bitmap.Pixel(px, py);
            ASSERT_EQ(grabbed.pixelColor(x, y),
                      QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)))
                << "device pixel " << x << "," << y;
            // Marks the picture pixel as seen. The comparison alone would not notice a row or
            // column that no device pixel shows.
            shown[std::size_t(py) * 500 + std::size_t(px)] = true;
        }
    EXPECT_EQ(std::count(shown.begin(), shown.end(), false), 0) << "picture pixels not shown";
    // The axes reach the client's far edges: row 464 to the last column, column 91 to row 1.
    const auto first = [device](int p) { return (p * device + 499) / 500; }; // first to show p
    EXPECT_EQ(grabbed.pixelColor(device - 1, first(464)), QColor(255, 0, 0));
    EXPECT_EQ(grabbed.pixelColor(first(91), first(1)), QColor(255, 0, 0));
}

// An imposed 1.25 stays 1.25, while a screen of 120 dpi, also 1.25, runs at 1 and one of 144 dpi,
// 1.5, goes up to 2.
INSTANTIATE_TEST_SUITE_P(Scales, QtScaledScreen,
                         ::testing::Values(
                             // Imposed (QT_SCALE_FACTOR): kept as it is, whole or not.
                             ScaleCase{96, "1", 1}, ScaleCase{96, "1.25", 1.25},
                             ScaleCase{96, "1.5", 1.5}, ScaleCase{96, "2", 2},
                             ScaleCase{96, "3", 3},
                             // The screen's own scale: rounded to a whole one.
                             ScaleCase{120, nullptr, 1}, ScaleCase{144, nullptr, 2},
                             ScaleCase{192, nullptr, 2}),
                         [](const ::testing::TestParamInfo<ScaleCase>& tested) {
                             const ScaleCase& c = tested.param;
                             // The null check comes first because a std::string must not be built
                             // from a null pointer; such a case is named by its dpi, as in
                             // ScreenDpi120.
                             std::string name = c.imposed
                                                    ? "Imposed" + std::string(c.imposed)
                                                    : "ScreenDpi" + std::to_string(c.screenDpi);
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "Imposed1.25" becomes "Imposed1_25".
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace
