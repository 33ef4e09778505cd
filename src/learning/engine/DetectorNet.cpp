#include "learning/engine/DetectorNet.h"

#include "learning/HalfTurnAverage.h"
#include "learning/TrainingError.h"
#include "learning/engine/WeightFile.h"

#include <string>

namespace scorvane::learning::engine {

namespace {

using Activation = ObjectDetector::Activation;
using Layer = ObjectDetector::Layer;

// The starting weights' batch normalisation constant.
constexpr double normEpsilon = 1e-3;
constexpr int neckWidth = 64;
constexpr float initialScoreBias = -2.19f; // a prior of 0.1 for every cell
// The share of a box's size taken from the picture's typical hole. On the real-photo set's
// held-out day, with six trained networks, AP@0.5 rose by 0.010 to 0.027 and AP@0.5:0.95 stayed
// within 0.004; shares of 0.5 and 0.7 lowered AP@0.5:0.95 by 0.010 and 0.034. Generated
// targets measured the same with and without it.
constexpr float pictureSizeWeight = 0.3f;
// How much a box whose own size differs from the picture's typical hole loses of its score:
// exp(-0.5 (dw^2 + dh^2)) in log sizes, so a hole twice as wide and high keeps 62 % of it. With
// the share above, a penalty of 0.78 raised AP@0.5 on that held-out day by another 0.013 to 0.020
// and AP@0.5:0.95 by 0.008 to 0.010 for four trained networks; on the first of them penalties
// from 0.35 to 1.2 gave AP@0.5 from 0.829 to 0.834, 2 gave 0.827 and 5.6 gave 0.786. The milder
// 0.5 spares more of the larger boxes of holes torn into one.
constexpr float sizeMisfitPenalty = 0.5f;

// EfficientNet-Lite0's blocks up to a stride of 16: expansion, kernel, stride, inputs, outputs.
struct BlockShape {
    int expansion, kernel, stride, inputs, outputs;
};
constexpr BlockShape blockShapes[] = {
    {1, 3, 1, 32, 16}, {6, 3, 2, 16, 24}, {6, 3, 1, 24, 24}, {6, 5, 2, 24, 40},
    {6, 5, 1, 40, 40}, {6, 3, 2, 40, 80}, {6, 3, 1, 80, 80}, {6, 3, 1, 80, 80},
};
// The blocks whose outputs feed the pyramid, at strides 4, 8 and 16.
constexpr std::size_t stride4Block = 2;
constexpr std::size_t stride8Block = 4;
constexpr std::size_t stride16Block = 7;

torch::Tensor activate(const torch::Tensor& x, Activation activation)
{
    switch (activation) {
    case Activation::relu:
        return torch::relu(x);
    case Activation::relu6:
        return torch::clamp(x, 0.0, 6.0);
    case Activation::none:
        break;
    }
    return x;
}

// Every value repeated in a 2 x 2 block, cut to the height and width of reference: a side of
// odd length halves to the next whole number, so the doubled map may be one longer.
torch::Tensor upsample2(const torch::Tensor& x, const torch::Tensor& reference)
{
    return torch::upsample_nearest2d(x, std::vector<std::int64_t>{x.size(2) * 2, x.size(3) * 2})
        .slice(2, 0, reference.size(2))
        .slice(3, 0, reference.size(3));
}

std::vector<float> values(const torch::Tensor& tensor)
{
    const auto flat = tensor.detach().contiguous().to(torch::kFloat);
    return {flat.data_ptr<float>(), flat.data_ptr<float>() + flat.numel()};
}

// Appends the layers of a network as they are folded, and gives the index of each.
class NetworkBuilder {
public:
    int convolution(int input, const torch::nn::Conv2d& conv, const torch::Tensor& weight, const torch::Tensor& bias,
                    Activation activation)
    {
        const auto& options = conv->options;
        Layer layer;
        layer.kind = Layer::Kind::convolution;
        layer.inputs = {input};
        auto& c = layer.convolution;
        c.inputs = static_cast<int>(options.in_channels());
        c.outputs = static_cast<int>(options.out_channels());
        c.kernel = static_cast<int>((*options.kernel_size())[0]);
        c.stride = static_cast<int>((*options.stride())[0]);
        c.dilation = 1;
        c.paddingBefore = c.kernel / 2;
        c.paddingAfter = c.kernel / 2;
        c.groups = static_cast<int>(options.groups());
        c.weights = values(weight);
        c.bias = values(bias);
        layer.activation = activation;
        return append(std::move(layer));
    }

    int convNorm(int input, const ConvNorm& unit)
    {
        const auto [weight, bias] = foldedWeights(unit);
        return convolution(input, unit->conv, weight, bias, unit->activation);
    }

    // A 3 x 3 convolution of stride 2 on the picture doubled by bilinear sampling, as one of
    // stride 1 on the picture itself. Output p of the strided convolution reads doubled pixels
    // 2p - 1, 2p and 2p + 1, which are 3/4 x[p-1] + 1/4 x[p], 1/4 x[p-1] + 3/4 x[p] and
    // 3/4 x[p] + 1/4 x[p+1]: so along each axis tap t of the strided kernel spreads over the
    // picture offsets -1, 0 and +1 by the rows of spread below.
    int convNormOnDoubledPicture(const ConvNorm& unit)
    {
        auto [weight, bias] = foldedWeights(unit);
        const auto spread = torch::tensor({0.75f, 0.25f, 0.0f, 0.25f, 0.75f, 0.0f, 0.0f, 0.75f, 0.25f}).view({3, 3});
        weight = torch::einsum("oiyx,ya,xb->oiab", {weight.to(torch::kFloat).contiguous(), spread, spread});
        const int layer = convolution(-1, unit->conv, weight, bias, unit->activation);
        network_.layers[static_cast<std::size_t>(layer)].convolution.stride = 1;
        return layer;
    }

    int plain(int input, const torch::nn::Conv2d& conv)
    {
        return convolution(input, conv, conv->weight, conv->bias, Activation::none);
    }

    int add(int a, int b)
    {
        Layer layer;
        layer.kind = Layer::Kind::add;
        layer.inputs = {a, b};
        return append(std::move(layer));
    }

    int upsample(int input, int reference)
    {
        Layer layer;
        layer.kind = Layer::Kind::upsample;
        layer.inputs = {input, reference};
        return append(std::move(layer));
    }

    ObjectDetector::Network take() { return std::move(network_); }

private:
    static std::pair<torch::Tensor, torch::Tensor> foldedWeights(const ConvNorm& unit)
    {
        const auto& norm = unit->norm;
        const auto factor = norm->weight.detach() / torch::sqrt(norm->running_var + norm->options.eps());
        return {unit->conv->weight.detach() * factor.view({-1, 1, 1, 1}),
                norm->bias.detach() - norm->running_mean * factor};
    }

    int append(Layer layer)
    {
        network_.layers.push_back(std::move(layer));
        return static_cast<int>(network_.layers.size()) - 1;
    }

    ObjectDetector::Network network_;
};

} // namespace

ConvNormImpl::ConvNormImpl(int inputs, int outputs, int kernel, int stride, int groups, Activation activation_)
    : activation(activation_)
{
    conv = register_module("conv", torch::nn::Conv2d(torch::nn::Conv2dOptions(inputs, outputs, kernel)
                                                         .stride(stride)
                                                         .padding(kernel / 2)
                                                         .groups(groups)
                                                         .bias(false)));
    norm = register_module("norm", torch::nn::BatchNorm2d(torch::nn::BatchNormOptions(outputs).eps(normEpsilon)));
}

torch::Tensor ConvNormImpl::forward(const torch::Tensor& x)
{
    return activate(norm->forward(conv->forward(x)), activation);
}

InvertedResidualImpl::InvertedResidualImpl(int inputs, int outputs, int expansion, int kernel, int stride)
    : residual(stride == 1 && inputs == outputs)
{
    const int hidden = inputs * expansion;
    if (expansion != 1)
        expand = register_module("expand", ConvNorm(inputs, hidden, 1, 1, 1, Activation::relu6));
    depthwise = register_module("depthwise", ConvNorm(hidden, hidden, kernel, stride, hidden, Activation::relu6));
    project = register_module("project", ConvNorm(hidden, outputs, 1, 1, 1, Activation::none));
}

torch::Tensor InvertedResidualImpl::forward(const torch::Tensor& x)
{
    auto y = expand ? expand->forward(x) : x;
    y = project->forward(depthwise->forward(y));
    return residual ? y + x : y;
}

DetectorNetImpl::DetectorNetImpl()
{
    stem = register_module("stem", ConvNorm(3, 32, 3, 2, 1, Activation::relu6));
    for (std::size_t i = 0; i < std::size(blockShapes); ++i) {
        const auto& b = blockShapes[i];
        blocks.push_back(register_module("block" + std::to_string(i),
                                         InvertedResidual(b.inputs, b.outputs, b.expansion, b.kernel, b.stride)));
    }
    auto lateral = [&](const char* name, int inputs) {
        return register_module(name, torch::nn::Conv2d(torch::nn::Conv2dOptions(inputs, neckWidth, 1)));
    };
    lateral4 = lateral("lateral4", blockShapes[stride4Block].outputs);
    lateral8 = lateral("lateral8", blockShapes[stride8Block].outputs);
    lateral16 = lateral("lateral16", blockShapes[stride16Block].outputs);
    headDepthwise1 =
        register_module("headDepthwise1", ConvNorm(neckWidth, neckWidth, 3, 1, neckWidth, Activation::relu));
    headPointwise1 = register_module("headPointwise1", ConvNorm(neckWidth, neckWidth, 1, 1, 1, Activation::relu));
    headDepthwise2 =
        register_module("headDepthwise2", ConvNorm(neckWidth, neckWidth, 3, 1, neckWidth, Activation::relu));
    headPointwise2 = register_module("headPointwise2", ConvNorm(neckWidth, neckWidth, 1, 1, 1, Activation::relu));
    output = register_module("output", torch::nn::Conv2d(torch::nn::Conv2dOptions(neckWidth, 5, 1)));
    torch::NoGradGuard noGrad;
    output->weight.normal_(0.0, 0.01);
    output->bias.zero_();
    output->bias[0] = initialScoreBias;
}

torch::Tensor DetectorNetImpl::forward(const torch::Tensor& input)
{
    auto x = stem->forward(input);
    torch::Tensor c4, c8, c16;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        x = blocks[i]->forward(x);
        if (i == stride4Block)
            c4 = x;
        else if (i == stride8Block)
            c8 = x;
        else if (i == stride16Block)
            c16 = x;
    }
    const auto p8 = lateral8->forward(c8) + upsample2(lateral16->forward(c16), c8);
    const auto p4 = lateral4->forward(c4) + upsample2(p8, c4);
    auto y = headPointwise1->forward(headDepthwise1->forward(p4));
    y = headPointwise2->forward(headDepthwise2->forward(y));
    return output->forward(y);
}

std::vector<std::pair<std::string, torch::Tensor>> DetectorNetImpl::namedWeights() const
{
    std::vector<std::pair<std::string, torch::Tensor>> named;
    for (const auto& item : named_parameters())
        named.emplace_back(item.key(), item.value());
    // The batch counters are integers that inference never reads.
    for (const auto& item : named_buffers())
        if (item.value().scalar_type() == torch::kFloat)
            named.emplace_back(item.key(), item.value());
    return named;
}

std::vector<std::pair<torch::Tensor, std::string>> DetectorNetImpl::backboneWeightNames() const
{
    std::vector<std::pair<torch::Tensor, std::string>> named;
    auto unit = [&](const ConvNorm& convNorm, const std::string& conv, const std::string& norm) {
        named.emplace_back(convNorm->conv->weight, conv + ".weight");
        named.emplace_back(convNorm->norm->weight, norm + ".weight");
        named.emplace_back(convNorm->norm->bias, norm + ".bias");
        named.emplace_back(convNorm->norm->running_mean, norm + ".running_mean");
        named.emplace_back(convNorm->norm->running_var, norm + ".running_var");
    };
    unit(stem, "_conv_stem", "_bn0");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::string prefix = "_blocks." + std::to_string(i) + ".";
        if (blocks[i]->expand)
            unit(blocks[i]->expand, prefix + "_expand_conv", prefix + "_bn0");
        unit(blocks[i]->depthwise, prefix + "_depthwise_conv", prefix + "_bn1");
        unit(blocks[i]->project, prefix + "_project_conv", prefix + "_bn2");
    }
    return named;
}

std::optional<QString> DetectorNetImpl::loadStartingWeights(const QString& path, StartingWeights* kind)
{
    StoredTensors stored;
    try {
        stored = readWeightFile(path);
    } catch (const TrainingError& error) {
        return QString::fromStdString(error.what());
    }
    // A whole trained detector is stored under the network's own names; the backbone alone
    // under the block names tools/pretrained/make_backbone.py gives it.
    std::vector<std::pair<torch::Tensor, std::string>> wanted;
    const bool whole = stored.count("output.weight") != 0;
    if (whole)
        for (auto& [name, tensor] : namedWeights())
            wanted.emplace_back(tensor, name);
    else
        wanted = backboneWeightNames();
    // Every tensor is checked before any is copied, so a damaged file leaves the network as
    // it was initialised.
    std::vector<std::pair<torch::Tensor, const StoredTensor*>> assignments;
    for (const auto& [target, name] : wanted) {
        const auto found = stored.find(name);
        if (found == stored.end() || found->second.shape != target.sizes().vec())
            return QStringLiteral("The weight file “%1” has no tensor “%2” of the expected shape.")
                .arg(path, QString::fromStdString(name));
        assignments.emplace_back(target, &found->second);
    }
    torch::NoGradGuard noGrad;
    for (auto& [target, source] : assignments)
        target.copy_(torch::from_blob(const_cast<float*>(source->values.data()), target.sizes(), torch::kFloat));
    if (kind)
        *kind = whole ? StartingWeights::wholeDetector : StartingWeights::backbone;
    return std::nullopt;
}

StoredTensors DetectorNetImpl::storedWeights() const
{
    StoredTensors stored;
    for (const auto& [name, tensor] : namedWeights()) {
        StoredTensor entry;
        entry.shape = tensor.sizes().vec();
        entry.values = values(tensor);
        stored[name] = std::move(entry);
    }
    return stored;
}

void DetectorNetImpl::storeChannelsLast()
{
    torch::NoGradGuard noGrad;
    for (auto& parameter : parameters())
        if (parameter.dim() == 4)
            parameter.set_data(parameter.contiguous(torch::MemoryFormat::ChannelsLast));
}

void DetectorNetImpl::freezeBackboneNormalisation()
{
    stem->norm->eval();
    for (auto& block : blocks)
        for (auto* unit : {&block->expand, &block->depthwise, &block->project})
            if (*unit)
                (*unit)->norm->eval();
}

ObjectDetector::Network DetectorNetImpl::fold(int readingScale)
{
    torch::NoGradGuard noGrad;
    NetworkBuilder b;
    int x = readingScale == 2 ? b.convNormOnDoubledPicture(stem) : b.convNorm(-1, stem);
    int c4 = -1, c8 = -1, c16 = -1;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& block = blocks[i];
        int y = block->expand ? b.convNorm(x, block->expand) : x;
        y = b.convNorm(b.convNorm(y, block->depthwise), block->project);
        x = block->residual ? b.add(y, x) : y;
        if (i == stride4Block)
            c4 = x;
        else if (i == stride8Block)
            c8 = x;
        else if (i == stride16Block)
            c16 = x;
    }
    const int p8 = b.add(b.plain(c8, lateral8), b.upsample(b.plain(c16, lateral16), c8));
    const int p4 = b.add(b.plain(c4, lateral4), b.upsample(p8, c4));
    int y = b.convNorm(b.convNorm(p4, headDepthwise1), headPointwise1);
    y = b.convNorm(b.convNorm(y, headDepthwise2), headPointwise2);
    b.plain(y, output);
    auto network = withHalfTurnAverage(b.take());
    network.pictureSizeWeight = pictureSizeWeight;
    network.sizeMisfitPenalty = sizeMisfitPenalty;
    return network;
}

} // namespace scorvane::learning::engine
