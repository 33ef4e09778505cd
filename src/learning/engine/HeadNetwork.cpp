/*
 * Trains and evaluates a small classifier with one hidden layer in plain loops. A training pass
 * shuffles the rows, sums each mini-batch's gradients row by row through a forward and a backward
 * sweep, then takes one Adam step. The hidden weights exist twice: unit-major as the parameter
 * block, input-major as the copy the forward sweep reads, so every change to the block must be
 * followed by a new transposition. The gradient buffers carry state between calls and must be zero
 * when a mini-batch begins, which the constructor and each Adam step ensure.
 */
#include "learning/engine/HeadNetwork.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace scorvane::learning::engine {

namespace {

constexpr double beta1 = 0.9;
constexpr double beta2 = 0.999;
constexpr double adamEpsilon = 1e-8;

double squaredSum(const std::vector<double>& values)
{
    return std::inner_product(values.begin(), values.end(), values.begin(), 0.0);
}

} // namespace

// Needs at least one score. The top score becomes exp(0) = 1, so the sum is never below 1 for
// finite scores: 1000 and 998 become 1 and 0.135, then 0.881 and 0.119.
void softmaxInPlace(std::vector<double>& scores)
{
    const double top = *std::max_element(scores.begin(), scores.end());
    double sum = 0;
    for (double& score : scores) {
        score = std::exp(score - top);
        sum += score;
    }
    for (double& score : scores)
        score /= sum;
}

HeadNetwork::HeadNetwork(int inputCount, int classCount, const Settings& settings)
    : inputs_(inputCount)
    , classes_(classCount)
    , settings_(settings)
    , random_(settings.seed)
{
    const auto units = static_cast<std::size_t>(hiddenUnits);
    const auto inputs = static_cast<std::size_t>(inputCount);
    const auto classes = static_cast<std::size_t>(classCount);
    const std::size_t sizes[parameterBlocks] = {units * inputs, units, classes * units, classes};
    for (int block = 0; block < parameterBlocks; ++block) {
        parameters_[block].assign(sizes[block], 0.0);
        gradients_[block].assign(sizes[block], 0.0);
        // Both moments must start at zero, because the bias correction in adamStep assumes it.
        firstMoments_[block].assign(sizes[block], 0.0);
        secondMoments_[block].assign(sizes[block], 0.0);
    }
    hiddenWeightsByInput_.assign(sizes[0], 0.0);
    hiddenWeightGradient_.assign(sizes[0], 0.0);
    // Random hidden weights break the symmetry between the units; the output layer starts at
    // zero, so the untrained head says 50:50.
    std::normal_distribution<double> normal(0.0, 1.0 / std::sqrt(static_cast<double>(inputCount)));
    // The spread of 1/sqrt(inputCount) keeps a unit's weighted sum near variance 1 on standardised
    // inputs, however many there are. The draws come from the generator that later shuffles the
    // rows, so the seed fixes both.
    for (double& weight : parameters_[0])
        weight = normal(random_);
    transposeHiddenWeights();
}

void HeadNetwork::transposeHiddenWeights()
{
    for (int h = 0; h < hiddenUnits; ++h)
        for (int j = 0; j < inputs_; ++j)
            hiddenWeightsByInput_[static_cast<std::size_t>(j * hiddenUnits + h)] =
                parameters_[0][static_cast<std::size_t>(h * inputs_ + j)];
}

void HeadNetwork::forward(const double* row, Units& hidden, std::vector<double>& probabilities) const
{
    // Each unit starts from its bias and gathers one input at a time, so the inner loop runs over
    // adjacent weights. Rectifying has to wait until all inputs are added, as a partial sum below
    // zero may still rise.
    std::copy_n(parameters_[1].begin(), hiddenUnits, hidden.begin());
    for (int j = 0; j < inputs_; ++j) {
        const double value = row[j];
        const double* w = hiddenWeightsByInput_.data() + static_cast<std::ptrdiff_t>(j) * hiddenUnits;
        for (int h = 0; h < hiddenUnits; ++h)
            hidden[static_cast<std::size_t>(h)] += value * w[h];
    }
    for (double& unit : hidden)
        unit = std::max(0.0, unit);
    probabilities.resize(static_cast<std::size_t>(classes_));
    for (int k = 0; k < classes_; ++k) {
        const double* w = parameters_[2].data() + static_cast<std::ptrdiff_t>(k) * hiddenUnits;
        probabilities[static_cast<std::size_t>(k)] =
            std::inner_product(hidden.begin(), hidden.end(), w, parameters_[3][static_cast<std::size_t>(k)]);
    }
    softmaxInPlace(probabilities);
}

void HeadNetwork::accumulate(const double* row, int label, double share, Units& hidden,
                             std::vector<double>& probabilities)
{
    forward(row, hidden, probabilities);
    Units hiddenGradient{};
    for (int k = 0; k < classes_; ++k) {
        // For softmax with cross-entropy, the loss gradient by a score is probability minus
        // target. With probabilities 0.5 and 0.5 and label 0, the scores get -0.5 and +0.5 times
        // share.
        const double scoreGradient = share * (probabilities[static_cast<std::size_t>(k)] - (k == label ? 1.0 : 0.0));
        double* wGradient = gradients_[2].data() + static_cast<std::ptrdiff_t>(k) * hiddenUnits;
        const double* w = parameters_[2].data() + static_cast<std::ptrdiff_t>(k) * hiddenUnits;
        for (int h = 0; h < hiddenUnits; ++h) {
            wGradient[h] += scoreGradient * hidden[static_cast<std::size_t>(h)];
            hiddenGradient[static_cast<std::size_t>(h)] += scoreGradient * w[h];
        }
        gradients_[3][static_cast<std::size_t>(k)] += scoreGradient;
    }
    for (int h = 0; h < hiddenUnits; ++h) {
        auto& unitGradient = hiddenGradient[static_cast<std::size_t>(h)];
        // A unit that was rectified to zero passes no gradient back. This must come before the
        // input loop below, which reuses the masked values for the hidden weights.
        unitGradient = hidden[static_cast<std::size_t>(h)] > 0.0 ? unitGradient : 0.0;
        gradients_[1][static_cast<std::size_t>(h)] += unitGradient;
    }
    for (int j = 0; j < inputs_; ++j) {
        const double value = row[j];
        double* wGradient = hiddenWeightGradient_.data() + static_cast<std::ptrdiff_t>(j) * hiddenUnits;
        for (int h = 0; h < hiddenUnits; ++h)
            wGradient[h] += value * hiddenGradient[static_cast<std::size_t>(h)];
    }
}

void HeadNetwork::adamStep()
{
    // Brings the hidden gradient into the unit-major order of parameters_[0], so that the loop
    // below can treat all blocks alike.
    for (int h = 0; h < hiddenUnits; ++h)
        for (int j = 0; j < inputs_; ++j)
            gradients_[0][static_cast<std::size_t>(h * inputs_ + j)] =
                hiddenWeightGradient_[static_cast<std::size_t>(j * hiddenUnits + h)];
    std::fill(hiddenWeightGradient_.begin(), hiddenWeightGradient_.end(), 0.0);
    ++steps_;
    // The moments start at zero and are too small at first; these divisors make up for it. At step
    // 1, m is 0.1 g and v is 0.001 g², the divisors are 0.1 and 0.001, and the weight moves by
    // about the learning rate whatever the size of g. steps_ must already be incremented, or the
    // divisors would be zero.
    const double correction1 = 1.0 - std::pow(beta1, static_cast<double>(steps_));
    const double correction2 = 1.0 - std::pow(beta2, static_cast<double>(steps_));
    for (int block = 0; block < parameterBlocks; ++block) {
        const bool decays = block == 0 || block == 2;
        auto& p = parameters_[block];
        auto& g = gradients_[block];
        auto& m = firstMoments_[block];
        auto& v = secondMoments_[block];
        for (std::size_t i = 0; i < p.size(); ++i) {
            // Decay enters through the gradient, and so through both moments. It is the derivative
            // of the penalty that evaluate adds to the loss.
            const double gradient = g[i] + (decays ? settings_.weightDecay * p[i] : 0.0);
            m[i] = beta1 * m[i] + (1.0 - beta1) * gradient;
            v[i] = beta2 * v[i] + (1.0 - beta2) * gradient * gradient;
            p[i] -= settings_.learningRate * (m[i] / correction1) / (std::sqrt(v[i] / correction2) + adamEpsilon);
        }
        std::fill(g.begin(), g.end(), 0.0);
    }
    transposeHiddenWeights();
}

void HeadNetwork::trainPass(const std::vector<double>& rows, const std::vector<int>& labels)
{
    std::vector<std::size_t> order(labels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::shuffle(order.begin(), order.end(), random_);
    Units hidden{};
    std::vector<double> probabilities;
    const auto batch = static_cast<std::size_t>(settings_.batchRows);
    for (std::size_t start = 0; start < order.size(); start += batch) {
        const std::size_t end = std::min(order.size(), start + batch);
        // Averages over the rows really in the batch, as the last one may be short: 600 rows in
        // batches of 256 end with 88 rows at 1/88 each.
        const double share = 1.0 / static_cast<double>(end - start);
        for (std::size_t i = start; i < end; ++i)
            accumulate(rows.data() + order[i] * static_cast<std::size_t>(inputs_), labels[order[i]], share, hidden,
                       probabilities);
        adamStep();
    }
}

HeadNetwork::Fit HeadNetwork::evaluate(const std::vector<double>& rows, const std::vector<int>& labels) const
{
    Fit fit;
    if (labels.empty())
        return fit;
    Units hidden{};
    std::vector<double> probabilities;
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        forward(rows.data() + i * static_cast<std::size_t>(inputs_), hidden, probabilities);
        const auto label = static_cast<std::size_t>(labels[i]);
        // The floor keeps the loss finite when a probability underflows to zero; such a row costs
        // about 691.
        fit.loss -= std::log(std::max(probabilities[label], 1e-300));
        // On a tie the lowest class index wins, so a head whose output layer is still zero picks
        // class 0 for every row.
        const auto best = std::max_element(probabilities.begin(), probabilities.end()) - probabilities.begin();
        wrong += static_cast<std::size_t>(best) != label ? 1 : 0;
    }
    fit.loss = fit.loss / static_cast<double>(labels.size()) +
               0.5 * settings_.weightDecay * (squaredSum(parameters_[0]) + squaredSum(parameters_[2]));
    fit.error = static_cast<double>(wrong) / static_cast<double>(labels.size());
    return fit;
}

} // namespace scorvane::learning::engine
