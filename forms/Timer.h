#pragma once
// A timer: while enabled, the backend raises OnTimer about every Interval milliseconds (on the
// page at each of the display's frames), one tick at a time, under the application's guard.
#include "forms/Controls.h"

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    TNotifyEvent OnTimer;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // One tick from the backend: OnTimer runs under the guard, unless the timer was stopped.
    void Tick();

private:
    int interval_ = 1000;
    bool enabled_ = false;
};
