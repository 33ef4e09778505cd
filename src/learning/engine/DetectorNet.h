#pragma once

// The hole detector's network as a libtorch module. Included by the engine's sources only, so
// libtorch stays out of every header the rest of the program reads.

#include "learning/ObjectDetector.h"
#include "learning/engine/WeightFile.h"

#include <torch/torch.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scorvane::learning::engine {

// Pixels [B, 3, H, W] in 0..255 to the network's input range [-1, 1], the range the starting
// weights were trained in, with the channels stored last: convolutions on the CPU run about 1.5
// times as fast in that layout.
inline torch::Tensor scalePixels(const torch::Tensor& pixels)
{
    return (pixels * (2.0f / 255.0f) - 1.0f).contiguous(torch::MemoryFormat::ChannelsLast);
}

// A convolution followed by batch normalisation and an optional activation.
struct ConvNormImpl : torch::nn::Module {
    ConvNormImpl(int inputs, int outputs, int kernel, int stride, int groups, ObjectDetector::Activation activation);
    torch::Tensor forward(const torch::Tensor& x);

    torch::nn::Conv2d conv{nullptr};
    torch::nn::BatchNorm2d norm{nullptr};
    ObjectDetector::Activation activation;
};
TORCH_MODULE(ConvNorm);

// An inverted residual block: an optional 1 x 1 expansion, a depthwise convolution and a
// linear 1 x 1 projection, with a skip connection when the shape is kept.
struct InvertedResidualImpl : torch::nn::Module {
    InvertedResidualImpl(int inputs, int outputs, int expansion, int kernel, int stride);
    torch::Tensor forward(const torch::Tensor& x);

    ConvNorm expand{nullptr};
    ConvNorm depthwise{nullptr};
    ConvNorm project{nullptr};
    bool residual = false;
};
TORCH_MODULE(InvertedResidual);

// The detector: the first stages of EfficientNet-Lite0 (strides 4, 8 and 16), a small
// feature pyramid that brings the coarse context back to the 4-pixel grid, and a head of two
// depthwise-separable blocks and a 1 x 1 convolution giving the five output channels.
struct DetectorNetImpl : torch::nn::Module {
    // Spacing of the output grid in input pixels.
    static constexpr int gridStride = 4;

    DetectorNetImpl();

    // Scaled pixels [B, 3, H, W] to the raw head [B, 5, H/4, W/4] (sides rounded up).
    torch::Tensor forward(const torch::Tensor& x);

    // What a starting weight file held.
    enum class StartingWeights { backbone, wholeDetector };

    // Loads starting weights from a weight file: either a whole detector written by
    // storedWeights() or EfficientNet-Lite0's backbone alone. Returns why it could not (the
    // network is then unchanged), or nothing when every tensor was loaded; kind, when given,
    // tells which of the two the file held.
    std::optional<QString> loadStartingWeights(const QString& path, StartingWeights* kind = nullptr);

    // Every weight and normalisation statistic under the network's own names, for a weight file.
    StoredTensors storedWeights() const;

    // Keeps the backbone's normalisation statistics as loaded (they stay in evaluation mode),
    // as fine-tuning with small batches needs; call after train().
    void freezeBackboneNormalisation();
    // Stores the convolution weights with their channels last, the layout scalePixels gives
    // the input in.
    void storeChannelsLast();

    // The network with every batch normalisation folded into the convolution before it. With a
    // reading scale of 2 it reads pictures at twice their size: the stem then takes each picture
    // pixel apart (stride 1) with its weights spread over the bilinear doubling, so the written
    // network equals this one run on the picture doubled with bilinear sampling (its outermost
    // pixel row aside) and has a grid stride of 2. Its head is the average of two readings, of
    // the picture and of the picture turned upside down (see withHalfTurnAverage).
    ObjectDetector::Network fold(int readingScale = 1);

    ConvNorm stem{nullptr};
    std::vector<InvertedResidual> blocks;
    torch::nn::Conv2d lateral4{nullptr}, lateral8{nullptr}, lateral16{nullptr};
    ConvNorm headDepthwise1{nullptr}, headPointwise1{nullptr}, headDepthwise2{nullptr}, headPointwise2{nullptr};
    torch::nn::Conv2d output{nullptr};

private:
    std::vector<std::pair<std::string, torch::Tensor>> namedWeights() const;
    std::vector<std::pair<torch::Tensor, std::string>> backboneWeightNames() const;
};
TORCH_MODULE(DetectorNet);

} // namespace scorvane::learning::engine
