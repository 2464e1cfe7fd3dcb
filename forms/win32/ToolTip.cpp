// A control's hint as a tooltip: one tooltip window per control that has one, shown while the
// pointer rests on it. comctl32 is loaded when the first hint needs it.
#include "forms/win32/SystemLibrary.h"
#include "forms/win32/Win32Controls.h"

#include <commctrl.h>

void AddToolTip(HWND control, const std::string& hint) {
    static const bool ready = [] {
        const auto init = LT_SYSTEM_FUNCTION(L"comctl32.dll", InitCommonControlsEx);
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
        return init && init(&classes);
    }();
    if (!ready) return;
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               GetAncestor(control, GA_ROOT), nullptr, GetModuleHandleW(nullptr),
                               nullptr);
    if (!tip) return;
    std::wstring text = Widen(hint);
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE; // what every comctl32 takes
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetAncestor(control, GA_ROOT);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Wrapped at about half the picture's width.
    SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 300);
}
