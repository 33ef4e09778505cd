#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace scorvane::cli {

// While it lives, Ctrl+C (SIGINT) does not end the process but calls onInterrupt on the main
// thread, within a tenth of a second, once per press. Only one may exist at a time.
class InterruptWatch : public QObject {
    Q_OBJECT

public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch() override;
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // Whether Ctrl+C was pressed since the watch began.
    [[nodiscard]] bool wasInterrupted() const { return interrupted_; }

private:
    void poll();

    std::function<void()> onInterrupt_;
    QTimer timer_;
    bool interrupted_ = false;
};

} // namespace scorvane::cli
