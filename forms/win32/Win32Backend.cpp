#include "forms/win32/Win32Backend.h"
#include "forms/win32/ScrollingClient.h"

#include "forms/ControlKinds.h"
#include "forms/Form.h"
#include "forms/Menus.h"
#include "forms/StartupTrace.h"
#include "forms/StdCtrls.h"
#include "forms/win32/PictureAccessible.h"
#include "forms/win32/Win32Controls.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// An edit control: Ctrl+Z, Ctrl+C and the like are its own there.
bool IsTextField(HWND window) {
    wchar_t name[8] = {};
    return GetClassNameW(window, name, 8) > 0 && lstrcmpiW(name, L"Edit") == 0;
}

constexpr const wchar_t* kFormClass = L"LinearTransformForm";
constexpr const wchar_t* kPanelClass = L"LinearTransformPanel";
constexpr const wchar_t* kPictureClass = L"LinearTransformPicture";
constexpr const wchar_t* kFlushClass = L"LinearTransformFlush";
constexpr UINT kFlushMessage = WM_APP + 1;
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kFormExStyle = 0;
constexpr int kFirstControlId = 100; // clear of IDOK and IDCANCEL
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

// Runs a window procedure's work so that no C++ exception ever reaches the system: the model's
// handlers have their own guard, and anything else is dropped here.
template <class Work> LRESULT Guarded(Work&& work, LRESULT fallback) {
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

HWND CreatePicture(TControl&, const TNewChild& at) {
    return CreateChildWindow(at, 0, kPictureClass, L"", WS_TABSTOP);
}

HWND CreatePanel(TControl& panel, const TNewChild& at) {
    return CreateChildWindow(at, 0, kPanelClass, Widen(panel.Caption()).c_str(), WS_CLIPCHILDREN);
}

// Under Wine each move is a round trip to its server, and for a form one to the X server as well:
// where the window already stands, nothing is asked.
void MoveWindowTo(HWND window, int x, int y, int width, int height) {
    RECT now{};
    GetWindowRect(window, &now);
    if (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&now), 2);
    if (now.left == x && now.top == y && now.right - now.left == width &&
        now.bottom - now.top == height)
        return;
    SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SyncCaption(TControl& control, HWND window) {
    SetWindowTextIfNew(window, Widen(control.Caption()));
}

const TControlFont* FormFont(TControl& control) {
    return &control.ParentForm()->Font;
}

// Each kind of control's code, found by the first test the control passes.
const TWin32Kind kKinds[] = {
    {.is = IsKind<TButton>,
     .create = ForKind<CreateButton>,
     .sync = ForKind<SyncButton>,
     .command = ForKind<ButtonCommand>,
     .enter = ForKind<PressButton>,
     .font = FormFont},
    {.is = IsKind<TStaticText>,
     .create = ForKind<CreateStaticText>,
     .sync = SyncStatic,
     .font = ForKind<StaticTextFont>},
    {.is = IsKind<TEdit>,
     .create = ForKind<CreateTextField>,
     .sync = ForKind<SyncTextField>,
     .command = ForKind<TextFieldCommand>,
     .font = FormFont},
    {.is = IsKind<TLabel>,
     .create = ForKind<CreateFieldLabel>,
     .sync = ForKind<SyncFieldLabel>,
     .font = FormFont},
    {.is = IsKind<TComboBox>,
     .create = ForKind<CreateDropDown>,
     .sync = ForKind<SyncDropDown>,
     .command = ForKind<DropDownCommand>,
     .font = FormFont,
     .listHeight = kDropDownListHeight},
    {.is = IsKind<TCheckBox>,
     .create = ForKind<CreateCheckBox>,
     .sync = ForKind<SyncCheckBox>,
     .command = ForKind<CheckBoxCommand>,
     .font = FormFont},
    {.is = IsKind<TTrackBar>,
     .create = ForKind<CreateSlider>,
     .sync = ForKind<SyncSlider>,
     .command = ForKind<SliderScrolled>},
    {.is = IsKind<TImage>, .create = CreatePicture, .picture = true},
    // Panels, and any other control: a window that holds its children.
    {.is = IsKind<TControl>, .create = CreatePanel, .sync = SyncCaption},
};

} // namespace

struct TWin32Backend::State {
    TApplication* app = nullptr;
    HWND flushWindow = nullptr;
    bool flushPosted = false;
    std::map<const TControl*, HWND> windows;
    std::map<HWND, TControl*> controls;
    std::set<HWND> tipped; // the windows that have their control's hint as a tooltip
    std::map<const TForm*, HWND> forms;
    std::vector<HWND> pictures;
    std::vector<HFONT> fonts;
    // Each font made once (name, pixel height, character set): a control of a known font shares it.
    std::map<std::tuple<std::string, int, int>, HFONT> fontMade;
    std::vector<std::uint8_t> scratch; // the picture as a top-down 32-bit DIB
    std::vector<std::uint8_t> scaled;  // the full-screen picture as RGB rows, before that
    // The full-screen views shown, each of its picture: popups of the picture window's class.
    std::map<HWND, TImage*> fullScreens;
    HBRUSH formBrush = nullptr;
    int nextId = kFirstControlId;
    int dpi = 96; // of the screen, read once at start
    // A form moved to a monitor of another scale is told its new DPI, and keeps it.
    std::map<const TForm*, int> formDpi;
    // Shown forms that are to come to the front once the screen shows them.
    std::set<const TForm*> toActivate;
    // The description each picture last had, so that screen readers hear only a change.
    std::map<HWND, std::string> descriptions;
    // The control each form's focus comes back to when the form is active again, as the
    // dialog manager keeps it; at first the form's first tab stop.
    std::map<HWND, HWND> focusOf;

    // Design pixels to device pixels. A form sized by its client (the drawing window) scales by
    // the whole factor round(dpi / 96), at least 1, so that each picture pixel stays a square
    // block; the others by the exact factor, as Windows scales text and controls.
    int DpiOf(const TControl& control) const;
    int Scale(const TControl& control, int v) const;
    int ScaleScreen(int v) const { return MulDiv(v, dpi, 96); }
    // Where the control's window stands in its parent's client (the form's scrolled by its bars).
    RECT PlaceOf(TControl& control, HWND parent) const;
    void PlaceChild(TControl& control);
    void PlaceChildren(HWND form); // after its client has scrolled
    // The form's outer size in device pixels at its DPI.
    SIZE OuterSize(const TForm& form) const;
    // WM_DPICHANGED: fonts, places and sizes again at the new DPI; the window goes where the
    // system suggests (or stays where it is without a suggestion).
    void ChangeDpi(HWND window, int newDpi, const RECT* suggested);

    void Build(TControl& control, HWND parent);
    void Sync(TControl& control);
    void QueueFlush();
    void Flush();
    void PaintPicture(HWND window);
    // The picture window's or the text field's control, or null once it is gone.
    TImage* ImageOf(HWND window) const {
        if (auto view = fullScreens.find(window); view != fullScreens.end()) return view->second;
        auto it = controls.find(window);
        return it == controls.end() ? nullptr : dynamic_cast<TImage*>(it->second);
    }
    TEdit* FieldOf(HWND window) const {
        auto it = controls.find(window);
        return it == controls.end() ? nullptr : dynamic_cast<TEdit*>(it->second);
    }
    LRESULT AnswerObject(HWND window, WPARAM wParam, LPARAM lParam);
    HFONT FontFor(const TControlFont& font, int fontDpi);
    // The font of the control's kind, where it has one.
    void SetFont(TControl& control, HWND window);
    // Escape in a form: its cancel button is pressed.
    void PressCancel(HWND form);
    // The picture's full-screen view shown or ended, as the model has it.
    void SyncFullScreen(TImage& image, HWND picture);
    void EndFullScreen(HWND view);
    // A form activated (or given the focus itself): the focus goes back to its control.
    void RestoreFocus(HWND form);
    TForm* FormOf(HWND window) const {
        HWND root = GetAncestor(window, GA_ROOT);
        for (auto& [form, hwnd] : forms)
            if (hwnd == root) return const_cast<TForm*>(form);
        return nullptr;
    }
};

namespace {

TWin32Backend::State* StateOf(HWND window) {
    return reinterpret_cast<TWin32Backend::State*>(
        GetWindowLongPtrW(GetAncestor(window, GA_ROOT), GWLP_USERDATA));
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded(
        [&]() -> LRESULT {
            TWin32Backend::State* state = StateOf(window);
            switch (message) {
            case WM_PAINT: {
                static std::set<HWND> painted;
                if (painted.insert(window).second) StartupStep("a window painted");
                break;
            }
            case WM_COMMAND: {
                if (!state) break;
                HWND from = reinterpret_cast<HWND>(lParam);
                if (!from && LOWORD(wParam) == IDCANCEL) {
                    state->PressCancel(window);
                    return 0;
                }
                // Enter in a window with no default button: the focused button is pressed.
                const bool enter = !from && LOWORD(wParam) == IDOK;
                if (enter) from = GetFocus();
                auto it = state->controls.find(from);
                if (it == state->controls.end()) break;
                // The model hears what the user did.
                const TWin32Kind& kind = KindOf(kKinds, *it->second);
                if (enter) {
                    if (kind.enter) kind.enter(*it->second);
                } else if (kind.command) {
                    kind.command(*it->second, from, HIWORD(wParam));
                }
                return 0;
            }
            case WM_VSCROLL:
            case WM_MOUSEWHEEL:
                // The window's own scroll bar, or the wheel, where its client scrolls.
                if (state && !(message == WM_VSCROLL && lParam) &&
                    (message == WM_VSCROLL ? ScrollByBar(window, SB_VERT, LOWORD(wParam))
                                           : ScrollByWheel(window, GET_WHEEL_DELTA_WPARAM(wParam))))
                    state->PlaceChildren(window);
                break;
            case WM_HSCROLL: {
                if (state && !lParam && ScrollByBar(window, SB_HORZ, LOWORD(wParam))) {
                    state->PlaceChildren(window);
                    return 0;
                }
                // A slider moved: its window comes in lParam.
                if (!state || !lParam) break;
                HWND from = reinterpret_cast<HWND>(lParam);
                const auto it = state->controls.find(from);
                if (it == state->controls.end()) break;
                if (const TWin32Kind& kind = KindOf(kKinds, *it->second); kind.command)
                    kind.command(*it->second, from, LOWORD(wParam));
                return 0;
            }
            case WM_ACTIVATE: {
                // Minimised windows keep the system's way; otherwise the focus stays on a
                // control across a switch of windows instead of landing on the frame.
                if (!state || HIWORD(wParam)) break;
                if (LOWORD(wParam) == WA_INACTIVE) {
                    HWND focus = GetFocus();
                    if (focus && IsChild(window, focus)) state->focusOf[window] = focus;
                } else {
                    state->RestoreFocus(window);
                }
                return 0;
            }
            case WM_SETFOCUS: {
                if (!state) break;
                state->RestoreFocus(window);
                return 0;
            }
            case WM_CONTEXTMENU: {
                TForm* form = state ? state->FormOf(window) : nullptr;
                TPopupMenu* menu = form ? form->ContextMenu() : nullptr;
                if (!menu) break;
                POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                if (lParam == -1) { // from the keyboard: at the client's top-left corner
                    at = {8, 8};
                    ClientToScreen(window, &at);
                }
                PopUpMenu(*menu, window, at);
                return 0;
            }
            case WM_DRAWITEM: {
                const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
                if (!item || item->CtlType != ODT_COMBOBOX) break;
                DrawDropDownItem(*item);
                return TRUE;
            }
            case WM_CTLCOLOREDIT: {
                // A field holding a bad value shows it in red.
                TEdit* edit = state ? state->FieldOf(reinterpret_cast<HWND>(lParam)) : nullptr;
                if (!edit || edit->Problem().empty()) break;
                HDC dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, RGB(192, 0, 0));
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            case WM_CTLCOLORSTATIC: {
                // The credit line on the form's own colour, not on a white box.
                HDC dc = reinterpret_cast<HDC>(wParam);
                SetBkMode(dc, TRANSPARENT);
                return state ? reinterpret_cast<LRESULT>(state->formBrush) : 0;
            }
            case WM_DPICHANGED: {
                if (!state) break;
                state->ChangeDpi(window, LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
                return 0;
            }
            case WM_CLOSE: {
                if (!state) break;
                for (auto& [form, hwnd] : state->forms)
                    if (hwnd == window) {
                        auto* f = const_cast<TForm*>(form);
                        TApplication::Current().HandleEvent([f] { f->Close(); });
                    }
                return 0;
            }
            default:
                break;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        },
        0);
}

LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded(
        [&]() -> LRESULT {
            if (message == WM_ERASEBKGND) return 1; // the paint covers every pixel
            if (message == WM_PAINT) {
                if (TWin32Backend::State* state = StateOf(window)) state->PaintPicture(window);
                return 0;
            }
            if (message == WM_GETOBJECT) {
                if (TWin32Backend::State* state = StateOf(window))
                    return state->AnswerObject(window, wParam, lParam);
            }
            if (message == WM_DESTROY) DisconnectPictureObjects(window);
            if (TWin32Backend::State* state = StateOf(window))
                if (TImage* image = state->ImageOf(window)) {
                    const bool fullScreen = state->fullScreens.count(window) != 0;
                    // The full-screen view is a window of its own: its menu, and its close
                    // (Alt+F4) returning to the drawing window as Escape does.
                    if (fullScreen && message == WM_CLOSE) {
                        image->UserLeftFullScreen();
                        return 0;
                    }
                    if (fullScreen && message == WM_CONTEXTMENU && image->PopupMenu) {
                        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                        if (lParam == -1) {
                            at = {8, 8};
                            ClientToScreen(window, &at);
                        }
                        PopUpMenu(*image->PopupMenu, window, at);
                        return 0;
                    }
                    LRESULT result = 0;
                    if (PicturePointerMessage(window, message, wParam, lParam, *image, fullScreen,
                                              result))
                        return result;
                }
            return DefWindowProcW(window, message, wParam, lParam);
        },
        0);
}

LRESULT CALLBACK FlushProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded(
        [&]() -> LRESULT {
            if (message == kFlushMessage) {
                auto* state = reinterpret_cast<TWin32Backend::State*>(
                    GetWindowLongPtrW(window, GWLP_USERDATA));
                if (state) state->Flush();
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        },
        0);
}

// The program's icon, big (the task switcher's) and little (the title bar's), each read from the
// resource once: a class given no little icon has the system make one anew from the resource,
// which under Wine costs some two milliseconds a class.
struct TProgramIcons {
    HICON big = nullptr, little = nullptr;
};

TProgramIcons LoadProgramIcons() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    return {LoadIconW(instance, MAKEINTRESOURCEW(1)),
            static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                          GetSystemMetrics(SM_CXSMICON),
                                          GetSystemMetrics(SM_CYSMICON), LR_SHARED))};
}

// icons: where the class's windows may stand on the desktop of their own (null: never, as
// children and message-only windows).
void RegisterWindowClass(const wchar_t* name, WNDPROC proc, HBRUSH background,
                         const TProgramIcons* icons) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    if (icons) {
        wc.hIcon = icons->big;
        wc.hIconSm = icons->little;
    }
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

} // namespace

TWin32Backend::TWin32Backend() : state_(std::make_unique<State>()) {
    StartupStep("main");
    // The manifest makes the program per-monitor DPI aware: it scales itself, sharply.
    using DpiForSystem = UINT(WINAPI*)();
    if (auto get = reinterpret_cast<DpiForSystem>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")))) {
        state_->dpi = int(get());
    } else if (HDC screen = GetDC(nullptr)) {
        state_->dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
    }
    if (state_->dpi <= 0) state_->dpi = 96;
    state_->formBrush = CreateSolidBrush(RGB(212, 208, 200));
    // The forms, and the picture's full-screen view (a window of its own).
    const TProgramIcons icons = LoadProgramIcons();
    RegisterWindowClass(kFormClass, FormProc, state_->formBrush, &icons);
    RegisterWindowClass(kPanelClass, DefWindowProcW, state_->formBrush, nullptr);
    RegisterWindowClass(kPictureClass, PictureProc, nullptr, &icons);
    RegisterWindowClass(kFlushClass, FlushProc, nullptr, nullptr);
    state_->flushWindow = CreateWindowExW(0, kFlushClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(state_->flushWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state_.get()));
}

TWin32Backend::~TWin32Backend() {
    for (auto& [form, window] : state_->forms)
        DestroyWindow(window);
    if (state_->flushWindow) DestroyWindow(state_->flushWindow);
    for (HFONT font : state_->fonts)
        DeleteObject(font);
    DeleteObject(state_->formBrush);
}

int TWin32Backend::State::DpiOf(const TControl& control) const {
    const TForm* form = const_cast<TControl&>(control).ParentForm();
    auto it = formDpi.find(form);
    return it == formDpi.end() ? dpi : it->second;
}

int TWin32Backend::State::Scale(const TControl& control, int v) const {
    const TForm* form = const_cast<TControl&>(control).ParentForm();
    const int d = DpiOf(control);
    if (form && form->ClientSized()) return v * std::max(1, (d + 48) / 96);
    return MulDiv(v, d, 96);
}

SIZE TWin32Backend::State::OuterSize(const TForm& form) const {
    if (!form.ClientSized()) return {Scale(form, form.Width()), Scale(form, form.Height())};
    RECT outer{0, 0, Scale(form, form.ClientWidth()), Scale(form, form.ClientHeight())};
    AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExStyle);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void TWin32Backend::State::ChangeDpi(HWND window, int newDpi, const RECT* suggested) {
    TForm* form = FormOf(window);
    if (!form || newDpi <= 0) return;
    formDpi[form] = newDpi;
    for (auto& [control, child] : windows) {
        auto& c = const_cast<TControl&>(*control);
        if (&c == form || c.ParentForm() != form) continue;
        SetFont(c, child);
        PlaceChild(c);
    }
    RECT now;
    GetWindowRect(window, &now);
    const SIZE size = OuterSize(*form);
    SetWindowPos(window, nullptr, suggested ? suggested->left : now.left,
                 suggested ? suggested->top : now.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window, nullptr, TRUE);
}

RECT TWin32Backend::State::PlaceOf(TControl& control, HWND parent) const {
    const int list = KindOf(kKinds, control).listHeight;
    const POINT scrolled = ScrollOffset(GetAncestor(parent, GA_ROOT));
    const int left = Scale(control, control.Left()) - scrolled.x;
    const int top = Scale(control, control.Top()) - scrolled.y;
    return {left, top, left + Scale(control, control.Width()),
            top + Scale(control, control.Height() + list)};
}

void TWin32Backend::State::PlaceChild(TControl& control) {
    HWND child = windows.at(&control);
    const RECT place = PlaceOf(control, GetParent(child));
    MoveWindowTo(child, place.left, place.top, place.right - place.left, place.bottom - place.top);
}

void TWin32Backend::State::PlaceChildren(HWND window) {
    for (auto& [control, child] : windows)
        if (child != window && GetParent(child) == window)
            PlaceChild(const_cast<TControl&>(*control));
}

LRESULT TWin32Backend::State::AnswerObject(HWND window, WPARAM wParam, LPARAM lParam) {
    TImage* image = ImageOf(window);
    if (!image) return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
    const std::string name = image->AccessibleName.empty() ? "Picture" : image->AccessibleName;
    // Asked again at each request, as long as the window and its control are there.
    return AnswerPictureObject(window, wParam, lParam, Widen(name), [this, window] {
        TImage* current = ImageOf(window);
        return current && current->Describe ? Widen(current->Describe()) : std::wstring();
    });
}

LRESULT AnswerFieldObject(HWND field, WPARAM wParam, LPARAM lParam, WNDPROC editProc) {
    return Guarded(
        [&]() -> LRESULT {
            TWin32Backend::State* state = StateOf(field);
            TEdit* edit = state ? state->FieldOf(field) : nullptr;
            if (!edit || edit->AccessibleName.empty())
                return CallWindowProcW(editProc, field, WM_GETOBJECT, wParam, lParam);
            // The problem is asked again at each request, while the field and its control last.
            return AnswerNamedObject(
                field, wParam, lParam, Widen(edit->AccessibleName),
                [state, field] {
                    TEdit* current = state->FieldOf(field);
                    return current ? Widen(current->Problem()) : std::wstring();
                },
                0, editProc);
        },
        0);
}

void TWin32Backend::State::PressCancel(HWND window) {
    if (TForm* form = FormOf(window))
        for (TButton* button : form->ButtonsInTabOrder())
            if (button->Cancel) {
                button->Click();
                return;
            }
}

void TWin32Backend::State::RestoreFocus(HWND window) {
    HWND focus = nullptr;
    if (auto it = focusOf.find(window); it != focusOf.end()) focus = it->second;
    if (!focus || !IsChild(window, focus) || !IsWindowVisible(focus) || !IsWindowEnabled(focus))
        focus = GetNextDlgTabItem(window, nullptr, FALSE);
    if (focus && IsChild(window, focus)) SetFocus(focus);
}

void TWin32Backend::State::SetFont(TControl& control, HWND window) {
    const TWin32Kind& kind = KindOf(kKinds, control);
    if (!kind.font) return;
    const TControlFont& font = *kind.font(control);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(font, DpiOf(control))),
                 FALSE);
}

HFONT TWin32Backend::State::FontFor(const TControlFont& font, int fontDpi) {
    const BYTE charset = font.Charset == TControlFont::TCharset::Symbol       ? SYMBOL_CHARSET
                         : font.Charset == TControlFont::TCharset::EastEurope ? EASTEUROPE_CHARSET
                                                                              : DEFAULT_CHARSET;
    const int height = MulDiv(font.Height, fontDpi, 96);
    HFONT& made = fontMade[{font.Name, height, int(charset)}];
    if (made) return made;
    made = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       Widen(font.Name).c_str());
    fonts.push_back(made);
    return made;
}

void TWin32Backend::State::Build(TControl& control, HWND parent) {
    const TWin32Kind& kind = KindOf(kKinds, control);
    HWND window =
        kind.create(control, {.parent = parent,
                              .id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)),
                              .place = PlaceOf(control, parent),
                              .visible = control.Visible()});
    if (kind.picture) pictures.push_back(window);
    SetFont(control, window);
    windows[&control] = window;
    controls[window] = &control;
    Sync(control);
    for (TControl* child : control.Controls())
        Build(*child, window);
}

void TWin32Backend::State::Sync(TControl& control) {
    HWND window = windows.at(&control);
    PlaceChild(control);
    if (const TWin32Kind& kind = KindOf(kKinds, control); kind.sync) kind.sync(control, window);
    if (!control.Hint().empty() && tipped.insert(window).second) AddToolTip(window, control.Hint());
    EnableWindow(window, control.Enabled());
    if (control.Visible() != ((GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0))
        ShowWindow(window, control.Visible() ? SW_SHOWNA : SW_HIDE);
    // A window not on the screen (its form not yet shown) is painted whole once it is.
    if (IsWindowVisible(window)) InvalidateRect(window, nullptr, FALSE);
    if (auto* image = dynamic_cast<TImage*>(&control)) SyncFullScreen(*image, window);
}

void TWin32Backend::State::SyncFullScreen(TImage& image, HWND picture) {
    HWND shown = nullptr;
    for (auto& [view, of] : fullScreens)
        if (of == &image) shown = view;
    if (image.FullScreen() == (shown != nullptr)) {
        if (shown) InvalidateRect(shown, nullptr, FALSE);
        return;
    }
    if (shown) {
        EndFullScreen(shown);
        // Back to the window, with the keyboard's focus on the picture.
        SetForegroundWindow(GetAncestor(picture, GA_ROOT));
        SetFocus(picture);
        return;
    }
    HWND view = CreateFullScreenView(picture, kPictureClass);
    if (!view) return;
    SetWindowLongPtrW(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    fullScreens[view] = &image;
    pictures.push_back(view);
    ShowWindow(view, SW_SHOW);
    SetForegroundWindow(view);
    SetFocus(view);
}

void TWin32Backend::State::EndFullScreen(HWND view) {
    fullScreens.erase(view);
    pictures.erase(std::remove(pictures.begin(), pictures.end(), view), pictures.end());
    descriptions.erase(view);
    DestroyWindow(view);
}

// The forms model goes through its steps one by one; the screen shows only where they end, once
// the running handler (or the start-up) has returned to the message loop.
void TWin32Backend::State::QueueFlush() {
    if (flushPosted) return;
    flushPosted = true;
    PostMessageW(flushWindow, kFlushMessage, 0, 0);
}

// Left and Top place the outer window. A form sized by its client keeps that client; the others
// keep their outer size.
void TWin32Backend::State::Flush() {
    flushPosted = false;
    for (auto& [constForm, window] : forms) {
        TForm& form = const_cast<TForm&>(*constForm);
        SetWindowTextIfNew(window, Widen(form.Caption()));
        if (!form.Visible()) {
            ShowWindow(window, SW_HIDE);
            continue;
        }
        // The children again: the form may have become client-sized since they were placed.
        for (auto& [control, child] : windows)
            if (control != &form && const_cast<TControl*>(control)->ParentForm() == &form)
                PlaceChild(const_cast<TControl&>(*control));
        SIZE size = OuterSize(form);
        POINT at{ScaleScreen(form.Left()), ScaleScreen(form.Top())};
        // A window that does not fit where it was designed to stand goes to the middle of the
        // work area.
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        // Larger than the work area: cut to fit, its client scrolling, widened by the vertical
        // scroll bar so that it scrolls only up and down where the screen has the width.
        const SIZE room{work.right - work.left, work.bottom - work.top};
        const bool cut = form.ClientSized() && (size.cx > room.cx || size.cy > room.cy);
        const SIZE content{Scale(form, form.ClientWidth()), Scale(form, form.ClientHeight())};
        if (cut) {
            if (size.cy > room.cy) size.cx += GetSystemMetrics(SM_CXVSCROLL);
            if (size.cx > room.cx) size.cy += GetSystemMetrics(SM_CYHSCROLL);
            size = {std::min(size.cx, room.cx), std::min(size.cy, room.cy)};
        }
        if (at.x + size.cx > work.right || at.y + size.cy > work.bottom) {
            at.x = std::max(work.left, (work.left + work.right - size.cx) / 2);
            at.y = std::max(work.top, (work.top + work.bottom - size.cy) / 2);
        }
        MoveWindowTo(window, at.x, at.y, size.cx, size.cy);
        if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOW);
        if (SetScrollContent(window, cut ? content : SIZE{0, 0})) PlaceChildren(window);
        if (toActivate.erase(&form)) SetForegroundWindow(window);
    }
}

void TWin32Backend::State::PaintPicture(HWND window) {
    static bool painted = false;
    if (!painted) StartupStep("picture painted");
    painted = true;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    if (auto view = fullScreens.find(window); view != fullScreens.end())
        DrawFullScreenPicture(dc, client, *view->second, scratch, scaled);
    else
        DrawPicture(dc, client, ImageOf(window), scratch);
    EndPaint(window, &paint);
}

void TWin32Backend::FormRealised(TForm& form) {
    HWND window = CreateWindowExW(kFormExStyle, kFormClass, Widen(form.Caption()).c_str(),
                                  kFormStyle, form.Left(), form.Top(), form.Width(), form.Height(),
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state_.get()));
    state_->forms[&form] = window;
    state_->windows[&form] = window;
    state_->controls[window] = &form;
    SendMessageW(window, WM_SETFONT,
                 reinterpret_cast<WPARAM>(state_->FontFor(form.Font, state_->DpiOf(form))), FALSE);
    for (TControl* child : form.Controls())
        state_->Build(*child, window);

    // Tab order (the children's z-order) and the first focus follow the controls' tab order;
    // each field's labels stand just before it, so that their mnemonics reach it and screen
    // readers name it by them.
    const std::vector<TWinControl*> stops = form.TabStops();
    HWND previous = HWND_TOP;
    auto next = [&](TControl& c) {
        HWND child = state_->windows[&c];
        state_->SetFont(c, child);
        // Children made in tab order stand so already.
        if (GetWindow(child, GW_HWNDPREV) != (previous == HWND_TOP ? nullptr : previous))
            SetWindowPos(child, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = child;
    };
    const std::vector<TLabel*> labels = form.FieldLabels();
    for (TWinControl* stop : stops) {
        for (TLabel* label : labels)
            if (label->FocusControl == stop) next(*label);
        next(*stop);
    }
    // Given when the form is first activated: focusing a control of a hidden form would
    // activate the form before it is shown.
    if (!stops.empty()) state_->focusOf[window] = state_->windows[stops.front()];
    state_->QueueFlush();
}

void TWin32Backend::FormChanged(TForm& form, TControl& control) {
    if (!state_->windows.count(&control)) return;
    // The window's own state shows at the flush.
    if (&control == &form)
        state_->QueueFlush();
    else
        state_->Sync(control);
}

void TWin32Backend::FormDestroyed(TForm& form) {
    auto it = state_->forms.find(&form);
    if (it == state_->forms.end()) return;
    HWND window = it->second;
    // A full-screen view of one of its pictures goes first: its picture goes with the form.
    for (auto view = state_->fullScreens.begin(); view != state_->fullScreens.end();) {
        HWND shown = view->first;
        ++view;
        if (state_->fullScreens.at(shown)->ParentForm() == &form) state_->EndFullScreen(shown);
    }
    for (auto w = state_->windows.begin(); w != state_->windows.end();) {
        if (w->second == window || IsChild(window, w->second)) {
            state_->controls.erase(w->second);
            state_->tipped.erase(w->second);
            state_->pictures.erase(
                std::remove(state_->pictures.begin(), state_->pictures.end(), w->second),
                state_->pictures.end());
            state_->descriptions.erase(w->second);
            DisconnectPictureObjects(w->second);
            w = state_->windows.erase(w);
        } else {
            ++w;
        }
    }
    state_->forms.erase(it);
    state_->toActivate.erase(&form);
    state_->focusOf.erase(window);
    DestroyWindow(window);
}

void TWin32Backend::ActivateForm(TForm& form) {
    state_->toActivate.insert(&form);
    state_->QueueFlush();
}

void TWin32Backend::CopyImage(const TBitmap& bitmap) {
    HWND owner =
        state_->app && state_->app->MainForm() && state_->forms.count(state_->app->MainForm())
            ? state_->forms.at(state_->app->MainForm())
            : nullptr;
    CopyImageToClipboard(owner, bitmap);
}

std::optional<std::string> TWin32Backend::AskSaveFileName(TForm& owner,
                                                          const std::string& suggestedName) {
    auto it = state_->forms.find(&owner);
    return AskSavePngPath(it == state_->forms.end() ? nullptr : it->second, suggestedName);
}

void TWin32Backend::EventHandled() {
    for (HWND picture : state_->pictures) {
        // One not on the screen (at start, before its form is shown) is painted whole once it is.
        if (IsWindowVisible(picture)) InvalidateRect(picture, nullptr, FALSE);
        TImage* image = state_->ImageOf(picture);
        if (!image || !image->Describe) continue;
        std::string text = image->Describe();
        std::string& last = state_->descriptions[picture];
        if (text == last) continue;
        last = std::move(text);
        AnnounceDescriptionChange(picture);
    }
}

void TWin32Backend::ShowException(TApplication& app, const std::string& message) {
    HWND owner = nullptr;
    if (TForm* main = app.MainForm(); main && state_->forms.count(main))
        owner = state_->forms.at(main);
    MessageBoxW(owner, Widen(message).c_str(), L"linear-transform", MB_OK | MB_ICONERROR);
}

void TWin32Backend::TimerChanged(TTimer& timer, bool running) {
    SyncTimer(timer, running);
}

bool TWin32Backend::PrefersReducedMotion() const {
    return SystemAsksForLessMotion();
}

int TWin32Backend::DragThreshold() const {
    // How far, either side of the press, the pointer may move before a drag begins.
    return std::max(GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG));
}

int TWin32Backend::WrappedTextHeight(TControl& control, const std::string& text) const {
    auto it = state_->windows.find(&control);
    if (it == state_->windows.end() || text.empty()) return 0;
    // Measured as the STATIC control breaks it: at its width, in the font it was given.
    HDC dc = GetDC(it->second);
    HGDIOBJ before =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(it->second, WM_GETFONT, 0, 0)));
    RECT box{0, 0, state_->Scale(control, control.Width()), 0};
    const std::wstring wide = Widen(text);
    DrawTextW(dc, wide.c_str(), int(wide.size()), &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, before);
    ReleaseDC(it->second, dc);
    // Back to the form's units, rounded up so that the last line is never cut.
    const int scaled = std::max(1, state_->Scale(control, 96));
    return (box.bottom * 96 + scaled - 1) / scaled;
}

void TWin32Backend::RunMessageLoop(TApplication& app) {
    state_->app = &app;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Space and Enter move between and press the buttons, as in a dialog.
        HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        // The form's shortcuts first; in a text field Ctrl+C and the like stay the field's.
        if (message.message == WM_KEYDOWN && root) {
            const std::string keys = ShortCutOf(message.wParam);
            TForm* form = state_->FormOf(root);
            const bool fieldsOwn = keys.rfind("Ctrl+", 0) == 0 && IsTextField(message.hwnd);
            if (!keys.empty() && !fieldsOwn && form && form->PressShortCut(keys)) continue;
        }
        if (!root || !state_->controls.count(root) || !IsDialogMessageW(root, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // The focus moved by the keyboard (or anything else) is brought into view.
        static HWND focused = nullptr;
        if (HWND now = GetFocus(); now != focused) {
            focused = now;
            HWND form = now ? GetAncestor(now, GA_ROOT) : nullptr;
            if (form && ScrollIntoView(form, now)) state_->PlaceChildren(form);
        }
    }
}

void TWin32Backend::Terminated(TApplication&) {
    PostQuitMessage(0);
}

void TWin32Backend::Halt(TApplication&, int exitCode) {
    for (auto& [form, window] : state_->forms)
        ShowWindow(window, SW_HIDE);
    PostQuitMessage(exitCode);
}
