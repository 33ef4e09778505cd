#pragma once

#include "learning/TrainingProgressLog.h"

#include <QJsonObject>

#include <cstdint>
#include <optional>
#include <vector>

namespace scorvane::results {

// One point of a curve: the iteration (or kit pass) and the value reported there.
struct CurvePoint {
    std::int64_t step = 0;
    double value = 0.0;

    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// What a run reported while it trained, in the order it was reported: the loss at every report
// interval and the detector's validation AP at a few points (Create ML runs), or the recall and
// false-accept rate of every validation pass (kit runs).
struct TrainingCurves {
    enum class Axis { iteration, pass };

    Axis axis = Axis::iteration;
    std::vector<CurvePoint> loss;
    std::vector<CurvePoint> validationAP50;
    std::vector<CurvePoint> recall;
    std::vector<CurvePoint> falseAcceptRate;

    [[nodiscard]] bool isEmpty() const;
    void add(const learning::TrainingProgressEntry& entry);
    void addPass(std::int64_t pass, std::optional<double> passRecall, std::optional<double> passFalseAcceptRate);
    // {"axis": "iteration" or "pass", and one [[step, value], ...] array per non-empty curve}.
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace scorvane::results
