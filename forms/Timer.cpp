/*
 * Tells the backend when a timer starts, stops or changes its interval while running, and turns
 * the backend's ticks into OnTimer calls.
 */
#include "forms/Timer.h"

#include "forms/Application.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
    // The backend was handed this object by reference, so a running timer reports its stop before
    // it is gone.
    if (enabled_) TApplication::Current().Backend().TimerChanged(*this, false);
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds < 1) milliseconds = 1;
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    if (enabled_) TApplication::Current().Backend().TimerChanged(*this, true);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    TApplication::Current().Backend().TimerChanged(*this, enabled);
}

void TTimer::Tick() {
    if (!enabled_) return;
    TApplication::Current().HandleEvent([this] {
        if (OnTimer) OnTimer(this);
    });
}
