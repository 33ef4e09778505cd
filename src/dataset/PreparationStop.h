#pragma once

#include <functional>
#include <stdexcept>

namespace scorvane {

// Asked by a dataset preparation before each sample, from any of its threads: true once the
// process is shutting down, and the preparation then stops. Empty: never.
using PreparationStopRequest = std::function<bool()>;

// Thrown by a preparation that stopped on request; what it wrote is no finished dataset.
class PreparationStopped : public std::runtime_error {
public:
    PreparationStopped()
        : std::runtime_error("The dataset preparation was stopped.")
    {}
};

[[nodiscard]] inline bool isStopRequested(const PreparationStopRequest& stop)
{
    return stop && stop();
}

inline void throwIfStopRequested(const PreparationStopRequest& stop)
{
    if (isStopRequested(stop))
        throw PreparationStopped();
}

} // namespace scorvane
