/*
 * Checks how a job that runs its body on a worker thread reports to its subscribers. Each test
 * starts a Job<int>, attaches one or two Recorders, lets the body finish, throw or be cancelled,
 * and then compares the counted values and completions. Where order matters, an atomic flag or a
 * cancel holds the body back until the test lets it end. The counters are read without the mutex
 * once the completion is in, so a job must deliver its value before its completion.
 */
#include "learning/Job.h"
#include "learning/TrainingError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace scorvane::learning;
using namespace std::chrono_literals;

namespace {

// Records what a subscription receives and lets the test wait for the completion.
struct Recorder {
    std::mutex mutex;
    std::condition_variable changed;
    int values = 0;
    int completions = 0;
    int lastValue = 0;
    std::exception_ptr error;

    // The callbacks capture this, so a Recorder has to outlive the Subscription it hands out; the
    // tests declare it first, which destroys it last.
    Subscription subscribe(Job<int>& job)
    {
        return job.subscribe(
            [this](std::shared_ptr<const int> value) {
                std::lock_guard lock(mutex);
                ++values;
                lastValue = *value;
            },
            [this](std::exception_ptr failure) {
                std::lock_guard lock(mutex);
                ++completions;
                error = failure;
                changed.notify_all();
            });
    }

    // Bounded wait for the completion; generous so that slow machines do not fail it.
    bool waitForCompletion()
    {
        std::unique_lock lock(mutex);
        // The predicate is checked before sleeping, so a completion that arrived before this call,
        // as a late subscriber may see, returns true at once.
        return changed.wait_for(lock, 10s, [this] { return completions > 0; });
    }
};

// Rethrows to get at the exception's type, so the pointer must not be null. Other exception types
// become internal, which matches neither invalidData nor cancelled, the kinds expected below.
TrainingError::Kind errorKind(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TrainingError& trainingError) {
        return trainingError.kind();
    } catch (...) {
        return TrainingError::Kind::internal;
    }
}

// A body that runs until cancelled (bounded so that a broken cancel cannot hang the test).
std::shared_ptr<const int> runUntilCancelled(JobContext& context)
{
    // 30000 sleeps of 1 ms take at least 30 s, longer than the Recorder's 10 s wait, so a cancel
    // without effect shows up as a failed wait.
    for (int i = 0; i < 30000 && !context.isCancelled(); ++i)
        std::this_thread::sleep_for(1ms);
    // A value is returned even after a cancel, so the tests that expect zero values also check
    // that the job drops it.
    return std::make_shared<const int>(7);
}

} // namespace

TEST(JobTest, DeliversTheValueExactlyOnceAlsoToLateSubscribers)
{
    std::atomic<bool> reported{false};
    std::atomic<bool> release{false};
    auto job = Job<int>::start([&](JobContext& context) {
        context.setFractionCompleted(0.6);
        context.setFractionCompleted(0.3); // never moves backwards
        reported.store(true);
        while (!release.load())
            std::this_thread::sleep_for(1ms);
        return std::make_shared<const int>(42);
    });
    Recorder early;
    auto earlySubscription = early.subscribe(*job);
    // Both fractions are set before the flag, so 0.6 below proves that the later 0.3 was ignored.
    while (!reported.load())
        std::this_thread::sleep_for(1ms);
    EXPECT_DOUBLE_EQ(job->fractionCompleted(), 0.6);
    release.store(true);
    ASSERT_TRUE(early.waitForCompletion());
    EXPECT_EQ(early.values, 1);
    EXPECT_EQ(early.lastValue, 42);
    EXPECT_EQ(early.completions, 1);
    EXPECT_FALSE(early.error);
    // The body never reported more than 0.6; the job itself moves to 1.0 on success.
    EXPECT_DOUBLE_EQ(job->fractionCompleted(), 1.0);

    Recorder late;
    auto lateSubscription = late.subscribe(*job);
    ASSERT_TRUE(late.waitForCompletion());
    EXPECT_EQ(late.values, 1);
    EXPECT_EQ(late.completions, 1);
    EXPECT_EQ(early.values, 1); // nothing is delivered twice to the first subscriber
}

TEST(JobTest, AFailingBodyDeliversOneErrorAndNoValue)
{
    // The return type is spelled out because a lambda that just throws would be deduced to return
    // void.
    auto job = Job<int>::start([](JobContext&) -> std::shared_ptr<const int> {
        throw TrainingError(TrainingError::Kind::invalidData, "broken picture");
    });
    Recorder recorder;
    auto subscription = recorder.subscribe(*job);
    ASSERT_TRUE(recorder.waitForCompletion());
    EXPECT_EQ(recorder.values, 0);
    EXPECT_EQ(recorder.completions, 1);
    ASSERT_TRUE(recorder.error);
    EXPECT_EQ(errorKind(recorder.error), TrainingError::Kind::invalidData);
    EXPECT_LT(job->fractionCompleted(), 1.0);
}

TEST(JobTest, CancelEndsTheJobWithACancellationAndASecondCancelIsHarmless)
{
    auto job = Job<int>::start(runUntilCancelled);
    Recorder recorder;
    auto subscription = recorder.subscribe(*job);
    job->cancel();
    ASSERT_TRUE(recorder.waitForCompletion());
    job->cancel();
    EXPECT_TRUE(job->isCancelled());
    EXPECT_EQ(recorder.values, 0);
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(errorKind(recorder.error), TrainingError::Kind::cancelled);
}

TEST(JobTest, AReleasedSubscriptionReceivesNothing)
{
    std::atomic<bool> release{false};
    auto job = Job<int>::start([&release](JobContext&) {
        while (!release.load())
            std::this_thread::sleep_for(1ms);
        return std::make_shared<const int>(1);
    });
    Recorder dropped;
    Recorder kept;
    auto droppedSubscription = dropped.subscribe(*job);
    auto keptSubscription = kept.subscribe(*job);
    // The body is still held by release, so nothing can have reached either recorder before this
    // cancel.
    droppedSubscription.cancel();
    release.store(true);
    ASSERT_TRUE(kept.waitForCompletion());
    EXPECT_EQ(kept.values, 1);
    EXPECT_EQ(dropped.values, 0);
    EXPECT_EQ(dropped.completions, 0);
}

TEST(JobTest, ReleasingARunningJobStopsIt)
{
    Recorder recorder;
    // Declared outside the block so that it is still active while the job is destroyed.
    Subscription subscription;
    {
        auto job = Job<int>::start(runUntilCancelled);
        subscription = recorder.subscribe(*job);
    }
    // The destructor cancelled and joined the worker, so the outcome is already known.
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.values, 0);
}
