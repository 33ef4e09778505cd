#include "createml/CreateMLJobHandle.h"
#include "createml/ProgressWatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace scorvane {
namespace {

// Records the progress reports a watcher makes.
class RecordingReporter : public RunReporter {
public:
    struct Report {
        double base;
        double fraction;
        double seconds;
    };
    std::vector<Report> reports()
    {
        std::lock_guard guard(mutex_);
        return reports_;
    }

    bool isConnected() const override { return true; }
    void reportStage(const QString&, double, bool) override {}
    void appendConsole(const QString&) override {}
    void setStatus(const QString&, const QString&) override {}
    void rememberExportName(const QString&) override {}
    void reportTrainingProgress(const ProgressBand& band, double fraction, double seconds) override
    {
        std::lock_guard guard(mutex_);
        reports_.push_back({band.base, fraction, seconds});
    }
    void endSucceeded(const std::optional<QString>&, const QString&, const QString&) override {}
    void endFailed(const QString&, const QString&) override {}
    void endCancelled(const QString&, const QString&) override {}

private:
    std::mutex mutex_;
    std::vector<Report> reports_;
};

TEST(ProgressWatcherTest, ReportsTheAttachedFractionOnceASecondUntilStopped)
{
    auto handle = std::make_shared<CreateMLJobHandle>();
    std::atomic<double> fraction = 0.3;
    RecordingReporter reporter;
    const auto start = std::chrono::steady_clock::now() - std::chrono::seconds(100);
    {
        ProgressWatcher watcher(handle, reporter, start);
        // Before a job is attached the watcher reads 0.
        std::this_thread::sleep_for(std::chrono::milliseconds(1300));
        handle->attach([&] { return fraction.load(); }, [] {});
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        watcher.stop();
    }
    const auto reports = reporter.reports();
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.front().fraction, 0.0);
    EXPECT_EQ(reports.back().fraction, 0.3);
    EXPECT_EQ(reports.back().base, 0.12);
    EXPECT_GE(reports.back().seconds, 100.0);
    // Nothing is reported after stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(reporter.reports().size(), reports.size());
}

} // namespace
} // namespace scorvane
