/*
 * Collects training figures as they are reported and writes them out as JSON. Points are appended
 * in call order and never sorted or merged, so the caller must add steps in order.
 */
#include "results/TrainingCurves.h"

#include <QJsonArray>

namespace scorvane::results {

bool TrainingCurves::isEmpty() const
{
    return loss.empty() && validationAP50.empty() && recall.empty() && falseAcceptRate.empty();
}

void TrainingCurves::add(const learning::TrainingProgressEntry& entry)
{
    // One axis serves all the curves and the latest call decides it, even a call that carries no
    // value, so iterations and passes should not be mixed.
    axis = Axis::iteration;
    if (entry.loss)
        loss.push_back({entry.iteration, *entry.loss});
    if (entry.validationAP50)
        validationAP50.push_back({entry.iteration, *entry.validationAP50});
}

void TrainingCurves::addPass(std::int64_t pass, std::optional<double> passRecall,
                             std::optional<double> passFalseAcceptRate)
{
    axis = Axis::pass;
    if (passRecall)
        recall.push_back({pass, *passRecall});
    if (passFalseAcceptRate)
        falseAcceptRate.push_back({pass, *passFalseAcceptRate});
}

QJsonObject TrainingCurves::toJson() const
{
    QJsonObject object{
        {QStringLiteral("axis"), axis == Axis::pass ? QStringLiteral("pass") : QStringLiteral("iteration")}};
    // An empty curve leaves its key out. Others become pairs of step and value, such as [200,
    // 1.5].
    const auto put = [&](const char* name, const std::vector<CurvePoint>& points) {
        if (points.empty())
            return;
        QJsonArray array;
        for (const CurvePoint& point : points)
            array.append(QJsonArray{static_cast<qint64>(point.step), point.value});
        object.insert(QString::fromLatin1(name), array);
    };
    put("loss", loss);
    put("validationAP50", validationAP50);
    put("recall", recall);
    put("falseAcceptRate", falseAcceptRate);
    return object;
}

} // namespace scorvane::results
