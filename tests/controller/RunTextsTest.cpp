/*
 * Pins the texts for durations, percentages and remaining time at the values where rounding,
 * clamping or the run state changes the result.
 */
#include "controller/RunTexts.h"

#include <gtest/gtest.h>

namespace scorvane {
namespace {

// Rounding comes before the split into units, so 3599.6 becomes 3600 seconds and reads "1:00:00",
// not "59:60". Negative durations read as zero.
TEST(RunTextsTest, DurationsRoundToWholeSeconds)
{
    const std::pair<double, const char*> cases[] = {
        {59.4, "0:59"},    {59.5, "1:00"},      {61, "1:01"},      {0, "0:00"},         {-5, "0:00"},
        {3599.4, "59:59"}, {3599.6, "1:00:00"}, {3725, "1:02:05"}, {36000, "10:00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(formatDuration(seconds), QString::fromUtf8(text)) << seconds;
}

TEST(RunTextsTest, PercentIsClampedAndWhole)
{
    const std::pair<double, const char*> cases[] = {{0.46, "46%"}, {1.3, "100%"}, {-0.2, "0%"}, {0.004, "0%"}};
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(progressPercentText(progress), QString::fromUtf8(text)) << progress;
}

TEST(RunTextsTest, RemainingTimeFollowsTheRunState)
{
    EXPECT_EQ(remainingTimeText(false, 40.0), QStringLiteral("—"));
    EXPECT_EQ(remainingTimeText(true, std::nullopt), QStringLiteral("Estimating…"));
    EXPECT_EQ(remainingTimeText(true, 0.8), QStringLiteral("Finishing…"));
    // One second still counts as finishing, so the limit is inclusive.
    EXPECT_EQ(remainingTimeText(true, 1.0), QStringLiteral("Finishing…"));
    EXPECT_EQ(remainingTimeText(true, 3599.6), QStringLiteral("1:00:00"));
}

} // namespace
} // namespace scorvane
