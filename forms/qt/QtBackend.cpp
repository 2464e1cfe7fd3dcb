#include "forms/qt/QtBackend.h"

#include "forms/ControlKinds.h"
#include "forms/StartupTrace.h"

#include "forms/qt/FormWindow.h"
#include "forms/qt/PictureWidget.h"
#include "forms/qt/QtControls.h"
#include "forms/qt/X11Frames.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleHints>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <map>
#include <optional>
#include <set>
#include <vector>

// The design's faces ("MS Sans Serif", "Small Fonts", "Symbol") are Windows bitmap fonts: asking
// for them here only sets off a fallback search that costs more than a tenth of the start-up, for
// the same result.
QFont FontFor(const TControlFont& font) {
    QFont qfont;
    if (font.Height < 0) qfont.setPixelSize(-font.Height);
    return qfont;
}

namespace {

QWidget* BuildPanel(TControl&, QWidget* parent) {
    return new QWidget(parent);
}

// Each kind of control's code, found by the first test the control passes.
const TQtKind kKinds[] = {
    {.is = IsKind<TButton>, .build = ForKind<BuildButton>, .sync = ForKind<SyncButton>},
    {.is = IsKind<TEdit>, .build = ForKind<BuildTextField>, .sync = ForKind<SyncTextField>},
    {.is = IsKind<TLabel>, .build = ForKind<BuildFieldLabel>, .sync = ForKind<SyncFieldLabel>},
    {.is = IsKind<TComboBox>, .build = ForKind<BuildDropDown>, .sync = ForKind<SyncDropDown>},
    {.is = IsKind<TCheckBox>, .build = ForKind<BuildCheckBox>, .sync = ForKind<SyncCheckBox>},
    {.is = IsKind<TTrackBar>, .build = ForKind<BuildSlider>, .sync = ForKind<SyncSlider>},
    {.is = IsKind<TStaticText>, .build = ForKind<BuildStaticText>, .sync = ForKind<SyncStaticText>},
    {.is = IsKind<TImage>,
     .build = ForKind<BuildPicture>,
     .sync = ForKind<SyncPicture>,
     .picture = true},
    // Panels, and any other control: a plain widget that holds its children.
    {.is = IsKind<TControl>, .build = BuildPanel},
};

} // namespace

struct TQtBackend::State {
    std::unique_ptr<QApplication> qt;
    std::map<const TControl*, QWidget*> widgets;
    std::map<const TForm*, TFormWindow*> windows;
    std::vector<TPictureWidget*> pictures;
    TApplication* app = nullptr;
    std::unique_ptr<TX11Frames> frames; // null off X11
    std::map<const TFormWindow*, QRect> placed;
    // Windows whose client is taller or wider than the screen: their controls scroll.
    std::set<const TFormWindow*> scrolled;
    // Mapped but still transparent: the window manager tells their frames only now.
    std::set<const TFormWindow*> awaitingFrame;
    // Shown forms that are to come to the front once the screen shows them.
    std::set<const TForm*> toActivate;
    bool flushQueued = false;

    void Build(TControl& control, QWidget* parent);
    void Sync(TControl& control);
    void QueueFlush();
    void Flush();
    void Place(TForm& form, TFormWindow& window, const QMargins& frame);
    void Reveal(TFormWindow& window) {
        if (awaitingFrame.erase(&window) && frames) frames->SetTransparent(window.winId(), false);
    }
    // The frame around a window: from the X11 window manager, or as the platform knows it.
    std::optional<QMargins> ExpectedFrame(QWidget& window) {
        if (frames) return frames->Expected(window);
        window.winId();
        return window.windowHandle()->frameMargins();
    }
    QMargins CurrentFrame(QWidget& window) {
        return frames ? frames->Current(window.winId()) : window.windowHandle()->frameMargins();
    }
};

namespace {

// How long a window may wait, transparent, for a window manager to report its frame.
constexpr int kFrameDeadlineMs = 2000;

// Qt needs a UTF-8 character type. Where the environment names none, Qt picks C.UTF-8 and says
// so on the standard error; pick it first, quietly, so that the program prints nothing.
void ChooseUtf8CharacterType() {
    if (!qEnvironmentVariableIsEmpty("LC_ALL")) return; // the user's explicit choice stands
    std::setlocale(LC_ALL, "");
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_ALL, "C");
    if (!utf8) qputenv("LC_CTYPE", "C.UTF-8");
}

// Room kept beside a client for the window manager's frame and title bar.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 64;

// Whether a form's client, with a frame around it, is larger than the screen's work area.
bool OutgrowsScreen(const TForm& form) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !form.ClientSized()) return false;
    const QRect room = screen->availableGeometry();
    return form.ClientWidth() + kFrameAllowanceWidth > room.width() ||
           form.ClientHeight() + kFrameAllowanceHeight > room.height();
}

// Fills the window with a scroll area around a client of the designed size, and returns that
// client, to hold the controls. Tab keeps the focused control in view.
QWidget* ScrollingClient(QWidget& window, int width, int height) {
    auto* area = new QScrollArea(&window);
    area->setFrameShape(QFrame::NoFrame);
    // Not a stop of its own: the keyboard order stays the controls' own.
    area->setFocusPolicy(Qt::NoFocus);
    auto* client = new QWidget;
    client->setFixedSize(width, height);
    client->setAutoFillBackground(true);
    area->setWidget(client);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return client;
}

} // namespace

TQtBackend::TQtBackend(int& argc, char** argv) : state_(std::make_unique<State>()) {
    ChooseUtf8CharacterType();
    // Under Wayland, only X11 lets a program place its own windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // A fractional screen scale is made whole (1.25 gives 1, 1.5 gives 2), so that the picture's
    // pixels stay square blocks; a scale imposed anyway is filled by nearest neighbour.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    StartupStep("main");
    state_->qt = std::make_unique<QApplication>(argc, argv);
    StartupStep("QApplication made");
    // Only the main form's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // A window manager may report or change a frame at any time: place the window again.
    State* state = state_.get();
    state_->frames = TX11Frames::Connect(
        [state](WId id) {
            for (auto& [form, window] : state->windows)
                if (window->isVisible() && window->internalWinId() == id)
                    state->placed.erase(window);
            state->QueueFlush();
        },
        // A window waiting, transparent, for its frame is shown once the window system has it
        // where it was placed.
        [state](WId id) {
            for (auto& [form, window] : state->windows) {
                if (window->internalWinId() != id || !state->awaitingFrame.count(window)) continue;
                auto placed = state->placed.find(window);
                if (placed != state->placed.end() && !state->frames->Current(id).isNull() &&
                    state->frames->ClientOnScreen(id) == placed->second)
                    state->Reveal(*window);
            }
        });
}

TQtBackend::~TQtBackend() {
    for (auto& [form, window] : state_->windows)
        delete window;
}

void TQtBackend::State::Build(TControl& control, QWidget* parent) {
    const TQtKind& kind = KindOf(kKinds, control);
    QWidget* widget = kind.build(control, parent);
    if (kind.picture) pictures.push_back(static_cast<TPictureWidget*>(widget));
    widgets[&control] = widget;
    Sync(control);
    for (TControl* child : control.Controls())
        Build(*child, widget);
}

void TQtBackend::State::Sync(TControl& control) {
    QWidget* widget = widgets.at(&control);
    widget->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
    if (const TQtKind& kind = KindOf(kKinds, control); kind.sync) kind.sync(control, *widget);
    if (const QString hint = QString::fromStdString(control.Hint()); widget->toolTip() != hint)
        widget->setToolTip(hint);
    // A name follows the language as the caption does.
    if (const QString name = QString::fromStdString(control.AccessibleName);
        !name.isEmpty() && widget->accessibleName() != name)
        widget->setAccessibleName(name);
    widget->setEnabled(control.Enabled());
    widget->setVisible(control.Visible());
    widget->update();
}

// The forms model goes through its steps one by one; the screen shows only where they end, once
// the running handler (or the start-up) has returned to the event loop.
void TQtBackend::State::QueueFlush() {
    if (flushQueued) return;
    flushQueued = true;
    QTimer::singleShot(0, qt.get(), [this] { Flush(); });
}

void TQtBackend::State::Flush() {
    flushQueued = false;
    for (TPictureWidget* picture : pictures)
        picture->UpdateDescription();
    for (auto& [constForm, window] : windows) {
        TForm& form = const_cast<TForm&>(*constForm);
        window->setWindowTitle(QString::fromStdString(form.Caption()));
        if (!form.Visible()) {
            window->hide();
            placed.erase(window);
            Reveal(*window);
        } else if (!window->isVisible()) {
            // Placed against the frame it will get, before it is first mapped. Where the window
            // manager can tell the frame only afterwards, the window stays transparent until then
            // (or a short while), so that it is never seen elsewhere.
            const std::optional<QMargins> frame = ExpectedFrame(*window);
            Place(form, *window, frame.value_or(QMargins()));
            if (!frame) {
                frames->SetTransparent(window->winId(), true);
                awaitingFrame.insert(window);
                QTimer::singleShot(kFrameDeadlineMs, window, [this, window] { Reveal(*window); });
            }
            window->show();
        } else if (!placed.count(window)) {
            Place(form, *window, CurrentFrame(*window));
        }
        if (form.Visible() && toActivate.erase(&form)) {
            window->raise();
            window->activateWindow();
        }
    }
}

// Left and Top place the outer frame. A form sized by its client keeps that client; the others
// keep their outer size, and the client is what the frame leaves of it.
void TQtBackend::State::Place(TForm& form, TFormWindow& window, const QMargins& frame) {
    QRect client(form.Left() + frame.left(), form.Top() + frame.top(), form.ClientWidth(),
                 form.ClientHeight());
    if (!form.ClientSized())
        client.setSize(QSize(std::max(1, form.Width() - frame.left() - frame.right()),
                             std::max(1, form.Height() - frame.top() - frame.bottom())));
    // A window that does not fit where it was designed to stand goes to the middle of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        // A window that scrolls is no larger than the room the frame leaves; cut in height, it
        // is widened by the vertical scroll bar where there is room, so as not to scroll across.
        if (scrolled.count(&window)) {
            const QSize inner = room.marginsRemoved(frame).size();
            if (client.height() > inner.height())
                client.setWidth(client.width() +
                                window.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
            client.setSize(client.size().boundedTo(inner));
        }
        if (!room.contains(client.marginsAdded(frame)) && room.width() >= client.width()) {
            client.moveCenter(room.center());
            // Taller than the room: the title bar stays on the screen, to move the window by.
            client.moveTop(std::max(client.top(), room.top() + frame.top()));
        }
    }
    window.setGeometry(client);
    placed[&window] = client;
}

void TQtBackend::FormRealised(TForm& form) {
    auto* window = new TFormWindow(form);
    window->setFont(FontFor(form.Font));
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window,
                     QColor(RedOf(form.Color), GreenOf(form.Color), BlueOf(form.Color)));
    window->setPalette(palette);
    state_->windows[&form] = window;
    state_->widgets[&form] = window;
    QWidget* holder = window;
    if (OutgrowsScreen(form)) {
        holder = ScrollingClient(*window, form.ClientWidth(), form.ClientHeight());
        state_->scrolled.insert(window);
    }
    for (TControl* child : form.Controls())
        state_->Build(*child, holder);

    // Tab order and the first focus follow the controls' tab order.
    const std::vector<TWinControl*> stops = form.TabStops();
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(state_->widgets[stops[i - 1]], state_->widgets[stops[i]]);
    if (!stops.empty()) state_->widgets[stops.front()]->setFocus();
    // Labels name their fields, once both exist.
    for (TLabel* label : form.FieldLabels())
        BindFieldLabel(*state_->widgets.at(label), *state_->widgets.at(label->FocusControl));

    state_->QueueFlush();
}

void TQtBackend::FormChanged(TForm& form, TControl& control) {
    if (!state_->widgets.count(&control)) return;
    // The window's own state shows at the flush.
    if (&control == &form)
        state_->QueueFlush();
    else
        state_->Sync(control);
}

void TQtBackend::FormDestroyed(TForm& form) {
    auto it = state_->windows.find(&form);
    if (it == state_->windows.end()) return;
    TFormWindow* window = it->second;
    for (auto w = state_->widgets.begin(); w != state_->widgets.end();) {
        if (w->second == window || window->isAncestorOf(w->second)) {
            state_->pictures.erase(
                std::remove(state_->pictures.begin(), state_->pictures.end(), w->second),
                state_->pictures.end());
            w = state_->widgets.erase(w);
        } else {
            ++w;
        }
    }
    state_->windows.erase(it);
    state_->toActivate.erase(&form);
    state_->placed.erase(window);
    state_->awaitingFrame.erase(window);
    state_->scrolled.erase(window);
    delete window;
}

void TQtBackend::ActivateForm(TForm& form) {
    state_->toActivate.insert(&form);
    state_->QueueFlush();
}

void TQtBackend::CopyImage(const TBitmap& bitmap) {
    CopyImageToClipboard(bitmap);
}

std::optional<std::string> TQtBackend::AskSaveFileName(TForm& owner,
                                                       const std::string& suggestedName) {
    const QString path = AskSavePngPath(WidgetFor(&owner), QString::fromStdString(suggestedName));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

void TQtBackend::TimerChanged(TTimer& timer, bool running) {
    SyncTimer(timer, running);
}

void TQtBackend::EventHandled() {
    for (TPictureWidget* picture : state_->pictures) {
        picture->Repaint();
        picture->UpdateDescription();
    }
}

void TQtBackend::ShowException(TApplication& app, const std::string& message) {
    QWidget* parent = app.MainForm() ? WidgetFor(app.MainForm()) : nullptr;
    QMessageBox::critical(parent, QStringLiteral("linear-transform"),
                          QString::fromStdString(message));
}

void TQtBackend::RunMessageLoop(TApplication& app) {
    state_->app = &app;
    QApplication::exec();
}

void TQtBackend::Terminated(TApplication&) {
    // Not quit(): Qt 6 would first ask every window to close, and ours decide that for
    // themselves.
    QCoreApplication::exit(0);
}

void TQtBackend::Halt(TApplication&, int exitCode) {
    for (auto& [form, window] : state_->windows)
        window->hide();
    QCoreApplication::exit(exitCode);
}

QWidget* TQtBackend::WidgetFor(const TControl* control) const {
    auto it = state_->widgets.find(control);
    return it == state_->widgets.end() ? nullptr : it->second;
}

int TQtBackend::DragThreshold() const {
    return QGuiApplication::styleHints()->startDragDistance();
}

int TQtBackend::WrappedTextHeight(TControl& control, const std::string& text) const {
    QWidget* widget = WidgetFor(&control);
    if (!widget || text.empty()) return 0;
    // As a word-wrapped QLabel breaks it, in the label's own font.
    const QRect box = widget->fontMetrics().boundingRect(QRect(0, 0, control.Width(), 1 << 20),
                                                         Qt::AlignLeft | Qt::TextWordWrap,
                                                         QString::fromStdString(text));
    return box.height();
}
