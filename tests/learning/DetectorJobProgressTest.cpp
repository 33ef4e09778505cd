#include "learning/DetectorJobProgress.h"
#include "support/SyntheticDetectorJob.h"

#include <gtest/gtest.h>

#include <cmath>

namespace scorvane::learning {
namespace {

// The fraction has to follow the clock, whatever the steps cost: a bar that jumps through
// decoding and then crawls, or stands still through a measurement, misleads.
TEST(DetectorJobProgressTest, FractionTracksTimeForJobsOfEveryShape)
{
    for (const testing::SyntheticDetectorJob& job : testing::typicalDetectorJobs()) {
        SCOPED_TRACE(job.name);
        const testing::SyntheticDetectorJob::Run run = job.run();
        double previous = 0;
        double worst = 0;
        for (std::size_t second = 0; second < run.fractionAt.size(); ++second) {
            const double fraction = run.fractionAt[second];
            ASSERT_GE(fraction, previous) << "at " << second << " s";
            ASSERT_LT(fraction, 1.0) << "at " << second << " s";
            previous = fraction;
            worst = std::max(worst, std::abs(fraction - static_cast<double>(second) / run.seconds));
        }
        EXPECT_LE(worst, 0.05) << "of a job of " << run.seconds << " s";
        EXPECT_DOUBLE_EQ(run.finalFraction, 1.0);
    }
}

TEST(DetectorJobProgressTest, StepsTimedSoFarSetTheTimeLeft)
{
    DetectorJobProgress progress({/*trainingMegapixels=*/10, /*iterations=*/100, /*batchSize=*/16,
                                  /*validationPasses=*/1, /*passMegapixels=*/5, /*measuringMegapixels=*/20});
    progress.decoded(0.5, 2);
    progress.decoded(1.0, 4);
    progress.iterated(10, 14); // 1 s an iteration
    EXPECT_DOUBLE_EQ(progress.remainingSeconds(), 90 + (5 + 20) * 0.6) << "reading from the iteration time";
    progress.validated(0, 14);
    progress.validated(5, 24); // 2 s a megapixel
    progress.iterated(10, 24);
    EXPECT_DOUBLE_EQ(progress.remainingSeconds(), 90 + 20 * 2.0) << "the pass is done";
    progress.measured(20, 200);
    EXPECT_DOUBLE_EQ(progress.fraction(), 1.0);
    EXPECT_DOUBLE_EQ(progress.remainingSeconds(), 0.0);
}

} // namespace
} // namespace scorvane::learning
