/*
 * Scores stored answers against the pictures' classes, on demand and without changing them. An
 * answer is "new hole" when the probability reaches the threshold, so a probability exactly on it
 * counts as yes. The rates take any threshold, while the per-model rows use the stored one.
 * Mistakes come back as indices into pictures().
 */
#include "results/ConfirmerValidation.h"

#include "results/Ratio.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace scorvane::results {
namespace {

// How far the answer is from the truth, 0 to 1.
double wrongness(const ConfirmerPictureResult& picture)
{
    // Does not depend on the threshold: a new hole given 0.1 scores 0.9, and a picture without one
    // given 0.7 scores 0.7.
    return std::fabs((picture.showsNewHole ? 1.0 : 0.0) - picture.newHoleProbability);
}

} // namespace

bool ConfirmerPictureResult::isMistakeAt(double threshold) const
{
    return (newHoleProbability >= threshold) != showsNewHole;
}

ConfirmerValidation::ConfirmerValidation(std::vector<ConfirmerPictureResult> pictures, double loggedClassificationError)
    : pictures_(std::move(pictures))
    , loggedClassificationError_(loggedClassificationError)
{}

ConfirmerRates ConfirmerValidation::ratesAt(double threshold) const
{
    ConfirmerRates rates;
    std::int64_t truePositives = 0, answeredNewHole = 0, newHoles = 0;
    for (const auto& picture : pictures_) {
        const bool answer = picture.newHoleProbability >= threshold;
        ++rates.pictures;
        rates.correct += answer == picture.showsNewHole ? 1 : 0;
        truePositives += answer && picture.showsNewHole ? 1 : 0;
        answeredNewHole += answer ? 1 : 0;
        newHoles += picture.showsNewHole ? 1 : 0;
    }
    // An empty validation reports accuracy 0, while recall and precision, having empty wholes,
    // come out as 1.
    rates.accuracy = rates.pictures == 0 ? 0.0 : ratioOrOne(rates.correct, rates.pictures);
    rates.recall = ratioOrOne(truePositives, newHoles);
    rates.precision = ratioOrOne(truePositives, answeredNewHole);
    return rates;
}

std::vector<ConfirmerTargetFigures> ConfirmerValidation::targetFigures() const
{
    // The map is ordered by key, so the rows come out sorted by model name; pictures with an empty
    // name form a row of their own.
    std::map<QString, ConfirmerTargetFigures> byModel;
    std::map<QString, std::int64_t> correct;
    for (const auto& picture : pictures_) {
        auto& figures = byModel[picture.targetModel];
        figures.targetModel = picture.targetModel;
        ++figures.pictures;
        figures.newHoles += picture.showsNewHole ? 1 : 0;
        correct[picture.targetModel] += picture.isMistakeAt(storedThreshold) ? 0 : 1;
    }
    std::vector<ConfirmerTargetFigures> rows;
    for (auto& [model, figures] : byModel) {
        figures.accuracy = ratioOrOne(correct[model], figures.pictures);
        rows.push_back(figures);
    }
    return rows;
}

std::vector<std::size_t> ConfirmerValidation::mistakesAt(double threshold) const
{
    std::vector<std::size_t> mistakes;
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i].isMistakeAt(threshold))
            mistakes.push_back(i);
    // Equally wrong pictures keep their order in pictures_.
    std::stable_sort(mistakes.begin(), mistakes.end(),
                     [&](std::size_t a, std::size_t b) { return wrongness(pictures_[a]) > wrongness(pictures_[b]); });
    return mistakes;
}

} // namespace scorvane::results
