// A control's hint as a tooltip: one tooltip window per control that has one, shown while the
// pointer rests on it. comctl32 is loaded when the first hint needs it; under Wine that takes tens
// of milliseconds, so hints given before any has been added wait for a timer, whose message comes
// only once every window has painted: the windows show first.
#include "forms/win32/SystemLibrary.h"
#include "forms/win32/Win32Controls.h"

#include <commctrl.h>

#include <utility>
#include <vector>

namespace {

struct PendingHint {
    HWND control;
    std::string hint;
};
std::vector<PendingHint> pending;
bool commonControlsReady = false;

void AddNow(HWND control, const std::string& hint) {
    static const bool ready = [] {
        const auto init = LT_SYSTEM_FUNCTION(L"comctl32.dll", InitCommonControlsEx);
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
        return init && init(&classes);
    }();
    commonControlsReady = true;
    if (!ready) return;
    HWND tip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        GetAncestor(control, GA_ROOT), nullptr, GetModuleHandleW(nullptr), nullptr);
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

void CALLBACK AddPending(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    std::vector<PendingHint> waiting = std::exchange(pending, {});
    for (const PendingHint& p : waiting)
        if (IsWindow(p.control)) AddNow(p.control, p.hint);
}

} // namespace

void AddToolTip(HWND control, const std::string& hint) {
    if (commonControlsReady) return AddNow(control, hint);
    if (pending.empty() && !SetTimer(nullptr, 0, 0, AddPending)) return AddNow(control, hint);
    pending.push_back({control, hint});
}
