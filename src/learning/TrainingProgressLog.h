#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace scorvane::learning {

// One line of a session's progress log: the loss report of an iteration, or the validation
// average precision measured after it.
struct TrainingProgressEntry {
    std::int64_t iteration = 0;
    std::optional<double> loss;
    std::optional<double> validationAP50;

    friend bool operator==(const TrainingProgressEntry&, const TrainingProgressEntry&) = default;
};

// Follows the progress log ("progress.jsonl") of a running session from another thread: each
// call of readNew returns the complete lines written since the last call. A line still being
// written is left for the next call; lines that are not entries are skipped.
class TrainingProgressLog {
public:
    explicit TrainingProgressLog(QString sessionDirectory);

    [[nodiscard]] std::vector<TrainingProgressEntry> readNew();

    // Every entry of a finished session's log.
    [[nodiscard]] static std::vector<TrainingProgressEntry> readAll(const QString& sessionDirectory);

private:
    QString path_;
    qint64 offset_ = 0;
    QByteArray partialLine_;
};

} // namespace scorvane::learning
