#pragma once
// Ends the process once the given number of top-level windows have been painted, so that the
// whole run of a Windows program measures the time from its start to its windows on screen.
// Watches the thread's messages (a WH_GETMESSAGE hook): painting is a message it retrieves.
#include <windows.h>

#include <set>

namespace painted_probe {

inline int wanted = 0;
inline std::set<HWND> painted;
inline bool done = false;

inline LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        // The paint that completed the set has been dispatched by the time the next message
        // is retrieved.
        if (done) ExitProcess(0);
        const MSG* message = reinterpret_cast<const MSG*>(lParam);
        if (message->message == WM_PAINT && message->hwnd) {
            painted.insert(GetAncestor(message->hwnd, GA_ROOT));
            if (int(painted.size()) >= wanted) {
                done = true;
                PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace painted_probe

inline void QuitOnceWindowsPainted(int windows) {
    painted_probe::wanted = windows;
    SetWindowsHookExW(WH_GETMESSAGE, painted_probe::Watch, nullptr, GetCurrentThreadId());
}
