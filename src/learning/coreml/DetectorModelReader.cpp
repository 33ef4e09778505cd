/*
 * Turns a saved pipeline back into an ObjectDetector by pattern-matching the layers it holds.
 * readDetectorModel checks the pipeline's shape, then networkOf folds runs of file layers into
 * single steps, calling convolutionOf for the weights. That walk ends at the blob "head"; a second
 * pass over the same layers picks up two scalars that sit outside the steps. Whatever does not fit
 * the expected pattern goes to notADetector, which throws, so a caller gets a complete detector or
 * an exception.
 */
#include "learning/coreml/DetectorModelReader.h"

#include "learning/TrainingError.h"
#include "learning/coreml/DetectorModelBuilder.h"
#include "learning/coreml/ModelFile.h"

#include <cmath>
#include <map>
#include <string>

namespace scorvane::learning::coreml {

namespace {

// Being noreturn, it lets the lambdas and functions below call it in place of returning a value.
// Both placeholders are filled in one arg call, so a "%2" inside the path is left as it is.
[[noreturn]] void notADetector(const QString& path, const char* reason)
{
    throw TrainingError(
        TrainingError::Kind::invalidModel,
        QStringLiteral("“%1” is not a hole detector: %2").arg(path, QString::fromUtf8(reason)).toStdString());
}

// The first value of a repeated size field (the writer states both axes alike); 1 when absent.
int firstOr1(const google::protobuf::RepeatedField<std::uint64_t>& values)
{
    return values.empty() ? 1 : static_cast<int>(values.Get(0));
}

ObjectDetector::Convolution convolutionOf(const ConvolutionLayerParams& params, const QString& path)
{
    ObjectDetector::Convolution layer;
    layer.groups = params.ngroups() == 0 ? 1 : static_cast<int>(params.ngroups());
    // The file counts input channels per group, the Layer counts them all: 1 kernel channel in 32
    // groups gives 32 inputs.
    layer.inputs = static_cast<int>(params.kernelchannels()) * layer.groups;
    layer.outputs = static_cast<int>(params.outputchannels());
    layer.kernel = firstOr1(params.kernelsize());
    layer.stride = firstOr1(params.stride());
    layer.dilation = firstOr1(params.dilationfactor());
    // An unset padding message reads as an empty one, which means no padding. Only the first
    // border is taken, and inference applies it to both axes.
    const auto& borders = params.valid().paddingamounts().borderamounts();
    const std::uint64_t before = borders.empty() ? 0 : borders.Get(0).startedgesize();
    const std::uint64_t after = borders.empty() ? 0 : borders.Get(0).endedgesize();
    // The writer pads no more than a kernel reaches; more would only make a damaged file
    // ask for vast blobs.
    const auto span = static_cast<std::uint64_t>(std::max(0, (layer.kernel - 1) * layer.dilation + 1));
    // Compared while still 64 bits wide, because narrowing to int first could make a huge value
    // look small. A kernel of 3 with dilation 2 reaches 5 pixels, so 5 passes and 6 does not.
    if (before > span || after > span)
        notADetector(path, "a convolution pads more than its kernel reaches.");
    layer.paddingBefore = static_cast<int>(before);
    layer.paddingAfter = static_cast<int>(after);
    layer.weights.assign(params.weights().floatvalue().begin(), params.weights().floatvalue().end());
    layer.bias.assign(params.bias().floatvalue().begin(), params.bias().floatvalue().end());
    // Uses channels per group, not all inputs: 32 outputs, 1 kernel channel and a 3 x 3 kernel
    // need 32 x 1 x 9 = 288 weights.
    const auto expectedWeights = static_cast<std::size_t>(layer.outputs) * params.kernelchannels() *
                                 static_cast<std::size_t>(layer.kernel * layer.kernel);
    if (layer.inputs < 1 || layer.outputs < 1 || layer.weights.size() != expectedWeights ||
        layer.bias.size() != static_cast<std::size_t>(layer.outputs))
        notADetector(path, "a convolution's weights do not match its size.");
    return layer;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    // The length test must come first, since the subtraction would wrap around for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The network's steps from the layers ObjectDetector::write made, up to the head: a step's
// blob is named after it, with "_linear" while its activation follows ("_relu" and "_neg" in
// between for a ReLU6), and "_doubled" between an upsampling and the crop to its reference.
ObjectDetector::Network networkOf(const NeuralNetwork& written, const QString& path)
{
    using Layer = ObjectDetector::Layer;
    ObjectDetector::Network network;
    // The picture itself is step -1, the index by which a layer's inputs refer to it at inference.
    std::map<std::string, int> steps{{detectorImageInputName, -1}}; // finished blob -> step
    std::map<std::string, int> open;                                // unfinished blob -> step
    std::map<std::string, int> doubled;                             // upsampled blob -> its source step
    // Steps look up their inputs among finished blobs, so a layer that reads a blob still awaiting
    // its activation, or one not yet produced, is rejected. This keeps each input index below the
    // step's own.
    auto lookup = [&](const std::map<std::string, int>& blobs, const std::string& name) {
        const auto found = blobs.find(name);
        if (found == blobs.end())
            notADetector(path, "its network's layers are not the ones this trainer writes.");
        return found->second;
    };
    for (const NeuralNetworkLayer& layer : written.layers()) {
        if (layer.output_size() != 1)
            notADetector(path, "a layer has more than one output.");
        const std::string& output = layer.output(0);
        auto input = [&](int k) {
            if (k >= layer.input_size())
                notADetector(path, "a layer lacks an input.");
            return layer.input(k);
        };
        // The name alone decides whether the step is finished: "a_linear" waits in open for its
        // activation, while "a" can be read at once.
        auto append = [&](Layer step) {
            network.layers.push_back(std::move(step));
            const int index = static_cast<int>(network.layers.size()) - 1;
            (endsWith(output, "_linear") ? open : steps)[output] = index;
        };
        if (layer.has_convolution()) {
            Layer step;
            step.inputs = {lookup(steps, input(0))};
            step.convolution = convolutionOf(layer.convolution(), path);
            append(std::move(step));
        } else if (layer.has_add() && layer.input_size() == 2) {
            Layer step;
            step.kind = Layer::Kind::add;
            step.inputs = {lookup(steps, input(0)), lookup(steps, input(1))};
            append(std::move(step));
        } else if (layer.has_upsample()) {
            // Adds no step yet; the crop that follows supplies the reference whose size the result
            // is cut to, and the two become one upsample step.
            doubled[output] = lookup(steps, input(0));
        } else if (layer.has_crop() && layer.input_size() == 2) {
            Layer step;
            step.kind = Layer::Kind::upsample;
            step.inputs = {lookup(doubled, input(0)), lookup(steps, input(1))};
            append(std::move(step));
        } else if (layer.has_activation() && layer.activation().has_relu()) {
            const int index = lookup(open, input(0));
            // A ReLU6 passes its step index along: "a_linear", "a_relu" and "a_neg" are all open
            // under, say, index 4, until the multiply yields "a", marks step 4 as relu6 and
            // finishes it. A plain ReLU finishes the step here.
            if (endsWith(output, "_relu")) {
                open[output] = index;
            } else {
                network.layers[static_cast<std::size_t>(index)].activation = ObjectDetector::Activation::relu;
                steps[output] = index;
            }
        } else if (layer.has_unary() && open.count(input(0)) != 0) {
            open[output] = open[input(0)];
        } else if (layer.has_multiply() && open.count(input(0)) != 0) {
            const int index = open[input(0)];
            network.layers[static_cast<std::size_t>(index)].activation = ObjectDetector::Activation::relu6;
            steps[output] = index;
        } else {
            notADetector(path, "its network's layers are not the ones this trainer writes.");
        }
        // Later layers are not network steps, and many kinds of them would be refused above, so
        // the walk must stop here.
        if (steps.count("head") != 0)
            break;
    }
    // Inference takes the last step's output as the head, so the head must be the last step
    // appended, not merely present.
    if (network.layers.empty() || steps.count("head") == 0 ||
        steps["head"] != static_cast<int>(network.layers.size()) - 1)
        notADetector(path, "its network has no head.");
    return network;
}

} // namespace

ObjectDetector readDetectorModel(const QString& path)
{
    const Model model = readModelFile(path);
    if (model.has_neuralnetworkclassifier())
        notADetector(path, "it is a shot confirmer.");
    // The count is tested first, so models(0) and models(1) are only reached when both exist.
    if (!model.has_pipeline() || model.pipeline().models_size() != 2 ||
        !model.pipeline().models(0).has_neuralnetwork() || !model.pipeline().models(1).has_nonmaximumsuppression())
        notADetector(path, "it is not a network followed by non-maximum suppression.");

    const NeuralNetwork& written = model.pipeline().models(0).neuralnetwork();
    ObjectDetector::Network network = networkOf(written, path);
    // Models written before the boxes took part of their size and score from the picture have
    // no such layers.
    const std::string sizePart = std::string("x") + pictureLogSizePart;
    for (const NeuralNetworkLayer& layer : written.layers()) {
        // Layers past the head have not been checked by networkOf, so one with another output
        // count is skipped here, not refused.
        if (layer.output_size() != 1)
            continue;
        if (layer.output(0) == sizePart && layer.has_multiply())
            network.pictureSizeWeight = layer.multiply().alpha();
        else if (layer.output(0) == sizeFitName && layer.has_unary())
            network.sizeMisfitPenalty = -layer.unary().scale();
    }
    // The weight blends each cell's own log size with the picture's mean, hence the range 0 to 1.
    // NaN fails both comparisons, so it needs the isfinite test.
    if (!std::isfinite(network.pictureSizeWeight) || network.pictureSizeWeight < 0 || network.pictureSizeWeight > 1)
        notADetector(path, "its share of the picture's typical hole size is not between 0 and 1.");
    // Scores are multiplied by exp(-penalty x misfit), so a negative penalty would raise the
    // scores of ill-fitting boxes.
    if (!std::isfinite(network.sizeMisfitPenalty) || network.sizeMisfitPenalty < 0)
        notADetector(path, "its penalty for boxes unlike the picture's typical hole is negative or not a number.");

    const NonMaximumSuppression& suppression = model.pipeline().models(1).nonmaximumsuppression();
    if (suppression.stringclasslabels().vector_size() != 1)
        notADetector(path, "it does not detect exactly one class.");
    ObjectDetector::Thresholds thresholds;
    thresholds.iou = suppression.iouthreshold();
    thresholds.confidence = suppression.confidencethreshold();
    if (!std::isfinite(thresholds.iou) || !std::isfinite(thresholds.confidence))
        notADetector(path, "its thresholds are not numbers.");

    // NaN keeps the absent measurements from passing for real results of zero.
    const DetectorMetrics unmeasured{0, 0, std::nan(""), std::nan("")};
    return ObjectDetector(QString::fromStdString(suppression.stringclasslabels().vector(0)), std::move(network),
                          thresholds, unmeasured, unmeasured);
}

} // namespace scorvane::learning::coreml
