#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace scorvane {

// Carries work from a run's worker thread to the main thread and waits until it is done. When
// the controller shuts down it closes the hop: work not yet started is dropped and waiting
// workers return at once, so a worker never blocks a main thread that is waiting for it.
class MainThreadHop : public std::enable_shared_from_this<MainThreadHop> {
public:
    // context lives on the main thread and must outlive every call made before close().
    explicit MainThreadHop(QObject* context);

    // Runs work on the main thread and returns true when it ran; false once the hop is closed.
    // Called on the main thread, runs the work directly.
    bool run(std::function<void()> work);
    [[nodiscard]] bool isOpen() const;
    // Main thread only.
    void close();

private:
    QObject* context_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    bool closed_ = false;
};

} // namespace scorvane
