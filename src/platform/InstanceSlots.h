#pragma once

#include <QString>

#include <utility>

// Instance slots and named cross-process locks. Both rest on flock(2) locks on files in the
// instances folder; the system releases them when the holding process ends, even by a crash.
namespace scorvane {

// Application Support + "Scorvane/AITrainer/Instances", or the same path under the temporary
// folder when Application Support is unavailable. Created (with parents) on each call; a failure
// to create it is ignored.
[[nodiscard]] QString instancesFolder();

// Takes the first free slot of 1 to 64 and keeps its lock file open for the life of the process;
// with none free, returns (pid mod 100000) + 1000. Call once, at launch, before any window.
qint64 claimInstanceSlot();
// The number claimInstanceSlot computed (1 until it has run). Readable from any thread.
[[nodiscard]] qint64 instanceSlot();

// Holds the exclusive lock on "<name>.lock" in the instances folder for its lifetime, waiting
// as long as another process holds it. When the lock file cannot be opened, it holds nothing.
class InstanceLock {
public:
    explicit InstanceLock(const QString& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    [[nodiscard]] bool isHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Runs body while holding the named lock and returns its result. An exception thrown by body
// passes through after the lock is released.
template <typename Body> decltype(auto) withInstanceLock(const QString& name, Body&& body)
{
    InstanceLock lock(name);
    return std::forward<Body>(body)();
}

} // namespace scorvane
