// TTrackBar as a horizontal trackbar of comctl32, loaded when the first slider needs it. Screen
// readers hear a slider (said so, for standard objects that do not know the class, as Wine's)
// with the control's name, and its position's words as its description.
#include "forms/win32/AccessibleSubclass.h"
#include "forms/win32/SystemLibrary.h"
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

#include <commctrl.h>
#include <oleacc.h>

namespace {

// Its name as the model gives it (without one, the standard object's), its position's words.
const TAccessibleReading kSliderReading{
    .role = ROLE_SYSTEM_SLIDER, .name = KeptName, .description = KeptDescription};

} // namespace

HWND CreateSlider(TTrackBar& bar, const TNewChild& at) {
    static const bool ready = [] {
        const auto init = LT_SYSTEM_FUNCTION(L"comctl32.dll", InitCommonControlsEx);
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
        return init && init(&classes);
    }();
    // Without comctl32 a plain window stands in its place, and the slider is missed.
    const wchar_t* const kind = ready ? TRACKBAR_CLASSW : L"STATIC";
    HWND slider = CreateChildWindow(at, 0, kind, Widen(bar.AccessibleName).c_str(),
                                    WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM);
    if (slider && ready)
        SubclassAccessible(slider, kSliderReading, {.name = Widen(bar.AccessibleName)});
    return slider;
}

void SyncSlider(TTrackBar& bar, HWND window) {
    const TAccessibleTexts* kept = KeptAccessibleTexts(window);
    if (!kept) return;
    // A name given anew (another language) is heard from now on, as the caption is; the words
    // of a new position too.
    TAccessibleTexts texts{.name = Widen(bar.AccessibleName),
                           .description = Widen(bar.ValueText())};
    if (kept->name != texts.name) SetWindowTextW(window, texts.name.c_str());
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
    KeepAccessibleTexts(window, texts);
}

void SliderScrolled(TTrackBar& bar, HWND window, WORD) {
    bar.UserMoved(int(SendMessageW(window, TBM_GETPOS, 0, 0)));
}
