/*
 * Turns the samples behind a trained model into one summary record, and hashes that record and its
 * parts. The caller reduces each LabeledImage to a SampleSummary with its own positive flag;
 * makeModelTrainingInfo passes the summaries to makeTargetCounts and the samples to
 * makeDataChoice, then joins both results with the plain counts. Lists of texts leave here
 * distinct and sorted, so the order of the input does not show in them.
 */
#include "dataset/ModelTrainingInfo.h"

#include <QHashFunctions>

#include <algorithm>
#include <map>
#include <set>

namespace scorvane {

namespace {

using TargetCount = ModelTrainingInfo::TargetCount;
using DataChoice = ModelTrainingInfo::DataChoice;
using SampleSummary = ModelTrainingInfo::SampleSummary;

// std::unique drops only equal neighbours, so the sort has to come first: "b", "a", "b" becomes
// "a", "b", "b" and then "a", "b".
QStringList distinctSorted(QStringList texts)
{
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

} // namespace

size_t qHash(const TargetCount& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.type, value.model, value.images, value.positives, value.holes, value.days);
}

size_t qHash(const DataChoice& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.allData, value.startedEmpty, value.chosen);
}

size_t qHash(const SampleSummary& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.type, value.model, value.day, value.positive, value.holes);
}

size_t qHash(const ModelTrainingInfo& value, size_t seed) noexcept
{
    seed = qHashMulti(seed, value.images, value.positives, value.negatives, value.malformed, value.datasets);
    // Presence is hashed apart from the contents, so an absent list and an empty one feed the hash
    // differently.
    seed = qHashMulti(seed, value.targets.has_value(), value.choice.has_value());
    if (value.targets)
        seed = qHashRange(value.targets->begin(), value.targets->end(), seed);
    if (value.choice)
        seed = qHash(*value.choice, seed);
    return seed;
}

SampleSummary sampleSummary(const LabeledImage& sample, bool positive)
{
    return SampleSummary{sample.targetType.value_or(QString()), sample.model, sample.session, positive, sample.holes};
}

QList<TargetCount> makeTargetCounts(const QList<SampleSummary>& summaries)
{
    // Grouped by the one text type + "/" + model, on purpose: a type "a/b" with model "c" shares
    // the group of type "a" with model "b/c". A group takes its names from its first summary.
    std::map<QString, qsizetype> indexByKey;
    QList<TargetCount> targets;
    QList<std::set<QString>> days;
    for (const SampleSummary& summary : summaries) {
        const QString key = summary.type + u'/' + summary.model;
        // The size is read before the append below, so a new key maps to the position its record
        // is about to get; targets and days grow together and share that index.
        auto [found, inserted] = indexByKey.try_emplace(key, targets.size());
        if (inserted) {
            targets.append(TargetCount{summary.type, summary.model, 0, 0, 0, {}});
            days.append(std::set<QString>());
        }
        // Bound only after the append, which may move the list's elements.
        TargetCount& target = targets[found->second];
        ++target.images;
        if (summary.positive)
            ++target.positives;
        target.holes += summary.holes;
        days[found->second].insert(summary.day);
    }
    // Must run before the sort below, which reorders targets but not days. The sets already
    // iterate in ascending order without duplicates.
    for (qsizetype i = 0; i < targets.size(); ++i)
        targets[i].days = QStringList(days[i].begin(), days[i].end());
    std::stable_sort(targets.begin(), targets.end(), [](const TargetCount& a, const TargetCount& b) {
        if (a.type != b.type)
            return a.type < b.type;
        return a.model < b.model;
    });
    return targets;
}

DataChoice makeDataChoice(const std::optional<QString>& modelFilter, const QList<LabeledImage>& samples)
{
    DataChoice choice;
    choice.startedEmpty = false;
    if (!modelFilter) {
        choice.allData = true;
        return choice;
    }
    choice.allData = false;
    QStringList chosen;
    chosen.reserve(samples.size());
    // No target type, model "Deer" and session "2024-05-01" give "/Deer/2024-05-01". A filter
    // without samples leaves chosen empty while allData stays false.
    for (const LabeledImage& sample : samples)
        chosen.append(sample.targetType.value_or(QString()) + u'/' + sample.model + u'/' + sample.session);
    choice.chosen = distinctSorted(std::move(chosen));
    return choice;
}

ModelTrainingInfo makeModelTrainingInfo(qint64 images, qint64 positives, qint64 malformed,
                                        const QStringList& datasetNames, const QList<SampleSummary>& summaries,
                                        const std::optional<QString>& modelFilter, const QList<LabeledImage>& samples)
{
    ModelTrainingInfo info;
    info.images = images;
    info.positives = positives;
    // Malformed samples do not enter here: 10 images with 4 positives give 6 negatives.
    info.negatives = images - positives;
    info.malformed = malformed;
    info.datasets = distinctSorted(datasetNames);
    info.targets = makeTargetCounts(summaries);
    info.choice = makeDataChoice(modelFilter, samples);
    return info;
}

} // namespace scorvane
