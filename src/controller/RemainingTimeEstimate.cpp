#include "controller/RemainingTimeEstimate.h"

#include <algorithm>

namespace scorvane {
namespace {

constexpr double estimateThreshold = 0.02;
constexpr double shortestWindowSeconds = 30;
// A longer run fits over a longer window, but still a short one: a fraction that changes its
// pace (another program takes the processor) must be followed within a tenth of the run.
constexpr double windowShareOfTime = 0.125;
// A fitted rate needs measurements this far apart in time and in progress.
constexpr double shortestFitSeconds = 3;
constexpr double smallestFitFraction = 0.005;

} // namespace

std::optional<double> RemainingTimeEstimate::update(double fraction, double seconds, double tailSeconds)
{
    const double f = std::clamp(fraction, 0.0, 1.0);
    if (f <= estimateThreshold)
        return estimate_;
    // Only the moment a new fraction is first read is kept: a fraction that is updated less often
    // than it is read would otherwise look as if it had stood still.
    if (recent_.empty() || (f > recent_.back().fraction && seconds > recent_.back().seconds))
        recent_.push_back({seconds, f});
    const double windowStart = seconds - std::max(shortestWindowSeconds, seconds * windowShareOfTime);
    while (recent_.size() > 2 && recent_.front().seconds < windowStart)
        recent_.erase(recent_.begin());

    if (const std::optional<double> rate = fittedRate()) {
        // The work done since the newest fraction was first read counts as done.
        const double sinceChange = seconds - recent_.back().seconds;
        estimate_ = std::max(0.0, (1.0 - recent_.back().fraction) / *rate - sinceChange) + tailSeconds;
    } else
        estimate_ = (1.0 - f) * (seconds / f) + tailSeconds;
    return estimate_;
}

void RemainingTimeEstimate::reset()
{
    recent_.clear();
    estimate_.reset();
}

std::optional<double> RemainingTimeEstimate::fittedRate() const
{
    if (recent_.size() < 2 || recent_.back().seconds - recent_.front().seconds < shortestFitSeconds ||
        recent_.back().fraction - recent_.front().fraction < smallestFitFraction)
        return std::nullopt;
    double meanSeconds = 0, meanFraction = 0;
    for (const Measurement& m : recent_) {
        meanSeconds += m.seconds;
        meanFraction += m.fraction;
    }
    const auto n = static_cast<double>(recent_.size());
    meanSeconds /= n;
    meanFraction /= n;
    double covariance = 0, variance = 0;
    for (const Measurement& m : recent_) {
        covariance += (m.seconds - meanSeconds) * (m.fraction - meanFraction);
        variance += (m.seconds - meanSeconds) * (m.seconds - meanSeconds);
    }
    if (variance <= 0 || covariance <= 0)
        return std::nullopt;
    return covariance / variance;
}

} // namespace scorvane
