/*
 * Measures how well detected boxes agree with true ones, with overlap as a share of the union
 * deciding both which detections are duplicates and which are correct. Suppression thins the boxes
 * of one picture, while average precision pools the detections of a whole set into one number per
 * overlap threshold. The summary repeats that calculation at several thresholds over the same
 * input. Truth and detections are parallel lists, so index p must mean the same picture in both.
 */
#include "learning/DetectionMetrics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace scorvane::learning {

double intersectionOverUnion(const PixelBox& a, const PixelBox& b)
{
    // Boxes are stored by centre, so each edge lies half a side away. Two 10 by 10 boxes with
    // centres 5 apart in x overlap by 5 by 10, which gives 50 / (100 + 100 - 50), or 1/3.
    const double overlapWidth =
        std::min(a.x + a.width / 2, b.x + b.width / 2) - std::max(a.x - a.width / 2, b.x - b.width / 2);
    const double overlapHeight =
        std::min(a.y + a.height / 2, b.y + b.height / 2) - std::max(a.y - a.height / 2, b.y - b.height / 2);
    // Boxes that are apart give negative extents, and two negative ones would multiply to a
    // positive intersection.
    if (overlapWidth <= 0 || overlapHeight <= 0 || a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0)
        return 0.0;
    const double intersection = overlapWidth * overlapHeight;
    return intersection / (a.width * a.height + b.width * b.height - intersection);
}

std::vector<ScoredBox> suppressNonMaxima(std::vector<ScoredBox> boxes, double iouThreshold, double confidenceThreshold,
                                         std::size_t maximumBoxes)
{
    // The negated >= also drops a NaN score, which the sort below could not order.
    std::erase_if(boxes, [&](const ScoredBox& box) { return !(box.score >= confidenceThreshold); });
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const ScoredBox& a, const ScoredBox& b) { return a.score > b.score; });
    std::vector<ScoredBox> kept;
    for (const auto& candidate : boxes) {
        if (kept.size() >= maximumBoxes)
            break;
        // Only kept boxes count here: a box that overlaps a suppressed one but no kept one
        // survives.
        const bool overlaps = std::any_of(kept.begin(), kept.end(), [&](const ScoredBox& other) {
            return intersectionOverUnion(candidate.box, other.box) > iouThreshold;
        });
        if (!overlaps)
            kept.push_back(candidate);
    }
    return kept;
}

double averagePrecision(const std::vector<std::vector<PixelBox>>& truth,
                        const std::vector<std::vector<ScoredBox>>& detections, double iouThreshold)
{
    std::size_t trueCount = 0;
    for (const auto& boxes : truth)
        trueCount += boxes.size();
    if (trueCount == 0)
        return std::nan("");

    struct Ranked {
        double score;
        std::size_t picture;
        std::size_t index;
    };
    std::vector<Ranked> ranked;
    for (std::size_t p = 0; p < detections.size(); ++p)
        for (std::size_t i = 0; i < detections[p].size(); ++i)
            ranked.push_back({detections[p][i].score, p, i});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.score > b.score; });

    std::vector<std::vector<bool>> matched(truth.size());
    for (std::size_t p = 0; p < truth.size(); ++p)
        matched[p].assign(truth[p].size(), false);

    std::vector<double> precision;
    std::vector<double> recall;
    std::size_t truePositives = 0;
    for (std::size_t rank = 0; rank < ranked.size(); ++rank) {
        const auto& detection = ranked[rank];
        // Detections for pictures beyond the end of the truth list stay in the ranking as false
        // positives.
        if (detection.picture < truth.size()) {
            const auto& box = detections[detection.picture][detection.index].box;
            // Starting at the threshold makes it the least overlap that can match; on equal
            // overlaps the later true box wins.
            double best = iouThreshold;
            std::ptrdiff_t bestIndex = -1;
            for (std::size_t t = 0; t < truth[detection.picture].size(); ++t) {
                if (matched[detection.picture][t])
                    continue;
                const double overlap = intersectionOverUnion(box, truth[detection.picture][t]);
                if (overlap >= best) {
                    best = overlap;
                    bestIndex = static_cast<std::ptrdiff_t>(t);
                }
            }
            if (bestIndex >= 0) {
                matched[detection.picture][static_cast<std::size_t>(bestIndex)] = true;
                ++truePositives;
            }
        }
        precision.push_back(static_cast<double>(truePositives) / static_cast<double>(rank + 1));
        recall.push_back(static_cast<double>(truePositives) / static_cast<double>(trueCount));
    }

    // Area under the precision envelope (the best precision at this recall or beyond), made in
    // one backward pass so the cost grows with the number of detections, not its square.
    std::vector<double> envelope(precision.size());
    double best = 0.0;
    for (std::size_t i = precision.size(); i-- > 0;) {
        best = std::max(best, precision[i]);
        envelope[i] = best;
    }
    double area = 0.0;
    double previousRecall = 0.0;
    for (std::size_t i = 0; i < precision.size(); ++i) {
        // Only a hit raises recall, so a miss adds no area of its own. With two true boxes and the
        // ranking hit, miss, hit, the envelope is 1, 2/3, 2/3 and the area 0.5 * 1 + 0.5 * 2/3,
        // about 0.833.
        if (recall[i] > previousRecall) {
            area += (recall[i] - previousRecall) * envelope[i];
            previousRecall = recall[i];
        }
    }
    return area;
}

DetectorMetrics measureDetections(const std::vector<std::vector<PixelBox>>& truth,
                                  const std::vector<std::vector<ScoredBox>>& detections)
{
    DetectorMetrics metrics;
    metrics.pictureCount = static_cast<std::int64_t>(truth.size());
    for (const auto& boxes : truth)
        metrics.boxCount += static_cast<std::int64_t>(boxes.size());
    metrics.averagePrecision50 = averagePrecision(truth, detections, 0.5);
    double sum = 0.0;
    // Steps 0 to 9 give thresholds 0.5 to 0.95. Without true boxes each term is NaN, so the mean
    // is NaN too and is printed as n/a.
    for (int step = 0; step < 10; ++step)
        sum += averagePrecision(truth, detections, 0.5 + 0.05 * step);
    metrics.averagePrecision50to95 = sum / 10.0;
    return metrics;
}

QString DetectorMetrics::description() const
{
    auto value = [](double ap) { return std::isfinite(ap) ? QString::number(ap, 'f', 3) : QStringLiteral("n/a"); };
    return QStringLiteral("AP@0.5 %1, AP@0.5:0.95 %2 (%3 images, %4 boxes)")
        .arg(value(averagePrecision50), value(averagePrecision50to95))
        .arg(pictureCount)
        .arg(boxCount);
}

} // namespace scorvane::learning
