#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace scorvane::learning::engine {

// Turns class scores into probabilities (the softmax), shifted by the top score so that large
// scores cannot overflow.
void softmaxInPlace(std::vector<double>& scores);

// The classifier's head while it trains: one hidden layer of rectified units and a softmax
// over the classes, on standardised feature rows, fitted with Adam on shuffled mini-batches.
// The network is a few thousand numbers, so plain loops on one thread keep up with a tensor
// library without its dispatch and thread pool, and the result is the same on every run.
// Used by one thread at a time.
class HeadNetwork {
public:
    // A fixed width lets the compiler keep a row's hidden units in vector registers.
    static constexpr int hiddenUnits = 32;

    struct Settings {
        int batchRows = 256;
        double learningRate = 0.01;
        double weightDecay = 1e-3; // on the two weight matrices, not the biases
        std::uint64_t seed = 20250314;
    };

    // rows: rowCount x inputCount values, row-major; labels: class indices below classCount.
    HeadNetwork(int inputCount, int classCount, const Settings& settings);

    // One pass over the rows in a new random order, one Adam step per mini-batch.
    void trainPass(const std::vector<double>& rows, const std::vector<int>& labels);

    // Mean cross-entropy plus the weight decay term, and the fraction of rows whose most
    // likely class is not their label.
    struct Fit {
        double loss = 0;
        double error = 0;
    };
    [[nodiscard]] Fit evaluate(const std::vector<double>& rows, const std::vector<int>& labels) const;

    // Parameters, row-major: hiddenWeights hiddenUnits x inputCount, weights classCount x hiddenUnits.
    [[nodiscard]] const std::vector<double>& hiddenWeights() const { return parameters_[0]; }
    [[nodiscard]] const std::vector<double>& hiddenBias() const { return parameters_[1]; }
    [[nodiscard]] const std::vector<double>& weights() const { return parameters_[2]; }
    [[nodiscard]] const std::vector<double>& bias() const { return parameters_[3]; }
    // Adam's state, for checkpoints: steps taken and both moment estimates of each block above.
    static constexpr int parameterBlocks = 4;
    [[nodiscard]] std::int64_t steps() const { return steps_; }
    [[nodiscard]] const std::vector<double>& firstMoments(int block) const { return firstMoments_[block]; }
    [[nodiscard]] const std::vector<double>& secondMoments(int block) const { return secondMoments_[block]; }

private:
    using Units = std::array<double, hiddenUnits>;

    // Copies the hidden weights input-major (inputCount x hiddenUnits), the order the row loops
    // want; done after every change of them.
    void transposeHiddenWeights();
    // Hidden activations and class probabilities of one row.
    void forward(const double* row, Units& hidden, std::vector<double>& probabilities) const;
    // Adds the gradient of one row's loss, scaled by share: the hidden weights' part to
    // hiddenWeightGradient_ (input-major), the rest to gradients_.
    void accumulate(const double* row, int label, double share, Units& hidden, std::vector<double>& probabilities);
    void adamStep();

    int inputs_;
    int classes_;
    Settings settings_;
    std::mt19937_64 random_;
    std::vector<double> parameters_[parameterBlocks];
    std::vector<double> gradients_[parameterBlocks];
    std::vector<double> firstMoments_[parameterBlocks];
    std::vector<double> secondMoments_[parameterBlocks];
    std::vector<double> hiddenWeightsByInput_;
    std::vector<double> hiddenWeightGradient_;
    std::int64_t steps_ = 0;
};

} // namespace scorvane::learning::engine
