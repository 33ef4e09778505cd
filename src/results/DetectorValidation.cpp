/*
 * Pairs detections with labelled holes once, then answers questions at any threshold from those
 * fixed pairs. match() must have run on each picture before countsAt() reads it, since the
 * counting relies on both the falling score order and the pairing. Rates and the worst-first order
 * are built on countsAt(), while average precision goes through learning::measureDetections, which
 * gets the boxes and not the pairs.
 */
#include "results/DetectorValidation.h"

#include "results/Ratio.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace scorvane::results {
namespace {

learning::DetectorMetrics measure(const std::vector<const DetectorPictureResult*>& pictures)
{
    std::vector<std::vector<learning::PixelBox>> truth;
    std::vector<std::vector<learning::ScoredBox>> detections;
    for (const auto* picture : pictures) {
        truth.push_back(picture->truth);
        detections.push_back(picture->detections);
    }
    return learning::measureDetections(truth, detections);
}

} // namespace

void DetectorPictureResult::match()
{
    // Sorting has to come before matching, because matchedTruth is indexed by a detection's
    // position and stronger detections choose their hole first.
    std::stable_sort(detections.begin(), detections.end(),
                     [](const learning::ScoredBox& a, const learning::ScoredBox& b) { return a.score > b.score; });
    std::vector<bool> taken(truth.size(), false);
    matchedTruth.assign(detections.size(), -1);
    for (std::size_t d = 0; d < detections.size(); ++d) {
        // Serves as both the floor and the running best. An overlap of exactly 0.5 is accepted,
        // and of two equal overlaps the later hole wins.
        double best = 0.5;
        for (std::size_t t = 0; t < truth.size(); ++t) {
            const double overlap = learning::intersectionOverUnion(detections[d].box, truth[t]);
            if (!taken[t] && overlap >= best) {
                best = overlap;
                matchedTruth[d] = static_cast<int>(t);
            }
        }
        // A hole is given away once: if boxes scored 0.9 and 0.8 both overlap one hole, the first
        // takes it and the second stays at -1, even if it overlaps better.
        if (matchedTruth[d] >= 0)
            taken[static_cast<std::size_t>(matchedTruth[d])] = true;
    }
}

MarkCounts& MarkCounts::operator+=(const MarkCounts& other)
{
    found += other.found;
    missed += other.missed;
    falseAlarms += other.falseAlarms;
    return *this;
}

// targetFigures_ is computed from pictures_, so it must stay declared after it in the class.
DetectorValidation::DetectorValidation(std::vector<DetectorPictureResult> pictures, double storedThreshold,
                                       learning::DetectorMetrics loggedMetrics)
    : pictures_(std::move(pictures))
    , storedThreshold_(storedThreshold)
    , loggedMetrics_(loggedMetrics)
    , targetFigures_(measureTargetFigures())
{}

learning::DetectorMetrics DetectorValidation::measuredMetrics() const
{
    std::vector<const DetectorPictureResult*> all;
    for (const auto& picture : pictures_)
        all.push_back(&picture);
    return measure(all);
}

MarkCounts DetectorValidation::countsAt(const DetectorPictureResult& picture, double threshold)
{
    MarkCounts counts;
    // Stopping at the first score below the threshold is enough because the detections are sorted
    // by falling score.
    for (std::size_t d = 0; d < picture.detections.size() && picture.detections[d].score >= threshold; ++d) {
        if (picture.matchedTruth[d] >= 0)
            ++counts.found;
        else
            ++counts.falseAlarms;
    }
    // A hole whose detection lies below the threshold is missed. With three holes and scores 0.9
    // (paired), 0.6 (unpaired) and 0.3 (paired), a threshold of 0.5 gives 1 found, 1 false alarm
    // and 2 missed.
    counts.missed = static_cast<std::int64_t>(picture.truth.size()) - counts.found;
    return counts;
}

DetectionRates DetectorValidation::ratesAt(double threshold) const
{
    DetectionRates rates;
    // Counts are summed before dividing, so a picture with many holes weighs more than one with
    // few.
    for (const auto& picture : pictures_)
        rates.counts += countsAt(picture, threshold);
    rates.recall = ratioOrOne(rates.counts.found, rates.counts.found + rates.counts.missed);
    rates.precision = ratioOrOne(rates.counts.found, rates.counts.found + rates.counts.falseAlarms);
    return rates;
}

std::vector<DetectorTargetFigures> DetectorValidation::measureTargetFigures() const
{
    std::map<QString, std::vector<const DetectorPictureResult*>> byModel;
    for (const auto& picture : pictures_)
        byModel[picture.targetModel].push_back(&picture);
    std::vector<DetectorTargetFigures> figures;
    for (const auto& [model, pictures] : byModel) {
        const learning::DetectorMetrics metrics = measure(pictures);
        figures.push_back({model, metrics.pictureCount, metrics.boxCount, metrics.averagePrecision50});
    }
    return figures;
}

std::vector<std::size_t> DetectorValidation::worstFirst(double threshold) const
{
    std::vector<MarkCounts> counts;
    for (const auto& picture : pictures_)
        counts.push_back(countsAt(picture, threshold));
    std::vector<std::size_t> order(pictures_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (counts[a].mistakes() != counts[b].mistakes())
            return counts[a].mistakes() > counts[b].mistakes();
        if (counts[a].missed != counts[b].missed)
            return counts[a].missed > counts[b].missed;
        return pictures_[a].path < pictures_[b].path;
    });
    return order;
}

} // namespace scorvane::results
