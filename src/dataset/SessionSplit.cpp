/*
 * Samples are bucketed by model, each bucket is sorted by capture time and divided into sessions,
 * and the sessions compete to become the validation side. When none qualifies, the bucket goes to
 * the fallback, which cuts the newest tail off the examples and off the other samples separately.
 * Both routes append copies to one shared result, while the working groups hold pointers into the
 * input list.
 */
#include "dataset/SessionSplit.h"

#include "platform/Localization.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace scorvane {

namespace {

constexpr double maximumValidationShare = 0.5;
constexpr double preferredValidationShare = 0.2;

// The newest fifth of each class goes to validation, examples first.
void splitFallback(const std::vector<const LabeledImage*>& sorted, const SampleTest& isExample, SessionSplit& split)
{
    std::vector<const LabeledImage*> examples;
    std::vector<const LabeledImage*> others;
    for (const LabeledImage* sample : sorted)
        (isExample(*sample) ? examples : others).push_back(sample);
    for (const auto* group : {&examples, &others}) {
        if (group->empty())
            continue;
        const auto count = static_cast<qint64>(group->size());
        // The cut relies on the caller's ascending time order: with 10 samples the count is 2, so
        // indices 0 to 7 train and 8 and 9 validate.
        const qint64 validation = fallbackValidationCount(count);
        for (qint64 i = 0; i < count; ++i)
            (i < count - validation ? split.train : split.validation).append(*(*group)[static_cast<std::size_t>(i)]);
    }
}

} // namespace

qint64 fallbackValidationCount(qint64 count) noexcept
{
    if (count <= 1)
        return 0;
    if (count <= 4)
        return 1;
    // std::llround rounds halves away from zero.
    return std::max<qint64>(1, std::llround(static_cast<double>(count) * preferredValidationShare));
}

SessionSplit splitBySession(const QList<LabeledImage>& samples, QStringList& report, const SampleTest& isExample)
{
    // Groups by target model, in ascending (plain text) order of the names; a group keeps the
    // input order until it is sorted by time.
    std::map<QString, std::vector<const LabeledImage*>> groups;
    for (const LabeledImage& sample : samples)
        groups[sample.model].push_back(&sample);

    SessionSplit split;
    for (auto& [model, group] : groups) {
        const auto total = static_cast<qint64>(group.size());
        // A stable sort keeps samples with equal times in input order, so the same input gives the
        // same split.
        std::stable_sort(group.begin(), group.end(), [](const LabeledImage* a, const LabeledImage* b) {
            return a->capturedAt.toMSecsSinceEpoch() < b->capturedAt.toMSecsSinceEpoch();
        });

        // Sessions in ascending day order, each keeping the sorted order.
        std::map<QString, std::vector<const LabeledImage*>> sessions;
        qint64 examplesInGroup = 0;
        for (const LabeledImage* sample : group) {
            sessions[sample->session].push_back(sample);
            if (isExample(*sample))
                ++examplesInGroup;
        }

        const QString* chosen = nullptr;
        qint64 chosenSize = 0;
        if (sessions.size() >= 2) {
            double bestDistance = 0.0;
            const double preferred = preferredValidationShare * static_cast<double>(total);
            for (const auto& [day, members] : sessions) {
                const auto size = static_cast<qint64>(members.size());
                const auto examples =
                    std::count_if(members.begin(), members.end(), [&](const LabeledImage* s) { return isExample(*s); });
                // The half is inclusive: of 10 samples a session of 5 may validate, one of 6 may
                // not.
                const bool eligible =
                    examples > 0 && static_cast<double>(size) <= maximumValidationShare * static_cast<double>(total);
                const bool keepsTrainingExample = examplesInGroup - examples > 0;
                if (!eligible || !keepsTrainingExample)
                    continue;
                // With 10 samples the preferred size is 2, so sessions of 1 and 3 are both 1 away;
                // the strict comparison below then keeps the earlier day.
                const double distance = std::fabs(static_cast<double>(size) - preferred);
                if (chosen == nullptr || distance < bestDistance) {
                    // Points at a key of the sessions map, which is not changed again before the
                    // report line reads it.
                    chosen = &day;
                    chosenSize = size;
                    bestDistance = distance;
                }
            }
        }

        if (chosen != nullptr) {
            for (const LabeledImage* sample : group)
                (sample->session == *chosen ? split.validation : split.train).append(*sample);
            report.append(localizedFormat("%@: validation = session %@ (%@ of %@ images, a different shooting day).",
                                          {model, *chosen, QString::number(chosenSize), QString::number(total)}));
        } else {
            splitFallback(group, isExample, split);
            report.append(localizedFormat("%@: only one shooting session, so validation = newest ~20%% of shots "
                                          "(score will be optimistic; collect another day for a real test).",
                                          {model}));
        }
    }

    // Single-sample classes contribute nothing to validation, so it can still be empty here. The
    // last training sample then moves over, provided another one remains to train on.
    if (split.validation.isEmpty() && split.train.size() >= 2)
        split.validation.append(split.train.takeLast());
    return split;
}

} // namespace scorvane
