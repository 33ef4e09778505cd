/*
 * Computes what a Core ML neural network yields for one picture, using LibTorch operations. The
 * two public functions check the kind of model and call runNetwork, which turns the picture into a
 * tensor, applies the scaler and runs the layers in stored order. Layers communicate through a map
 * of named blobs: each reads its inputs by name and adds one new blob, with runLayer choosing the
 * operation. The public functions then pick the wanted blobs and flatten them to doubles.
 * Constructs that are not handled end in a TrainingError, and LibTorch's own errors are turned
 * into the same type.
 */
#include "support/ReferenceEvaluator.h"

#include "learning/TrainingError.h"

#include <torch/torch.h>

#include <cmath>
#include <limits>
#include <unordered_map>

namespace scorvane::learning::engine {

namespace {

using coreml::NeuralNetworkLayer;

// Being noreturn, this can stand as the last statement of a branch in a function that returns a
// value.
[[noreturn]] void unsupported(const std::string& text)
{
    throw TrainingError(TrainingError::Kind::invalidModel, text);
}

// Returns a flat tensor that owns a copy of the numbers; the caller gives it its shape. Only the
// 32-bit float field is read, so weights stored in another form come out empty and the view to a
// layer's shape then throws.
torch::Tensor weightsOf(const coreml::WeightParams& params)
{
    std::vector<float> values(params.floatvalue().begin(), params.floatvalue().end());
    return torch::tensor(values, torch::kFloat);
}

// Stands in for list entries the model leaves out. With an empty kernel size and a fallback of 3,
// both kernel sides become 3; with one entry, only the width falls back.
std::int64_t valueOr(const google::protobuf::RepeatedField<std::uint64_t>& values, int index, std::int64_t fallback)
{
    return values.size() > index ? static_cast<std::int64_t>(values.Get(index)) : fallback;
}

// Padding amounts [top, bottom, left, right] for a layer's padding choice.
struct Padding {
    std::int64_t top = 0, bottom = 0, left = 0, right = 0;
};

Padding validPadding(const coreml::ValidPadding& valid)
{
    Padding padding;
    const auto& amounts = valid.paddingamounts().borderamounts();
    // The first entry holds the top and bottom amounts, the second the left and right ones. With
    // any other number of entries the padding stays zero.
    if (amounts.size() == 2) {
        padding.top = static_cast<std::int64_t>(amounts.Get(0).startedgesize());
        padding.bottom = static_cast<std::int64_t>(amounts.Get(0).endedgesize());
        padding.left = static_cast<std::int64_t>(amounts.Get(1).startedgesize());
        padding.right = static_cast<std::int64_t>(amounts.Get(1).endedgesize());
    }
    return padding;
}

Padding samePadding(const coreml::SamePadding& same, std::int64_t height, std::int64_t width, std::int64_t kernelH,
                    std::int64_t kernelW, std::int64_t strideH, std::int64_t strideW)
{
    auto split = [&](std::int64_t size, std::int64_t kernel, std::int64_t stride, std::int64_t& start,
                     std::int64_t& end) {
        // Rounds up, so the output has one value per started stride. Size 6 with stride 2 gives 3,
        // and size 5 gives 3 as well.
        const std::int64_t out = (size + stride - 1) / stride;
        // The input must reach the end of the last window: size 6, kernel 3 and stride 2 need (3 -
        // 1) * 2 + 3 - 6 = 1 extra cell. The maximum with 0 matters when the stride exceeds the
        // kernel: size 4, kernel 1 and stride 2 would give -1.
        const std::int64_t total = std::max<std::int64_t>(0, (out - 1) * stride + kernel - size);
        const std::int64_t small = total / 2;
        // An odd total cannot be halved evenly. A total of 1 becomes 1 before and 0 after when
        // top-left heavy, otherwise 0 before and 1 after.
        if (same.asymmetrymode() == coreml::SamePadding::TOP_LEFT_HEAVY) {
            start = total - small;
            end = small;
        } else {
            start = small;
            end = total - small;
        }
    };
    Padding padding;
    split(height, kernelH, strideH, padding.top, padding.bottom);
    split(width, kernelW, strideW, padding.left, padding.right);
    return padding;
}

torch::Tensor pad(const torch::Tensor& x, const Padding& p, double value)
{
    if (p.top == 0 && p.bottom == 0 && p.left == 0 && p.right == 0)
        return x;
    // LibTorch expects the last dimension first, so the width amounts come before the height
    // amounts.
    return torch::constant_pad_nd(x, {p.left, p.right, p.top, p.bottom}, value);
}

// Blobs are kept as [1, C, H, W].
torch::Tensor convolution(const coreml::ConvolutionLayerParams& params, const torch::Tensor& x)
{
    if (params.isdeconvolution())
        unsupported("Deconvolution layers are not supported by the reference evaluator.");
    const std::int64_t groups = params.ngroups() == 0 ? 1 : static_cast<std::int64_t>(params.ngroups());
    const std::int64_t kernelH = valueOr(params.kernelsize(), 0, 3), kernelW = valueOr(params.kernelsize(), 1, 3);
    const std::int64_t strideH = valueOr(params.stride(), 0, 1), strideW = valueOr(params.stride(), 1, 1);
    const std::int64_t dilationH = valueOr(params.dilationfactor(), 0, 1);
    const std::int64_t dilationW = valueOr(params.dilationfactor(), 1, 1);
    // The kernel channels are the input channels per group, which is the second dimension conv2d
    // expects when groups is above 1.
    const auto weights = weightsOf(params.weights())
                             .view({static_cast<std::int64_t>(params.outputchannels()),
                                    static_cast<std::int64_t>(params.kernelchannels()), kernelH, kernelW});
    // Same padding is worked out from the span of the dilated kernel, not its number of weights:
    // kernel 3 with dilation 2 covers (3 - 1) * 2 + 1 = 5 cells.
    Padding padding;
    if (params.has_valid())
        padding = validPadding(params.valid());
    else if (params.has_same())
        padding = samePadding(params.same(), x.size(2), x.size(3), (kernelH - 1) * dilationH + 1,
                              (kernelW - 1) * dilationW + 1, strideH, strideW);
    else
        unsupported("A convolution layer has no padding type.");
    // An undefined tensor tells conv2d that there is no bias.
    torch::Tensor bias;
    if (params.hasbias())
        bias = weightsOf(params.bias());
    // Padding is applied beforehand and conv2d gets zero, because its own padding takes one amount
    // per axis and cannot express different amounts on the two sides.
    return torch::conv2d(pad(x, padding, 0.0), weights, bias, torch::IntArrayRef{strideH, strideW},
                         torch::IntArrayRef{0, 0}, torch::IntArrayRef{dilationH, dilationW}, groups);
}

torch::Tensor pooling(const coreml::PoolingLayerParams& params, const torch::Tensor& x)
{
    std::int64_t kernelH = valueOr(params.kernelsize(), 0, 3), kernelW = valueOr(params.kernelsize(), 1, 3);
    std::int64_t strideH = valueOr(params.stride(), 0, 1), strideW = valueOr(params.stride(), 1, 1);
    Padding padding;
    if (params.globalpooling()) {
        // Global pooling ignores the stored kernel, stride and padding: one window covers the
        // whole plane, leaving a single value per channel.
        kernelH = x.size(2);
        kernelW = x.size(3);
        strideH = strideW = 1;
    } else if (params.has_valid()) {
        padding = validPadding(params.valid());
    } else if (params.has_same()) {
        padding = samePadding(params.same(), x.size(2), x.size(3), kernelH, kernelW, strideH, strideW);
    } else {
        unsupported("A pooling layer has no supported padding type.");
    }
    switch (params.type()) {
    case coreml::PoolingLayerParams::MAX:
        // Padding with negative infinity keeps padded cells from winning the maximum. Zero would
        // win wherever the real values are all negative.
        return torch::max_pool2d(pad(x, padding, -std::numeric_limits<double>::infinity()), {kernelH, kernelW},
                                 {strideH, strideW});
    case coreml::PoolingLayerParams::AVERAGE: {
        // avg_pool2d divides by the full kernel area, so multiplying by it restores the plain sum.
        // A 3x3 window in a corner with padding 1 covers 4 real cells; if each is 1, the sum is 4
        // and the result is 4/9 with padding counted, or 4/4 = 1 without.
        const auto sums = torch::avg_pool2d(pad(x, padding, 0.0), {kernelH, kernelW}, {strideH, strideW}) *
                          static_cast<double>(kernelH * kernelW);
        if (!params.avgpoolexcludepadding())
            return sums / static_cast<double>(kernelH * kernelW);
        // Pooling a tensor of ones with zero padding gives the number of real cells under each
        // window, which is the divisor when padding is excluded.
        const auto counts =
            torch::avg_pool2d(pad(torch::ones_like(x), padding, 0.0), {kernelH, kernelW}, {strideH, strideW}) *
            static_cast<double>(kernelH * kernelW);
        return sums / counts;
    }
    default:
        unsupported("L2 pooling is not supported by the reference evaluator.");
    }
}

torch::Tensor unary(const coreml::UnaryFunctionLayerParams& params, const torch::Tensor& input)
{
    // Zero is read as not set, giving a scale of 1 and an epsilon of 1e-6. A model therefore
    // cannot ask for a scale of exactly 0.
    const double scale = params.scale() == 0.0f ? 1.0 : params.scale();
    const double epsilon = params.epsilon() == 0.0f ? 1e-6 : params.epsilon();
    // Scale and shift apply to the input before every function. Epsilon is added afterwards, and
    // only for the two reciprocal functions.
    const auto x = input * scale + params.shift();
    switch (params.type()) {
    case coreml::UnaryFunctionLayerParams::SQRT:
        return torch::sqrt(x);
    case coreml::UnaryFunctionLayerParams::RSQRT:
        return torch::rsqrt(x + epsilon);
    case coreml::UnaryFunctionLayerParams::INVERSE:
        return 1.0 / (x + epsilon);
    case coreml::UnaryFunctionLayerParams::POWER:
        return torch::pow(x, params.alpha());
    case coreml::UnaryFunctionLayerParams::EXP:
        return torch::exp(x);
    case coreml::UnaryFunctionLayerParams::LOG:
        return torch::log(x);
    case coreml::UnaryFunctionLayerParams::ABS:
        return torch::abs(x);
    case coreml::UnaryFunctionLayerParams::THRESHOLD:
        // Alpha is a lower bound: smaller values are raised to it and larger ones pass unchanged.
        return torch::clamp_min(x, params.alpha());
    default:
        unsupported("Unknown unary function.");
    }
}

torch::Tensor slice(const coreml::SliceLayerParams& params, const torch::Tensor& x)
{
    // The layer counts its axes from the channel, while dimension 0 of a blob is the fixed leading
    // 1, hence the offset.
    const std::int64_t dimension = 1 + static_cast<std::int64_t>(params.axis());
    const std::int64_t size = x.size(dimension);
    std::int64_t start = params.startindex();
    std::int64_t end = params.endindex();
    if (start < 0)
        start += size;
    // Negative indexes count from the end: with size 8, start -3 and end -1 become 5 and 7. An end
    // of 0 after a negative start means through to the last value, so -3 and 0 become 5 and 8. The
    // test uses the stored start index because start has already been shifted.
    if (end < 0)
        end += size;
    else if (end == 0 && params.startindex() < 0)
        end = size;
    // Empty ranges are refused along with those outside the blob, so a slice yields at least one
    // value.
    if (params.stride() < 1 || start < 0 || end > size || start >= end)
        unsupported("A slice layer has an invalid range.");
    return x.slice(dimension, start, end, static_cast<std::int64_t>(params.stride()));
}

// Blobs are [1, C, H, W] here, the runtime's rank-5 [Seq, Batch, C, H, W] with Seq and
// Batch 1. A channel-first reshape reinterprets the C, H, W values in row-major order.
torch::Tensor reshape(const coreml::ReshapeLayerParams& params, const torch::Tensor& x)
{
    const auto& target = params.targetshape();
    if (params.mode() != coreml::ReshapeLayerParams::CHANNEL_FIRST || (target.size() != 3 && target.size() != 4) ||
        (target.size() == 4 && target.Get(0) != 1))
        unsupported("Only channel-first reshapes within one sequence step are supported by the reference evaluator.");
    // A four-entry target begins with the sequence length, already checked to be 1, so the three
    // sizes start one place later.
    const int offset = target.size() == 4 ? 1 : 0;
    const std::vector<std::int64_t> shape{1, target.Get(offset), target.Get(offset + 1), target.Get(offset + 2)};
    if (shape[1] * shape[2] * shape[3] != x.numel())
        unsupported("A reshape layer changes the number of values.");
    // A view needs values laid out in order, which the result of an earlier slice may not have;
    // contiguous copies them when necessary.
    return x.contiguous().view(shape);
}

// A permutation of the axes [Seq, C, H, W]; the sequence axis must stay in place.
torch::Tensor permute(const coreml::PermuteLayerParams& params, const torch::Tensor& x)
{
    const auto& axes = params.axis();
    if (axes.size() != 4 || axes.Get(0) != 0)
        unsupported(
            "Only permutations of the channel, height and width axes are supported by the reference evaluator.");
    // The layer's axis numbers match the blob's dimensions because the leading 1 takes the
    // sequence place. Axes [0, 2, 3, 1] turn [1, C, H, W] into [1, H, W, C].
    return x
        .permute({0, static_cast<std::int64_t>(axes.Get(1)), static_cast<std::int64_t>(axes.Get(2)),
                  static_cast<std::int64_t>(axes.Get(3))})
        .contiguous();
}

torch::Tensor runLayer(const NeuralNetworkLayer& layer, const std::vector<torch::Tensor>& inputs)
{
    // Needs at least one input, which runNetwork checks before the call. Operations that take a
    // single input use this one and ignore any others.
    const auto& x = inputs.front();
    switch (layer.layer_case()) {
    case NeuralNetworkLayer::kConvolution:
        return convolution(layer.convolution(), x);
    case NeuralNetworkLayer::kPooling:
        return pooling(layer.pooling(), x);
    case NeuralNetworkLayer::kActivation:
        if (layer.activation().has_sigmoid())
            return torch::sigmoid(x);
        if (!layer.activation().has_relu())
            unsupported("Only ReLU activations are supported by the reference evaluator.");
        return torch::relu(x);
    case NeuralNetworkLayer::kInnerProduct: {
        const auto& params = layer.innerproduct();
        // The blob becomes one row of all its values, and the weights are stored as [outputs,
        // inputs], so multiplying by their transpose gives one row of outputs. LibTorch throws if
        // the number of values differs from the layer's input channels.
        const auto flat = x.reshape({1, -1});
        const auto weights = weightsOf(params.weights())
                                 .view({static_cast<std::int64_t>(params.outputchannels()),
                                        static_cast<std::int64_t>(params.inputchannels())});
        auto y = flat.mm(weights.t());
        if (params.hasbias())
            y = y + weightsOf(params.bias());
        // Back to four dimensions, with the outputs as channels, because later layers index
        // dimensions 1 to 3.
        return y.view({1, -1, 1, 1});
    }
    case NeuralNetworkLayer::kSoftmax:
        // Dimension 1 holds the channels, so the scores at each position sum to 1 across them.
        return torch::softmax(x, 1);
    case NeuralNetworkLayer::kUnary:
        return unary(layer.unary(), x);
    // Alpha is used only with a single input, as a constant to add. With several inputs,
    // broadcasting lets a [1, C, 1, 1] blob combine with a [1, C, H, W] one; multiplication below
    // follows the same pattern.
    case NeuralNetworkLayer::kAdd: {
        if (inputs.size() == 1)
            return x + layer.add().alpha();
        auto sum = x;
        for (std::size_t i = 1; i < inputs.size(); ++i)
            sum = sum + inputs[i];
        return sum;
    }
    case NeuralNetworkLayer::kMultiply: {
        if (inputs.size() == 1)
            return x * layer.multiply().alpha();
        auto product = x;
        for (std::size_t i = 1; i < inputs.size(); ++i)
            product = product * inputs[i];
        return product;
    }
    case NeuralNetworkLayer::kFlatten:
        if (layer.flatten().mode() != coreml::FlattenLayerParams::CHANNEL_FIRST)
            unsupported("Only channel-first flattening is supported by the reference evaluator.");
        return x.contiguous().view({1, -1, 1, 1});
    case NeuralNetworkLayer::kCrop: {
        const auto& params = layer.crop();
        if (inputs.size() != 2 || params.offset_size() != 2)
            unsupported("Only crops to the size of a second input are supported by the reference evaluator.");
        const auto top = static_cast<std::int64_t>(params.offset(0));
        const auto left = static_cast<std::int64_t>(params.offset(1));
        // The second input supplies only the target height and width; its values are not used.
        const auto height = inputs[1].size(2);
        const auto width = inputs[1].size(3);
        if (top + height > x.size(2) || left + width > x.size(3))
            unsupported("A crop reaches outside its input.");
        return x.slice(2, top, top + height).slice(3, left, left + width);
    }
    case NeuralNetworkLayer::kUpsample: {
        const auto& params = layer.upsample();
        if (params.mode() != coreml::UpsampleLayerParams::NN || params.scalingfactor_size() != 2)
            unsupported("Only nearest-neighbour upsampling is supported by the reference evaluator.");
        // Every value repeated in a block of scalingFactor[0] rows and scalingFactor[1] columns.
        return x.repeat_interleave(static_cast<std::int64_t>(params.scalingfactor(0)), 2)
            .repeat_interleave(static_cast<std::int64_t>(params.scalingfactor(1)), 3);
    }
    case NeuralNetworkLayer::kConcat:
        if (layer.concat().sequenceconcat())
            unsupported("Sequence concatenation is not supported by the reference evaluator.");
        // Joins along the channels, so blobs of 16 and 32 channels give 48. Their heights and
        // widths must agree, or LibTorch throws.
        return torch::cat(inputs, 1);
    case NeuralNetworkLayer::kSlice:
        return slice(layer.slice(), x);
    case NeuralNetworkLayer::kReshape:
        return reshape(layer.reshape(), x);
    case NeuralNetworkLayer::kPermute:
        return permute(layer.permute(), x);
    default:
        unsupported("The layer “" + layer.name() + "” is of a kind the reference evaluator does not know.");
    }
}

using Blobs = std::unordered_map<std::string, torch::Tensor>;

// The blobs a network computes for one picture: the picture scaled to the image input, the
// preprocessing scaler, then every layer in order. Classifier and plain networks share this.
template <class Network>
Blobs runNetwork(const coreml::ModelDescription& description, const Network& network, const QImage& picture)
{
    if (description.input_size() != 1 || !description.input(0).type().has_imagetype())
        unsupported("The network must have exactly one image input.");
    const auto& input = description.input(0);
    const auto& imageType = input.type().imagetype();
    if (imageType.colorspace() != coreml::ImageFeatureType::RGB)
        unsupported("Only RGB image inputs are supported by the reference evaluator.");

    // A picture inside the model's size range is read as it is; any other is scaled to the
    // model's default size, as a runtime would have to.
    int width = static_cast<int>(imageType.width());
    int height = static_cast<int>(imageType.height());
    if (imageType.has_imagesizerange()) {
        // Both bounds are inclusive, and a negative upper bound means no limit. Width and height
        // must both fit, otherwise the default size is used for both.
        const auto inside = [](const coreml::SizeRange& range, int side) {
            return side >= static_cast<int>(range.lowerbound()) &&
                   (range.upperbound() < 0 || side <= range.upperbound());
        };
        const auto& range = imageType.imagesizerange();
        if (inside(range.widthrange(), picture.width()) && inside(range.heightrange(), picture.height())) {
            width = picture.width();
            height = picture.height();
        }
    }
    QImage image = picture;
    if (image.width() != width || image.height() != height)
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Fixes the layout the loop below relies on: three bytes per pixel in the order red, green,
    // blue.
    image = image.convertToFormat(QImage::Format_RGB888);
    auto pixels = torch::empty({1, 3, height, width}, torch::kFloat);
    auto access = pixels.accessor<float, 4>();
    for (int y = 0; y < height; ++y) {
        // The row address is fetched anew for each line because QImage may pad rows, so the rows
        // need not follow one another without gaps.
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                access[0][c][y][x] = row[3 * x + c];
    }
    // Pixels enter as floats from 0 to 255. The scaler multiplies first and adds the bias
    // afterwards: with a scale of 0.5 and a red bias of -1, a red value of 200 becomes 99.
    for (const auto& step : network.preprocessing()) {
        if (step.featurename() != input.name() || !step.has_scaler())
            unsupported("Only an image scaler is supported as preprocessing.");
        const auto& scaler = step.scaler();
        const auto biases = torch::tensor({scaler.redbias(), scaler.greenbias(), scaler.bluebias()}).view({1, 3, 1, 1});
        pixels = pixels * scaler.channelscale() + biases;
    }

    Blobs blobs;
    // Stored before the layers run so that they can read the picture by the input's name. It also
    // reserves that name, so a layer writing to it is refused.
    blobs[input.name()] = pixels;
    for (const auto& layer : network.layers()) {
        if (layer.output_size() != 1)
            unsupported("The layer “" + layer.name() + "” must have exactly one output.");
        // Each blob is written once, so what a layer reads does not depend on a later overwrite.
        if (blobs.count(layer.output(0)) != 0)
            unsupported("The blob “" + layer.output(0) + "” is produced twice.");
        // Constants are handled here because they have no inputs, while runLayer reads its first
        // input straight away.
        if (layer.layer_case() == NeuralNetworkLayer::kLoadConstant) {
            const auto& params = layer.loadconstant();
            if (params.shape_size() != 3 || !layer.input().empty())
                unsupported("A constant layer needs a [C, H, W] shape and no inputs.");
            const std::vector<std::int64_t> shape{1, static_cast<std::int64_t>(params.shape(0)),
                                                  static_cast<std::int64_t>(params.shape(1)),
                                                  static_cast<std::int64_t>(params.shape(2))};
            const auto values = weightsOf(params.data());
            if (values.numel() != shape[1] * shape[2] * shape[3])
                unsupported("A constant layer has the wrong number of values.");
            blobs[layer.output(0)] = values.view(shape);
            continue;
        }
        std::vector<torch::Tensor> inputs;
        for (const auto& name : layer.input()) {
            // Layers run in stored order, so a layer must come after those that produce its
            // inputs; otherwise the name is not found yet.
            const auto found = blobs.find(name);
            if (found == blobs.end())
                unsupported("The layer “" + layer.name() + "” reads the unknown blob “" + name + "”.");
            // Copying a tensor handle shares the underlying values, so this does not duplicate the
            // blob.
            inputs.push_back(found->second);
        }
        if (inputs.empty())
            unsupported("The layer “" + layer.name() + "” has no inputs.");
        blobs[layer.output(0)] = runLayer(layer, inputs);
    }
    return blobs;
}

} // namespace

std::map<std::string, double> evaluateClassifier(const coreml::Model& model, const QImage& picture)
{
    if (!model.has_neuralnetworkclassifier())
        unsupported("The model is not a neural-network classifier.");
    const auto& network = model.neuralnetworkclassifier();
    try {
        // Nothing is trained here, so gradient recording is switched off for the scope.
        torch::NoGradGuard noGrad;
        const Blobs blobs = runNetwork(model.description(), network, picture);
        const auto found = blobs.find(network.labelprobabilitylayername());
        if (found == blobs.end())
            unsupported("The classifier's probability blob is never produced.");
        const auto scores = found->second.reshape({-1}).to(torch::kDouble);
        const auto& labels = network.stringclasslabels().vector();
        // Scores and labels are paired by position below, so equal counts are a precondition for
        // that loop.
        if (scores.numel() != labels.size())
            unsupported("The classifier has a different number of scores and class labels.");
        // The map orders entries by label and not by class index. Were a label to occur twice, the
        // later score would replace the earlier one.
        std::map<std::string, double> result;
        for (int k = 0; k < labels.size(); ++k)
            result[labels.Get(k)] = scores[k].item<double>();
        return result;
    } catch (const c10::Error& error) {
        // LibTorch reports failures such as mismatched shapes as its own error type; callers
        // receive them as an invalid model, with the message but no backtrace.
        throw TrainingError(TrainingError::Kind::invalidModel,
                            std::string("The model could not be evaluated: ") + error.what_without_backtrace());
    }
}

std::map<std::string, std::vector<double>> evaluateNeuralNetwork(const coreml::Model& model, const QImage& picture)
{
    if (!model.has_neuralnetwork())
        unsupported("The model is not a neural network.");
    try {
        torch::NoGradGuard noGrad;
        const Blobs blobs = runNetwork(model.description(), model.neuralnetwork(), picture);
        std::map<std::string, std::vector<double>> result;
        // Only the outputs declared in the description are returned; intermediate blobs are
        // dropped with the map.
        for (const auto& output : model.description().output()) {
            const auto found = blobs.find(output.name());
            if (found == blobs.end())
                unsupported("The output “" + output.name() + "” is never produced.");
            // The raw pointer copy below needs doubles lying next to each other, hence the
            // conversion and contiguous. Shape is lost: a [1, 2, 3, 4] blob becomes 24 values in
            // channel, row, column order.
            const auto values = found->second.reshape({-1}).to(torch::kDouble).contiguous();
            result[output.name()].assign(values.data_ptr<double>(), values.data_ptr<double>() + values.numel());
        }
        return result;
    } catch (const c10::Error& error) {
        throw TrainingError(TrainingError::Kind::invalidModel,
                            std::string("The model could not be evaluated: ") + error.what_without_backtrace());
    }
}

} // namespace scorvane::learning::engine
