// TTrackBar as a horizontal trackbar of comctl32, loaded when the first slider needs it. Screen
// readers hear a slider (said so, for standard objects that do not know the class, as Wine's)
// with the control's name, and its position's words as its description.
#include "forms/win32/PictureAccessible.h"
#include "forms/win32/SystemLibrary.h"
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

#include <commctrl.h>
#include <oleacc.h>

#include <map>

namespace {

// The trackbar class's own procedure, which the sliders' procedure hands everything else to.
WNDPROC trackBarProc = nullptr;

struct TSliderTexts {
    std::wstring name, words;
};

// Copies of each slider's texts, kept by the window, so that a screen reader's late question
// never reaches a control that is gone.
std::map<HWND, TSliderTexts>& Texts() {
    static std::map<HWND, TSliderTexts> texts;
    return texts;
}

LRESULT CALLBACK SliderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT) {
        const auto it = Texts().find(window);
        if (it != Texts().end() && !it->second.name.empty())
            return AnswerNamedObject(
                window, wParam, lParam, it->second.name,
                [window] {
                    const auto now = Texts().find(window);
                    return now == Texts().end() ? std::wstring() : now->second.words;
                },
                ROLE_SYSTEM_SLIDER, trackBarProc);
    }
    if (message == WM_DESTROY) {
        DisconnectPictureObjects(window);
        Texts().erase(window);
    }
    return CallWindowProcW(trackBarProc, window, message, wParam, lParam);
}

} // namespace

HWND CreateSlider(TTrackBar& bar, HWND parent, HMENU id) {
    static const bool ready = [] {
        const auto init = LT_SYSTEM_FUNCTION(L"comctl32.dll", InitCommonControlsEx);
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
        return init && init(&classes);
    }();
    // Without comctl32 a plain window stands in its place, and the slider is missed.
    const wchar_t* const kind = ready ? TRACKBAR_CLASSW : L"STATIC";
    HWND slider = CreateWindowExW(0, kind, Widen(bar.AccessibleName).c_str(),
                                  WS_CHILD | WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM, 0,
                                  0, 0, 0, parent, id, GetModuleHandleW(nullptr), nullptr);
    if (!slider || !ready) return slider;
    Texts()[slider].name = Widen(bar.AccessibleName);
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(slider, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SliderProc)));
    if (!trackBarProc) trackBarProc = previous;
    return slider;
}

void SyncSlider(TTrackBar& bar, HWND window) {
    const auto texts = Texts().find(window);
    if (texts == Texts().end()) return;
    // A name given anew (another language) is heard from now on, as the caption is.
    if (const std::wstring name = Widen(bar.AccessibleName); texts->second.name != name) {
        texts->second.name = name;
        SetWindowTextW(window, name.c_str());
        AnnounceNameChange(window);
    }
    if (SendMessageW(window, TBM_GETRANGEMIN, 0, 0) != bar.Min() ||
        SendMessageW(window, TBM_GETRANGEMAX, 0, 0) != bar.Max()) {
        SendMessageW(window, TBM_SETRANGEMIN, FALSE, bar.Min());
        SendMessageW(window, TBM_SETRANGEMAX, FALSE, bar.Max());
        // A tick every page: 24 across a turn, 10 across a factor's range.
        SendMessageW(window, TBM_SETTICFREQ, WPARAM(bar.PageSize()), 0);
    }
    SendMessageW(window, TBM_SETLINESIZE, 0, bar.LineSize());
    SendMessageW(window, TBM_SETPAGESIZE, 0, bar.PageSize());
    if (SendMessageW(window, TBM_GETPOS, 0, 0) != bar.Position())
        SendMessageW(window, TBM_SETPOS, TRUE, bar.Position());
    const std::wstring words = Widen(bar.ValueText());
    if (texts->second.words != words) {
        texts->second.words = words;
        AnnounceDescriptionChange(window);
    }
}

void SliderScrolled(TTrackBar& bar, HWND window, WORD) {
    bar.UserMoved(int(SendMessageW(window, TBM_GETPOS, 0, 0)));
}
