#pragma once

#include <optional>
#include <vector>

namespace scorvane {

// The remaining time of a training from its measured fraction, one measurement at a time
// (about once a second). The first estimate, once more than 2 % is done, extrapolates the time
// since the training began: (1 - f) x (t / f). From then on the rate is the least-squares slope
// of the fraction over the recent changes of the fraction (the last 30 seconds, or the last
// eighth of the time so far when that is longer), and the remaining time is what is left at that rate,
// less the time since the fraction last changed. A rate
// fitted over a window ignores the time before the fraction began to move and the steps of a
// fraction that is updated less often than it is read, and it follows a change of pace within
// the window; so the estimate settles after a few measurements instead of creeping towards the
// truth for the whole run. Main thread only.
class RemainingTimeEstimate {
public:
    // Takes the fraction done (0 to 1) after seconds; returns the seconds left, tailSeconds
    // included, or the previous estimate while no more than 2 % is done.
    std::optional<double> update(double fraction, double seconds, double tailSeconds);
    void reset();

private:
    struct Measurement {
        double seconds;
        double fraction;
    };
    [[nodiscard]] std::optional<double> fittedRate() const;

    std::vector<Measurement> recent_;
    std::optional<double> estimate_;
};

} // namespace scorvane
