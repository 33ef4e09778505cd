/*
 * Runs tiny training jobs that yield an int and checks how firstResult waits for them. A finished
 * job gives its model, a failed one passes its TrainingError on, and a cancelled one ends the wait
 * with an error. The handle joins the two sides: the job's progress can be read from it, and a
 * cancel on it reaches the job whether it comes before the job exists or during training.
 */
#include "createml/FirstResult.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace scorvane {
namespace {

using IntJob = createml::TrainingJob<int>;

TEST(FirstResultTest, ReturnsTheModelOfAFinishedJob)
{
    CreateMLJobHandle handle;
    auto job = IntJob::start([](learning::JobContext& context) {
        context.setFractionCompleted(1.0);
        return std::make_shared<const int>(42);
    });
    const auto model = firstResult(job, handle);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(*model, 42);
    EXPECT_EQ(handle.fractionCompleted(), 1.0);
}

TEST(FirstResultTest, PassesTheJobsErrorOn)
{
    CreateMLJobHandle handle;
    auto job = IntJob::start([](learning::JobContext&) -> std::shared_ptr<const int> {
        throw createml::TrainingError(createml::TrainingError::Kind::invalidData, "no pictures");
    });
    try {
        (void)firstResult(job, handle);
        FAIL() << "expected an error";
    } catch (const createml::TrainingError& error) {
        EXPECT_EQ(error.kind(), createml::TrainingError::Kind::invalidData);
        EXPECT_FALSE(handle.isCancelled());
    }
}

TEST(FirstResultTest, CancelPressedBeforeTheJobExistedStopsIt)
{
    CreateMLJobHandle handle;
    handle.cancel();
    // The loop has no end of its own. Only throwIfCancelled leaves it, so the test would hang if
    // the earlier cancel did not reach the job.
    auto job = IntJob::start([](learning::JobContext& context) -> std::shared_ptr<const int> {
        for (;;) {
            context.throwIfCancelled();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    EXPECT_THROW((void)firstResult(job, handle), createml::TrainingError);
    EXPECT_TRUE(handle.isCancelled());
    EXPECT_TRUE(job->isCancelled());
}

TEST(FirstResultTest, CancelDuringTrainingEndsTheWait)
{
    CreateMLJobHandle handle;
    std::atomic<bool> running = false;
    auto job = IntJob::start([&running](learning::JobContext& context) -> std::shared_ptr<const int> {
        running = true;
        for (;;) {
            context.throwIfCancelled();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // Waiting for the running flag makes the cancel land after the job's body has begun, which is
    // what sets this case apart from the one above.
    std::thread canceller([&] {
        while (!running)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        handle.cancel();
    });
    EXPECT_THROW((void)firstResult(job, handle), createml::TrainingError);
    canceller.join();
}

} // namespace
} // namespace scorvane
