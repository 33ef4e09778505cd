/*
 * Collects the reports of a run in one Record behind a mutex, so worker threads can report while a
 * test thread looks on. The report methods append to lists or overwrite the latest status, and the
 * three end methods go through end() to store how the run finished. A test reads the outcome
 * through record(), which hands out a copy.
 */
#pragma once

#include "learning/TrainingProgressLog.h"
#include "results/ValidationEvaluation.h"
#include "run/RunReporter.h"

#include <QStringList>

#include <mutex>
#include <optional>
#include <vector>

namespace scorvane::testing {

// Records everything a pipeline reports, from any thread, for a test to inspect afterwards.
class RecordingRunReporter : public RunReporter {
public:
    enum class Ending { none, succeeded, failed, cancelled };
    struct Progress {
        // Taken from the progress band; the band's other contents are not kept.
        double base;
        double fraction;
        double seconds;
    };
    struct Record {
        // Grows in step with stageProgress under one lock, so equal indexes belong to the same
        // report.
        QStringList stages;
        std::vector<double> stageProgress;
        QStringList log;
        QString status;
        QString details;
        std::vector<Progress> progress;
        QStringList exportNames;
        // Stays none until an end method runs, which lets a test tell an unfinished run from a
        // finished one.
        Ending ending = Ending::none;
        std::optional<QString> installedPath;
        std::vector<learning::TrainingProgressEntry> curve;
        std::vector<results::TrainedModel> trainedModels;
    };

    [[nodiscard]] Record record() const
    {
        // The copy is made while the lock is held, so the caller can read its snapshot at leisure
        // while reports keep arriving.
        std::lock_guard guard(mutex_);
        return record_;
    }

    bool isConnected() const override { return true; }
    void reportStage(const QString& stage, double progress, bool) override
    {
        std::lock_guard guard(mutex_);
        record_.stages.append(stage);
        record_.stageProgress.push_back(progress);
    }
    void appendConsole(const QString& text) override
    {
        std::lock_guard guard(mutex_);
        record_.log.append(text);
    }
    void setStatus(const QString& status, const QString& details) override
    {
        std::lock_guard guard(mutex_);
        record_.status = status;
        record_.details = details;
    }
    void reportTrainingProgress(const ProgressBand& band, double fraction, double seconds) override
    {
        std::lock_guard guard(mutex_);
        record_.progress.push_back({band.base, fraction, seconds});
    }
    void reportTrainingCurve(const std::vector<learning::TrainingProgressEntry>& entries) override
    {
        std::lock_guard guard(mutex_);
        // Entries of successive reports are joined in arrival order, so the curve holds the sum of
        // the batches and not just the last one.
        record_.curve.insert(record_.curve.end(), entries.begin(), entries.end());
    }
    void reportTrainedModel(const results::TrainedModel& model) override
    {
        std::lock_guard guard(mutex_);
        record_.trainedModels.push_back(model);
    }
    void rememberExportName(const QString& exportName) override
    {
        std::lock_guard guard(mutex_);
        record_.exportNames.append(exportName);
    }
    void endSucceeded(const std::optional<QString>& installedPath, const QString& status,
                      const QString& details) override
    {
        // end() takes and releases the mutex itself, so it must run before the guard below.
        // Calling it with the guard held would lock a non-recursive mutex twice on one thread.
        end(Ending::succeeded, status, details);
        std::lock_guard guard(mutex_);
        record_.installedPath = installedPath;
    }
    void endFailed(const QString& status, const QString& details) override { end(Ending::failed, status, details); }
    void endCancelled(const QString& status, const QString& details) override
    {
        end(Ending::cancelled, status, details);
    }

private:
    // Must be called without the mutex held. A second ending replaces the first, along with its
    // status and details.
    void end(Ending ending, const QString& status, const QString& details)
    {
        std::lock_guard guard(mutex_);
        record_.ending = ending;
        record_.status = status;
        record_.details = details;
    }

    // Mutable because record() is const and still has to lock.
    mutable std::mutex mutex_;
    Record record_;
};

} // namespace scorvane::testing
