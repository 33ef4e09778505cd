/*
 * Checks the watcher that reads a job handle's fraction about once a second and passes it to a
 * reporter with the elapsed time. It must report before a job is attached, follow the attached
 * fraction, and fall silent once stopped.
 */
#include "createml/ProgressWatcher.h"
#include "run/CreateMLJobHandle.h"
#include "support/RecordingRunReporter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace scorvane {
namespace {

TEST(ProgressWatcherTest, ReportsTheAttachedFractionOnceASecondUntilStopped)
{
    auto handle = std::make_shared<CreateMLJobHandle>();
    std::atomic<double> fraction = 0.3;
    testing::RecordingRunReporter reporter;
    // Set 100 seconds back, so the reported time can be checked against 100 without a long wait.
    const auto start = std::chrono::steady_clock::now() - std::chrono::seconds(100);
    {
        ProgressWatcher watcher(handle, reporter, start);
        // Waits (bounded) for the watcher's next report, however late a loaded machine makes it.
        auto waitForReports = [&](std::size_t count) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (reporter.record().progress.size() < count && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        };
        // Before a job is attached the watcher reads 0.
        waitForReports(1);
        handle->attach([&] { return fraction.load(); }, [] {});
        // Asks for one report beyond those already made, as the earlier ones may still hold 0.
        waitForReports(reporter.record().progress.size() + 1);
        watcher.stop();
    }
    const auto reports = reporter.record().progress;
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.front().fraction, 0.0);
    EXPECT_EQ(reports.back().fraction, 0.3);
    EXPECT_EQ(reports.back().base, 0.12);
    EXPECT_GE(reports.back().seconds, 100.0);
    // Nothing is reported after stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    // The pause before this is longer than one report interval, so a watcher still running would
    // have added a report.
    EXPECT_EQ(reporter.record().progress.size(), reports.size());
}

} // namespace
} // namespace scorvane
