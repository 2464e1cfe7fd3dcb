// TStaticText as a STATIC control in its own font; "&" is a plain character there. Screen readers
// hear static text, of this kind and of labels, named by what it shows and, while it shows
// something, described by its control's own name (what the text is: "Facts of M").
#include "forms/win32/AccessibleSubclass.h"
#include "forms/win32/Win32Controls.h"

#include "forms/StdCtrls.h"

#include <oleacc.h>

namespace {

std::optional<std::wstring> TextShown(HWND window, const TAccessibleTexts&) {
    if (!(GetWindowLongW(window, GWL_STYLE) & SS_NOPREFIX)) return CaptionRead(window);
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

const TAccessibleReading kStaticReading{
    .role = ROLE_SYSTEM_STATICTEXT, .name = TextShown, .description = KeptDescription};

} // namespace

HWND CreateStaticText(TStaticText& text, const TNewChild& at) {
    HWND window =
        CreateChildWindow(at, 0, L"STATIC", Widen(text.Caption()).c_str(), SS_LEFT | SS_NOPREFIX);
    SubclassStatic(window);
    return window;
}

void SubclassStatic(HWND window) {
    SubclassAccessible(window, kStaticReading, {});
}

void SyncStatic(TControl& control, HWND window) {
    SetWindowTextIfNew(window, Widen(control.Caption()));
    const bool shows = !control.Caption().empty();
    KeepAccessibleTexts(window,
                        {.description = shows ? Widen(control.AccessibleName) : std::wstring()});
}

const TControlFont* StaticTextFont(TStaticText& text) {
    return &text.Font;
}
