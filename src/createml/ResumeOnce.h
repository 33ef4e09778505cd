#pragma once

#include <mutex>

namespace scorvane {

// Lets exactly one of two racing result handlers go on: the first claim succeeds, every later
// one fails. Thread-safe.
class ResumeOnce {
public:
    [[nodiscard]] bool claim()
    {
        std::lock_guard guard(lock_);
        if (used_)
            return false;
        used_ = true;
        return true;
    }

private:
    std::mutex lock_;
    bool used_ = false;
};

} // namespace scorvane
