/*
 * Rebuilds an ImageClassifier from a model file: the file is parsed, its kind is checked, the two
 * head layers are looked up by name, and their values are copied out and checked against each
 * other before the classifier is made. Each failed check ends in notAConfirmer, which throws, so
 * the code after a check can rely on what it tested.
 */
#include "learning/coreml/ClassifierModelReader.h"

#include "learning/FeatureLayout.h"
#include "learning/TrainingError.h"
#include "learning/coreml/ModelFile.h"

#include <cmath>

namespace scorvane::learning::coreml {

namespace {

[[noreturn]] void notAConfirmer(const QString& path, const char* reason)
{
    throw TrainingError(
        TrainingError::Kind::invalidModel,
        QStringLiteral("“%1” is not a shot confirmer: %2").arg(path, QString::fromUtf8(reason)).toStdString());
}

// Returns a pointer into network, valid only while the owning model lives, or null when no inner
// product has that name.
const InnerProductLayerParams* innerProductNamed(const NeuralNetworkClassifier& network, const std::string& name)
{
    for (const NeuralNetworkLayer& layer : network.layers())
        if (layer.name() == name && layer.has_innerproduct())
            return &layer.innerproduct();
    return nullptr;
}

} // namespace

ImageClassifier readClassifierModel(const QString& path)
{
    const Model model = readModelFile(path);
    // The model kind is a oneof, so a pipeline would fail the next test too; testing it first
    // gives the more specific message.
    if (model.has_pipeline())
        notAConfirmer(path, "it is a hole detector.");
    if (!model.has_neuralnetworkclassifier())
        notAConfirmer(path, "it is not a neural-network classifier.");
    const NeuralNetworkClassifier& network = model.neuralnetworkclassifier();

    // The head is the inner product "hidden" on the feature vector, a ReLU, and the inner
    // product "scores" with one row per class.
    const InnerProductLayerParams* hidden = innerProductNamed(network, "hidden");
    const InnerProductLayerParams* scores = innerProductNamed(network, "scores");
    if (!hidden || !scores)
        notAConfirmer(path, "its head layers are missing.");
    std::vector<QString> classLabels;
    for (const std::string& label : network.stringclasslabels().vector())
        classLabels.push_back(QString::fromStdString(label));

    ImageClassifier::Head head;
    head.hiddenWeights.assign(hidden->weights().floatvalue().begin(), hidden->weights().floatvalue().end());
    head.hiddenBias.assign(hidden->bias().floatvalue().begin(), hidden->bias().floatvalue().end());
    head.weights.assign(scores->weights().floatvalue().begin(), scores->weights().floatvalue().end());
    head.bias.assign(scores->bias().floatvalue().begin(), scores->bias().floatvalue().end());
    // The bias count fixes the hidden width and the rest must agree: 64 hidden units and 3 classes
    // need 192 score weights. Weights stored in an encoding other than floatvalue read as empty
    // and are rejected here.
    const std::size_t hiddenCount = head.hiddenBias.size();
    if (classLabels.size() < 2 || hiddenCount == 0 || hidden->inputchannels() != features::count ||
        head.hiddenWeights.size() != hiddenCount * features::count || head.bias.size() != classLabels.size() ||
        head.weights.size() != classLabels.size() * hiddenCount)
        notAConfirmer(path, "its head does not match the feature layers and classes.");

    const ClassifierMetrics unmeasured{std::nan(""), 0};
    return ImageClassifier(std::move(classLabels), std::move(head), unmeasured, unmeasured);
}

} // namespace scorvane::learning::coreml
