/*
 * Watches the whole application's paint events and leaves the event loop with code 0 once enough
 * distinct top-level windows have had one.
 */
#include "bench/startup/PaintedProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <set>

namespace {

class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(int windows) : windows_(windows) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            // A child's paint counts for its top-level window, once however often it repaints.
            painted_.insert(static_cast<QWidget*>(object)->window());
            if (int(painted_.size()) >= windows_ && !quitting_) {
                quitting_ = true;
                // Deferred to the event loop, because the filter runs before the widget paints.
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    int windows_;
    bool quitting_ = false;
    std::set<QWidget*> painted_;
};

} // namespace

void QuitOnceWindowsPainted(int windows) {
    qApp->installEventFilter(new PaintWatcher(windows));
}
