#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>

namespace scorvane::learning {

// Where and how often a training job records itself. The session folder starts fresh for
// every job: a folder this framework wrote before is emptied, any other non-empty folder
// is refused rather than cleared.
struct TrainingSessionParameters {
    QString sessionDirectory;
    std::int64_t reportInterval = 5;      // iterations between two progress reports
    std::int64_t checkpointInterval = 10; // iterations between two checkpoints
    std::int64_t iterations = 1000;       // upper bound on the iterations of the session
};

// The session folder of one running job, used on the job's worker thread only.
class TrainingSession {
public:
    // Checks the parameters (and that the folder is free for a session); throws
    // TrainingError(invalidParameters) for unusable ones.
    static void validate(const TrainingSessionParameters& parameters);

    // Empties (or creates) the folder and writes its marker; throws TrainingError.
    explicit TrainingSession(const TrainingSessionParameters& parameters);

    [[nodiscard]] const TrainingSessionParameters& parameters() const { return parameters_; }
    [[nodiscard]] bool isReportDue(std::int64_t iteration) const;
    [[nodiscard]] bool isCheckpointDue(std::int64_t iteration) const;
    // The file a checkpoint after the given iteration is written to.
    [[nodiscard]] QString checkpointPath(std::int64_t iteration) const;
    // Appends one line to the session's progress log ("progress.jsonl").
    void report(std::int64_t iteration, double loss, double trainingError) const;
    // Appends the detector's average precision at IoU 0.5 on the validation set, measured after
    // the given iteration, to the same log.
    void reportValidation(std::int64_t iteration, double averagePrecision50) const;

    static constexpr const char* markerFileName = "session.json";
    static constexpr const char* progressFileName = "progress.jsonl";

private:
    void appendProgress(const QJsonObject& entry) const;

    TrainingSessionParameters parameters_;
};

} // namespace scorvane::learning
