// The forms' timers as QTimers, precise to the millisecond.
#include "forms/qt/QtControls.h"

#include "forms/Timer.h"

#include <QTimer>

#include <map>
#include <memory>

namespace {

std::map<TTimer*, std::unique_ptr<QTimer>>& Running() {
    static std::map<TTimer*, std::unique_ptr<QTimer>> running;
    return running;
}

} // namespace

void SyncTimer(TTimer& timer, bool running) {
    auto& all = Running();
    auto found = all.find(&timer);
    if (!running) {
        // It may be stopping from its own tick: Qt deletes it once that has returned.
        if (found != all.end()) {
            found->second->stop();
            found->second.release()->deleteLater();
            all.erase(found);
        }
        return;
    }
    if (found == all.end()) {
        auto qtimer = std::make_unique<QTimer>();
        qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer.get(), &QTimer::timeout, [&timer] { timer.Tick(); });
        found = all.emplace(&timer, std::move(qtimer)).first;
    }
    found->second->start(timer.Interval());
}
