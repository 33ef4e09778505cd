#include "controller/RemainingTimeEstimate.h"
#include "support/SyntheticDetectorJob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace scorvane {
namespace {

constexpr double tail = 10;

TEST(RemainingTimeEstimateTest, FirstEstimateExtrapolatesTheTimeSoFar)
{
    RemainingTimeEstimate estimate;
    EXPECT_FALSE(estimate.update(0.0, 5, tail));
    EXPECT_FALSE(estimate.update(0.02, 6, tail)) << "no estimate up to 2 %";
    EXPECT_DOUBLE_EQ(*estimate.update(0.5, 100, tail), 110.0);
    // A fraction that falls back gives no rate; the time so far is extrapolated again.
    EXPECT_DOUBLE_EQ(*estimate.update(0.1, 120, tail), 0.9 * 1200 + tail);
    estimate.reset();
    EXPECT_FALSE(estimate.update(0.02, 1, tail));
}

// A run of a known length polled once a second, as the progress watcher does: the estimate has
// to be close to the real time left soon after it first appears, and stay close.
TEST(RemainingTimeEstimateTest, SettlesEarlyOnRealisticProgressCurves)
{
    struct Curve {
        std::string name;
        double length; // seconds until the fraction reaches 1
        std::function<double(double)> fraction;
        double settledBy; // seconds after which every estimate must be within 10 % (and 3 s)
    };
    const Curve curves[] = {
        {"steady", 200, [](double t) { return t / 200; }, 8},
        // Set-up before the fraction moves: extrapolating from the start overestimates for long.
        {"late start", 220, [](double t) { return std::max(0.0, (t - 20) / 200); }, 30},
        // The fraction moves in steps every 4 seconds (a costly iteration), read every second.
        {"steps", 240, [](double t) { return std::floor(t / 4) * 4 / 240; }, 15},
        // Quick decoding then slower training: the pace halves a tenth of the way in.
        {"change of pace", 190, [](double t) { return t < 10 ? t / 100 : 0.1 + (t - 10) * 0.9 / 180; }, 40},
    };
    for (const Curve& curve : curves) {
        RemainingTimeEstimate estimate;
        for (double t = 1; t < curve.length; t += 1) {
            const double f = std::min(1.0, curve.fraction(t));
            const std::optional<double> seconds = estimate.update(f, t, tail);
            if (t < curve.settledBy || !seconds)
                continue;
            const double actual = curve.length - t + tail;
            const double error = std::abs(*seconds - actual);
            EXPECT_LE(error, std::max(3.0, 0.1 * actual)) << curve.name << " at " << t << " s";
        }
        EXPECT_TRUE(estimate.update(curve.fraction(curve.length - 1), curve.length - 1, tail)) << curve.name;
    }
}

// The hole detector's fraction read once a second, as the progress watcher reads it: the
// estimate must appear early and be within a quarter of the real time left from an eighth of
// the run on, also when the steps cost far from what the job first assumes. After the machine
// slows down it must be that close again within a tenth of the run.
TEST(RemainingTimeEstimateTest, SettlesEarlyOnHoleDetectorJobs)
{
    std::vector<testing::SyntheticDetectorJob> jobs = testing::typicalDetectorJobs();
    testing::SyntheticDetectorJob busy = jobs.front();
    busy.name = "machine twice as busy from the middle on";
    busy.slowdownFrom = 1000;
    busy.slowdown = 2;
    jobs.push_back(busy);
    for (const testing::SyntheticDetectorJob& job : jobs) {
        SCOPED_TRACE(job.name);
        const testing::SyntheticDetectorJob::Run run = job.run();
        // A slowdown nothing could foresee: the estimate is judged once it has had time to see it.
        const double checkedFrom = job.slowdownFrom > 0 ? run.slowdownAt + 0.1 * run.seconds : 0.125 * run.seconds;
        RemainingTimeEstimate estimate;
        std::optional<double> firstEstimateAt;
        double worstError = 0, worstAt = 0;
        for (std::size_t second = 1; second < run.fractionAt.size(); ++second) {
            const auto t = static_cast<double>(second);
            const std::optional<double> seconds = estimate.update(run.fractionAt[second], t, tail);
            if (seconds && !firstEstimateAt)
                firstEstimateAt = t;
            if (t < checkedFrom)
                continue;
            ASSERT_TRUE(seconds) << "at " << t << " s";
            const double actual = run.seconds - t + tail;
            if (const double error = std::abs(*seconds - actual) / actual; error > worstError) {
                worstError = error;
                worstAt = t;
            }
        }
        EXPECT_LE(worstError, 0.25) << "at " << worstAt << " s of " << run.seconds << " s";
        ASSERT_TRUE(firstEstimateAt);
        EXPECT_LE(*firstEstimateAt, 0.05 * run.seconds);
    }
}

} // namespace
} // namespace scorvane
