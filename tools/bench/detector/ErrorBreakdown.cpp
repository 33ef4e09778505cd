/*
 * Prints average precision at rising IoU thresholds, then measures the detections twice more with
 * part of each box replaced from a nearby true box. Both repeats work on a changed copy, so the
 * caller's boxes and all scores stay as they were. Truth and detections are paired by picture
 * index.
 */
#include "ErrorBreakdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace scorvane::bench {

namespace {

using learning::PixelBox;
using learning::ScoredBox;
using Truth = std::vector<std::vector<PixelBox>>;
using Found = std::vector<std::vector<ScoredBox>>;

// The detections with each box changed by correct(detected, true box): the true box whose centre
// lies nearest, if no farther than its longer side; other detections stay as they are.
Found corrected(const Truth& truth, const Found& found,
                const std::function<PixelBox(const PixelBox&, const PixelBox&)>& correct)
{
    Found result = found;
    // Needs truth to have an entry for every picture in found.
    for (std::size_t i = 0; i < result.size(); ++i)
        for (auto& detection : result[i]) {
            const PixelBox* nearest = nullptr;
            double best = 0.0;
            for (const auto& box : truth[i]) {
                const double distance = std::hypot(detection.box.x - box.x, detection.box.y - box.y);
                // A 10 x 20 true box accepts centres up to 20 away, inclusive. Without the null
                // test, best starting at 0 would reject every box; on a tie the earlier box stays.
                if (distance <= std::max(box.width, box.height) && (!nearest || distance < best)) {
                    best = distance;
                    nearest = &box;
                }
            }
            // True boxes are not used up, so several detections may take the same one.
            if (nearest)
                detection.box = correct(detection.box, *nearest);
        }
    return result;
}

void printFigures(const char* label, const Truth& truth, const Found& found)
{
    const auto metrics = learning::measureDetections(truth, found);
    std::printf("%s: AP@0.5 %.3f, AP@0.5:0.95 %.3f\n", label, metrics.averagePrecision50,
                metrics.averagePrecision50to95);
}

} // namespace

void printErrorBreakdown(const Truth& truth, const Found& found)
{
    std::printf("AP by IoU threshold:");
    for (int step = 0; step < 10; ++step) {
        // Derived from the integer step, so rounding does not accumulate: step 3 gives 0.65.
        const double threshold = 0.5 + 0.05 * step;
        std::printf(" %.2f %.3f%s", threshold, learning::averagePrecision(truth, found, threshold),
                    step < 9 ? "," : "\n");
    }
    printFigures("with the true boxes' sizes", truth,
                 corrected(truth, found, [](const PixelBox& detected, const PixelBox& box) {
                     return PixelBox{detected.x, detected.y, box.width, box.height};
                 }));
    printFigures("with the true boxes' centres", truth,
                 corrected(truth, found, [](const PixelBox& detected, const PixelBox& box) {
                     // Starts again from the unchanged detections, so size errors still count
                     // here.
                     return PixelBox{box.x, box.y, detected.width, detected.height};
                 }));
}

} // namespace scorvane::bench
