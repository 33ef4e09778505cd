/*
 * Writes an image classifier as a Core ML neural network that takes the picture itself, with the
 * feature computation built from network layers. The picture becomes grey, is cut into its before
 * and after halves, and each half is normalised and searched at several scales for dark and light
 * spots that are new in the after half. The pooled measurements are joined into one vector, which
 * goes through the classifier's two fully connected layers and a softmax. Layers refer to each
 * other by blob name, so every name must be unique and every input must be written before its use.
 */
#include "learning/coreml/ClassifierModelBuilder.h"
#include "learning/coreml/NetworkLayers.h"

#include "learning/FeatureLayout.h"
#include "learning/Picture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace scorvane::learning::coreml {

namespace {

namespace f = features;

// Appends layers in topological order; every method returns the name of the blob made.
class LayerWriter {
public:
    // Keeps a reference, so the network must outlive the writer.
    explicit LayerWriter(NeuralNetworkClassifier& network)
        : network_(network)
    {}

    // A 1 x 1 convolution with three input channels and one output is a weighted sum per pixel.
    // The weights must follow the channel order red, green, blue.
    std::string greyConvolution(const std::string& input, const std::string& output)
    {
        auto& layer = add(output, {input});
        auto* convolution = layer.mutable_convolution();
        convolution->set_outputchannels(1);
        convolution->set_kernelchannels(3);
        convolution->add_kernelsize(1);
        convolution->add_kernelsize(1);
        convolution->add_stride(1);
        convolution->add_stride(1);
        validPadding(convolution->mutable_valid());
        convolution->set_hasbias(false);
        auto* weights = convolution->mutable_weights();
        weights->add_floatvalue(f::redWeight);
        weights->add_floatvalue(f::greenWeight);
        weights->add_floatvalue(f::blueWeight);
        return output;
    }

    // The end is exclusive: 0 to 1 on the channel axis takes channel 0 alone.
    std::string slice(const std::string& input, const std::string& output, SliceLayerParams::SliceAxis axis, int start,
                      int end)
    {
        auto* params = add(output, {input}).mutable_slice();
        params->set_axis(axis);
        params->set_startindex(start);
        params->set_endindex(end);
        params->set_stride(1);
        return output;
    }

    // Joins along the channel axis, so two one-channel blobs make one blob with two channels.
    std::string concat(const std::vector<std::string>& inputs, const std::string& output)
    {
        add(output, inputs).mutable_concat();
        return output;
    }

    // Reduces each channel to a single value over its whole area, so no kernel size is given.
    std::string globalPool(const std::string& input, const std::string& output, PoolingLayerParams::PoolingType type)
    {
        auto* pooling = add(output, {input}).mutable_pooling();
        pooling->set_type(type);
        pooling->set_globalpooling(true);
        validPadding(pooling->mutable_valid());
        return output;
    }

    // Stride-1 pooling that keeps the size; padded cells never count.
    std::string samePool(const std::string& input, const std::string& output, PoolingLayerParams::PoolingType type,
                         int kernel)
    {
        auto* pooling = add(output, {input}).mutable_pooling();
        pooling->set_type(type);
        pooling->add_kernelsize(static_cast<std::uint64_t>(kernel));
        pooling->add_kernelsize(static_cast<std::uint64_t>(kernel));
        pooling->add_stride(1);
        pooling->add_stride(1);
        pooling->mutable_same()->set_asymmetrymode(SamePadding::BOTTOM_RIGHT_HEAVY);
        // In a corner, a 3 x 3 average therefore divides by the 4 real cells instead of 9, and
        // borders don't look darker or lighter than they are.
        pooling->set_avgpoolexcludepadding(true);
        return output;
    }

    // Averages separate 2 x 2 blocks. Without padding, an odd last row or column is dropped: a
    // side of 5 gives 2.
    std::string halve(const std::string& input, const std::string& output)
    {
        auto* pooling = add(output, {input}).mutable_pooling();
        pooling->set_type(PoolingLayerParams::AVERAGE);
        pooling->add_kernelsize(2);
        pooling->add_kernelsize(2);
        pooling->add_stride(2);
        pooling->add_stride(2);
        validPadding(pooling->mutable_valid());
        return output;
    }

    // Multiplies element by element, then by alpha. A 1 x 1 input is applied to every cell of its
    // channel, and a single input is just scaled by alpha.
    std::string multiply(const std::vector<std::string>& inputs, const std::string& output, float alpha = 1.0f)
    {
        auto* params = add(output, inputs).mutable_multiply();
        params->set_alpha(alpha);
        return output;
    }

    std::string addBlobs(const std::vector<std::string>& inputs, const std::string& output)
    {
        add(output, inputs).mutable_add();
        return output;
    }

    // a - b, written as a plus (-1 times b).
    std::string subtract(const std::string& a, const std::string& b, const std::string& output)
    {
        // This adds a second blob, named after the output with a suffix; that name must be free as
        // well.
        const auto negated = multiply({b}, output + "_negated", -1.0f);
        return addBlobs({a, negated}, output);
    }

    std::string unary(const std::string& input, const std::string& output, UnaryFunctionLayerParams::Operation type,
                      float epsilon = 0.0f)
    {
        auto* params = add(output, {input}).mutable_unary();
        params->set_type(type);
        // RSQRT computes 1 / sqrt(x + epsilon); ABS makes no use of the epsilon.
        params->set_epsilon(epsilon);
        params->set_scale(1.0f);
        return output;
    }

    std::string relu(const std::string& input, const std::string& output)
    {
        add(output, {input}).mutable_activation()->mutable_relu();
        return output;
    }

    // A fully connected layer: outputs x inputs row-major weights and one bias per output.
    std::string innerProduct(const std::string& input, const std::string& output, const std::vector<float>& weights,
                             const std::vector<float>& bias)
    {
        auto* params = add(output, {input}).mutable_innerproduct();
        // The input count follows from the sizes: 12 weights and 3 biases mean 4 inputs. The bias
        // must not be empty, and the weights must hold a full row for each output.
        params->set_inputchannels(weights.size() / bias.size());
        params->set_outputchannels(bias.size());
        params->set_hasbias(true);
        params->mutable_weights()->mutable_floatvalue()->Add(weights.begin(), weights.end());
        params->mutable_bias()->mutable_floatvalue()->Add(bias.begin(), bias.end());
        return output;
    }

    std::string softmax(const std::string& input, const std::string& output)
    {
        add(output, {input}).mutable_softmax();
        return output;
    }

private:
    NeuralNetworkLayer& add(const std::string& output, const std::vector<std::string>& inputs)
    {
        return appendLayer(network_, output, inputs);
    }

    // One border amount for the height and one for the width, both left at zero.
    static void validPadding(ValidPadding* padding)
    {
        auto* amounts = padding->mutable_paddingamounts();
        amounts->add_borderamounts();
        amounts->add_borderamounts();
    }

    NeuralNetworkClassifier& network_;
};

// Appends the layers that measure the picture and collects the names of the pooled results. Their
// order is a contract with the classifier's head, whose weights address features by position:
// reordering the pushes would pair weights with the wrong measurements.
void writeFeatureLayers(LayerWriter& w, const std::string& input, std::vector<std::string>& featureBlobs)
{
    const auto grey = w.greyConvolution(input, "grey");
    const auto rows = w.slice(grey, "content", SliceLayerParams::HEIGHT_AXIS, f::contentTop, f::contentBottom);
    const auto before = w.slice(rows, "before", SliceLayerParams::WIDTH_AXIS, 0, f::halfWidth);
    const auto after = w.slice(rows, "after", SliceLayerParams::WIDTH_AXIS, f::halfWidth, 2 * f::halfWidth);
    // From here channel 0 is the before half and channel 1 the after half. Pooling works per
    // channel, so each half gets its own mean and variance.
    const auto halves = w.concat({before, after}, "halves");

    // Normalises each half to mean 0 and variance near 1, which takes out differences in
    // brightness and contrast between the two. Values 2 and 4 have mean 3 and variance 1, and
    // become about -1 and 1.
    const auto mean = w.globalPool(halves, "mean", PoolingLayerParams::AVERAGE);
    const auto centred = w.subtract(halves, mean, "centred");
    const auto squares = w.multiply({centred, centred}, "squares");
    const auto variance = w.globalPool(squares, "variance", PoolingLayerParams::AVERAGE);
    // The epsilon keeps an evenly coloured half, whose variance is 0, from dividing by zero; its
    // centred values are 0 and stay 0.
    const auto inverseDeviation =
        w.unary(variance, "inverseDeviation", UnaryFunctionLayerParams::RSQRT, f::varianceEpsilon);
    std::string level = w.multiply({centred, inverseDeviation}, "level0");

    std::vector<std::string> differences;
    for (int l = 0; l < f::levels; ++l) {
        const std::string suffix = std::to_string(l);
        // Level 0 has the full resolution; each later level halves the one before, so the same
        // kernels respond to larger spots.
        if (l > 0)
            level = w.halve(level, "level" + suffix);
        // On the chosen levels, the mean absolute difference between the halves measures how much
        // changed overall, wherever it happened.
        if (std::find(f::differenceLevels.begin(), f::differenceLevels.end(), l) != f::differenceLevels.end()) {
            const auto levelBefore = w.slice(level, "levelBefore" + suffix, SliceLayerParams::CHANNEL_AXIS, 0, 1);
            const auto levelAfter = w.slice(level, "levelAfter" + suffix, SliceLayerParams::CHANNEL_AXIS, 1, 2);
            const auto change = w.subtract(levelAfter, levelBefore, "change" + suffix);
            const auto magnitude = w.unary(change, "changeMagnitude" + suffix, UnaryFunctionLayerParams::ABS);
            differences.push_back(w.globalPool(magnitude, "meanChange" + suffix, PoolingLayerParams::AVERAGE));
        }
        // A small average against a wide one around the same cell picks out spots. With inner -1.0
        // and outer 0.5 the dark response is 1.5 and the light one -1.5.
        const auto inner = w.samePool(level, "inner" + suffix, PoolingLayerParams::AVERAGE, f::centreKernel);
        const auto outer = w.samePool(level, "outer" + suffix, PoolingLayerParams::AVERAGE, f::surroundKernel);
        const int side = f::levelSide(l);
        // The same bounds cut rows and columns, so the centre window is square.
        const int lo = f::centreStart(side);
        const int hi = f::centreEnd(side);
        const std::string dark = w.subtract(outer, inner, "darkBlob" + suffix);
        const std::string light = w.subtract(inner, outer, "lightBlob" + suffix);
        for (const std::string& blob : {dark, light}) {
            const auto blobBefore = w.slice(blob, blob + "Before", SliceLayerParams::CHANNEL_AXIS, 0, 1);
            const auto blobAfter = w.slice(blob, blob + "After", SliceLayerParams::CHANNEL_AXIS, 1, 2);
            // Spreads the before response to its neighbours, so a spot that sits slightly
            // differently in the two halves isn't taken for new. If a neighbouring cell had 0.8
            // before and this one has 0.9 after, the rise is only 0.1.
            const auto near = w.samePool(blobBefore, blob + "BeforeNear", PoolingLayerParams::MAX,
                                         f::beforeSpread[static_cast<std::size_t>(l)]);
            const auto rise = w.subtract(blobAfter, near, blob + "Rise");
            // Keeps only increases; a spot that faded or vanished counts as 0.
            const auto newBlob = w.relu(rise, blob + "New");
            const auto newRows = w.slice(newBlob, blob + "NewRows", SliceLayerParams::HEIGHT_AXIS, lo, hi);
            const auto newCentre = w.slice(newRows, blob + "NewCentre", SliceLayerParams::WIDTH_AXIS, lo, hi);
            featureBlobs.push_back(w.globalPool(newCentre, blob + "NewCentreMax", PoolingLayerParams::MAX));
            featureBlobs.push_back(w.globalPool(newCentre, blob + "NewCentreMean", PoolingLayerParams::AVERAGE));
            featureBlobs.push_back(w.globalPool(newBlob, blob + "NewMax", PoolingLayerParams::MAX));
            // This slice comes from the response with both channels, so its maximum adds two
            // values, before and after. Each polarity thus gives five values per level.
            const auto blobRows = w.slice(blob, blob + "Rows", SliceLayerParams::HEIGHT_AXIS, lo, hi);
            const auto blobCentre = w.slice(blobRows, blob + "Centre", SliceLayerParams::WIDTH_AXIS, lo, hi);
            featureBlobs.push_back(w.globalPool(blobCentre, blob + "CentreMax", PoolingLayerParams::MAX));
        }
    }
    // The overall changes follow after the spot features of all levels.
    for (const auto& difference : differences)
        featureBlobs.push_back(difference);
}

void setImageType(FeatureType* type)
{
    auto* image = type->mutable_imagetype();
    image->set_width(inputPictureSide);
    image->set_height(inputPictureSide);
    image->set_colorspace(ImageFeatureType::RGB);
}

} // namespace

// Describes the model's interface first, then fills in the network: input scaling, feature layers,
// the head and the labels. The classifier is only read.
Model buildClassifierModel(const ImageClassifier& classifier, const ModelMetadata& metadata)
{
    Model model;
    model.set_specificationversion(1);

    auto* description = model.mutable_description();
    auto* input = description->add_input();
    input->set_name(classifierInputName);
    input->set_shortdescription("Before/after picture: the spot before on the left, after on the right");
    setImageType(input->mutable_type());

    auto* label = description->add_output();
    label->set_name(classLabelOutputName);
    label->set_shortdescription("Most likely class");
    label->mutable_type()->mutable_stringtype();
    auto* probabilities = description->add_output();
    probabilities->set_name(classProbabilitiesOutputName);
    probabilities->set_shortdescription("Probability of each class");
    probabilities->mutable_type()->mutable_dictionarytype()->mutable_stringkeytype();
    // These two names must match the outputs declared above; they tell Core ML which one holds the
    // label and which the probabilities.
    description->set_predictedfeaturename(classLabelOutputName);
    description->set_predictedprobabilitiesname(classProbabilitiesOutputName);

    auto* meta = description->mutable_metadata();
    meta->set_author(metadata.author.toStdString());
    meta->set_shortdescription(metadata.shortDescription.toStdString());
    meta->set_license(metadata.license.toStdString());
    meta->set_versionstring(metadata.version.toStdString());
    for (const auto& [key, value] : metadata.additional)
        (*meta->mutable_userdefined())[key.toStdString()] = value.toStdString();

    auto* network = model.mutable_neuralnetworkclassifier();
    auto* preprocessing = network->add_preprocessing();
    preprocessing->set_featurename(classifierInputName);
    auto* scaler = preprocessing->mutable_scaler();
    // Brings the 0 to 255 channel values to 0 to 1, so 51 becomes 0.2. The variance epsilon is
    // added on this scale, so changing the scale would change its effect.
    scaler->set_channelscale(1.0f / 255.0f);
    scaler->set_redbias(0.0f);
    scaler->set_greenbias(0.0f);
    scaler->set_bluebias(0.0f);

    LayerWriter writer(*network);
    std::vector<std::string> featureBlobs;
    // The input's name serves as the first blob's name, which ties the layers to the picture.
    writeFeatureLayers(writer, classifierInputName, featureBlobs);
    const auto featureVector = writer.concat(featureBlobs, "features");
    const auto& head = classifier.head();
    // The number of features written must equal the input count implied by the hidden weights.
    const auto hidden = writer.innerProduct(featureVector, "hidden", head.hiddenWeights, head.hiddenBias);
    const auto active = writer.relu(hidden, "hiddenActive");
    const auto scores = writer.innerProduct(active, "scores", head.weights, head.bias);
    const auto classProbabilities = writer.softmax(scores, "probabilities");
    network->set_labelprobabilitylayername(classProbabilities);
    // Labels pair with the softmax values by position, so they must be added in the order of the
    // head's outputs.
    for (const auto& className : classifier.classLabels())
        network->mutable_stringclasslabels()->add_vector(className.toStdString());
    return model;
}

} // namespace scorvane::learning::coreml
