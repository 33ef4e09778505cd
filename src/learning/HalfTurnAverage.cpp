#include "learning/HalfTurnAverage.h"

#include "learning/TrainingError.h"

#include <algorithm>

namespace scorvane::learning {

namespace {

using Convolution = ObjectDetector::Convolution;
using Layer = ObjectDetector::Layer;

// Head channels 1 and 2 hold the centre offset, which the half turn negates.
constexpr int offsetChannels[] = {1, 2};
constexpr int headChannels = 5;

// The convolution turned by 180 degrees. Output p of the copy reads on its input the window that
// output m - 1 - p reads on the turned input (of side n = stride x m): that window starts at
// stride x p + stride - span + before rather than stride x p - before, so the copy pads
// span - stride - before first and the rest of the same total after.
Convolution halfTurned(const Convolution& c)
{
    const int span = (c.kernel - 1) * c.dilation + 1;
    Convolution turned = c;
    turned.paddingBefore = span - c.stride - c.paddingBefore;
    turned.paddingAfter = c.paddingBefore + c.paddingAfter - turned.paddingBefore;
    if (turned.paddingBefore < 0 || turned.paddingAfter < 0)
        throw TrainingError(TrainingError::Kind::invalidModel,
                            "A detector convolution's padding cannot be turned for the half-turned reading.");
    const auto window = static_cast<std::size_t>(c.kernel) * static_cast<std::size_t>(c.kernel);
    for (std::size_t start = 0; start + window <= turned.weights.size(); start += window)
        std::reverse(turned.weights.begin() + static_cast<std::ptrdiff_t>(start),
                     turned.weights.begin() + static_cast<std::ptrdiff_t>(start + window));
    return turned;
}

// Multiplies the head's channels by factor, and the offset channels by offsetFactor.
void scaleHead(Convolution& head, float factor, float offsetFactor)
{
    const auto perChannel = head.weights.size() / static_cast<std::size_t>(head.outputs);
    for (int channel = 0; channel < head.outputs; ++channel) {
        const bool offset =
            std::find(std::begin(offsetChannels), std::end(offsetChannels), channel) != std::end(offsetChannels);
        const float f = offset ? offsetFactor : factor;
        const auto first = head.weights.begin() + static_cast<std::ptrdiff_t>(channel * perChannel);
        std::transform(first, first + static_cast<std::ptrdiff_t>(perChannel), first, [f](float w) { return w * f; });
        head.bias[static_cast<std::size_t>(channel)] *= f;
    }
}

} // namespace

ObjectDetector::Network withHalfTurnAverage(ObjectDetector::Network network)
{
    auto& layers = network.layers;
    if (layers.empty() || layers.back().kind != Layer::Kind::convolution ||
        layers.back().convolution.outputs != headChannels ||
        layers.back().activation != ObjectDetector::Activation::none)
        throw TrainingError(TrainingError::Kind::invalidModel,
                            "The detector network does not end in a head for the half-turned reading.");
    const int count = static_cast<int>(layers.size());
    std::vector<Layer> copy;
    copy.reserve(layers.size());
    for (const auto& layer : layers) {
        Layer turned = layer;
        for (int& input : turned.inputs)
            if (input >= 0)
                input += count;
        if (turned.kind == Layer::Kind::convolution)
            turned.convolution = halfTurned(layer.convolution);
        copy.push_back(std::move(turned));
    }
    scaleHead(layers.back().convolution, 0.5f, 0.5f);
    scaleHead(copy.back().convolution, 0.5f, -0.5f);
    layers.insert(layers.end(), std::make_move_iterator(copy.begin()), std::make_move_iterator(copy.end()));
    Layer average;
    average.kind = Layer::Kind::add;
    average.inputs = {count - 1, 2 * count - 1};
    layers.push_back(std::move(average));
    return network;
}

} // namespace scorvane::learning
