// The forms' timers as thread timers (SetTimer with no window): their WM_TIMER is dispatched by
// the message loop to TimerProc.
#include "forms/win32/Win32Controls.h"

#include "forms/Timer.h"

#include <map>

namespace {

std::map<UINT_PTR, TTimer*>& Running() {
    static std::map<UINT_PTR, TTimer*> running;
    return running;
}

void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    const auto found = Running().find(id);
    if (found != Running().end()) found->second->Tick();
}

} // namespace

void SyncTimer(TTimer& timer, bool running) {
    auto& all = Running();
    UINT_PTR id = 0;
    for (const auto& [key, value] : all)
        if (value == &timer) id = key;
    if (!running) {
        if (id) {
            KillTimer(nullptr, id);
            all.erase(id);
        }
        return;
    }
    // With an id already, SetTimer changes that timer's interval.
    const UINT_PTR made = SetTimer(nullptr, id, UINT(timer.Interval()), TimerProc);
    if (made) all[made] = &timer;
}

bool SystemAsksForLessMotion() {
    BOOL animate = TRUE;
    return SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animate, 0) && !animate;
}
