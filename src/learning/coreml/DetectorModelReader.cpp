#include "learning/coreml/DetectorModelReader.h"

#include "learning/TrainingError.h"
#include "learning/coreml/ModelFile.h"

#include <cmath>

namespace scorvane::learning::coreml {

namespace {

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
    layer.inputs = static_cast<int>(params.kernelchannels());
    layer.outputs = static_cast<int>(params.outputchannels());
    layer.kernel = firstOr1(params.kernelsize());
    layer.stride = firstOr1(params.stride());
    layer.dilation = firstOr1(params.dilationfactor());
    layer.padding = params.valid().paddingamounts().borderamounts().empty()
                        ? 0
                        : static_cast<int>(params.valid().paddingamounts().borderamounts(0).startedgesize());
    layer.weights.assign(params.weights().floatvalue().begin(), params.weights().floatvalue().end());
    layer.bias.assign(params.bias().floatvalue().begin(), params.bias().floatvalue().end());
    const auto expectedWeights =
        static_cast<std::size_t>(layer.outputs) * static_cast<std::size_t>(layer.inputs) * layer.kernel * layer.kernel;
    if (layer.inputs < 1 || layer.outputs < 1 || layer.weights.size() != expectedWeights ||
        layer.bias.size() != static_cast<std::size_t>(layer.outputs))
        notADetector(path, "a convolution's weights do not match its size.");
    return layer;
}

} // namespace

ObjectDetector readDetectorModel(const QString& path)
{
    const Model model = readModelFile(path);
    if (model.has_neuralnetworkclassifier())
        notADetector(path, "it is a shot confirmer.");
    if (!model.has_pipeline() || model.pipeline().models_size() != 2 ||
        !model.pipeline().models(0).has_neuralnetwork() || !model.pipeline().models(1).has_nonmaximumsuppression())
        notADetector(path, "it is not a network followed by non-maximum suppression.");

    ObjectDetector::Network network;
    for (const NeuralNetworkLayer& layer : model.pipeline().models(0).neuralnetwork().layers())
        if (layer.has_convolution())
            network.layers.push_back(convolutionOf(layer.convolution(), path));
    if (network.layers.empty())
        notADetector(path, "its network has no convolutions.");
    for (std::size_t i = 1; i < network.layers.size(); ++i)
        if (network.layers[i].inputs != network.layers[i - 1].outputs)
            notADetector(path, "its convolutions do not follow one another.");

    const NonMaximumSuppression& suppression = model.pipeline().models(1).nonmaximumsuppression();
    if (suppression.stringclasslabels().vector_size() != 1)
        notADetector(path, "it does not detect exactly one class.");
    ObjectDetector::Thresholds thresholds;
    thresholds.iou = suppression.iouthreshold();
    thresholds.confidence = suppression.confidencethreshold();
    if (!std::isfinite(thresholds.iou) || !std::isfinite(thresholds.confidence))
        notADetector(path, "its thresholds are not numbers.");

    const DetectorMetrics unmeasured{0, 0, std::nan(""), std::nan("")};
    return ObjectDetector(QString::fromStdString(suppression.stringclasslabels().vector(0)), std::move(network),
                          thresholds, unmeasured, unmeasured);
}

} // namespace scorvane::learning::coreml
