#include "learning/coreml/DetectorModelBuilder.h"
#include "learning/coreml/NetworkLayers.h"

#include <functional>
#include <string>
#include <vector>

namespace scorvane::learning::coreml {

namespace {

// The detector pipeline and its parts need shape ranges and the suppression model.
constexpr int specificationVersion = 3;
constexpr int grid = ObjectDetector::tileSide / ObjectDetector::gridStride;
constexpr std::int64_t cellCount = std::int64_t{grid} * grid;

void setImageType(FeatureType* type)
{
    auto* image = type->mutable_imagetype();
    image->set_width(ObjectDetector::tileSide);
    image->set_height(ObjectDetector::tileSide);
    image->set_colorspace(ImageFeatureType::RGB);
}

// A DOUBLE array of N rows of the given width; the row count is left open for the
// suppressed outputs and stated for the network's outputs.
void setBoxArrayType(FeatureType* type, std::int64_t columns, bool statedRows)
{
    auto* array = type->mutable_multiarraytype();
    array->set_datatype(ArrayFeatureType::DOUBLE);
    if (statedRows) {
        array->add_shape(cellCount);
        array->add_shape(columns);
    }
    auto* range = array->mutable_shaperange();
    auto* rows = range->add_sizeranges();
    rows->set_upperbound(-1);
    auto* width = range->add_sizeranges();
    width->set_lowerbound(static_cast<std::uint64_t>(columns));
    width->set_upperbound(columns);
}

void addFeature(google::protobuf::RepeatedPtrField<FeatureDescription>* features, const char* name, const char* text,
                const std::function<void(FeatureType*)>& setType)
{
    auto* feature = features->Add();
    feature->set_name(name);
    feature->set_shortdescription(text);
    setType(feature->mutable_type());
}

// Appends layers in topological order; every method returns the name of the blob made.
class LayerWriter {
public:
    explicit LayerWriter(NeuralNetwork& network)
        : network_(network)
    {}

    std::string convolution(const std::string& input, const std::string& output,
                            const ObjectDetector::Convolution& layer)
    {
        auto* params = add(output, {input}).mutable_convolution();
        params->set_outputchannels(static_cast<std::uint64_t>(layer.outputs));
        params->set_kernelchannels(static_cast<std::uint64_t>(layer.inputs));
        params->set_ngroups(1);
        for (int i = 0; i < 2; ++i) {
            params->add_kernelsize(static_cast<std::uint64_t>(layer.kernel));
            params->add_stride(static_cast<std::uint64_t>(layer.stride));
            params->add_dilationfactor(static_cast<std::uint64_t>(layer.dilation));
        }
        auto* amounts = params->mutable_valid()->mutable_paddingamounts();
        for (int i = 0; i < 2; ++i) {
            auto* edges = amounts->add_borderamounts();
            edges->set_startedgesize(static_cast<std::uint64_t>(layer.padding));
            edges->set_endedgesize(static_cast<std::uint64_t>(layer.padding));
        }
        params->set_hasbias(true);
        params->mutable_weights()->mutable_floatvalue()->Add(layer.weights.begin(), layer.weights.end());
        params->mutable_bias()->mutable_floatvalue()->Add(layer.bias.begin(), layer.bias.end());
        return output;
    }

    std::string relu(const std::string& input, const std::string& output)
    {
        add(output, {input}).mutable_activation()->mutable_relu();
        return output;
    }

    std::string sigmoid(const std::string& input, const std::string& output)
    {
        add(output, {input}).mutable_activation()->mutable_sigmoid();
        return output;
    }

    std::string channels(const std::string& input, const std::string& output, int start, int end)
    {
        auto* params = add(output, {input}).mutable_slice();
        params->set_axis(SliceLayerParams::CHANNEL_AXIS);
        params->set_startindex(start);
        params->set_endindex(end);
        params->set_stride(1);
        return output;
    }

    std::string constant(const std::string& output, std::vector<std::uint64_t> shape, const std::vector<float>& values)
    {
        auto* params = add(output, {}).mutable_loadconstant();
        params->mutable_shape()->Add(shape.begin(), shape.end());
        params->mutable_data()->mutable_floatvalue()->Add(values.begin(), values.end());
        return output;
    }

    std::string addBlobs(const std::vector<std::string>& inputs, const std::string& output)
    {
        add(output, inputs).mutable_add();
        return output;
    }

    std::string scale(const std::string& input, const std::string& output, float alpha)
    {
        add(output, {input}).mutable_multiply()->set_alpha(alpha);
        return output;
    }

    std::string exp(const std::string& input, const std::string& output)
    {
        auto* params = add(output, {input}).mutable_unary();
        params->set_type(UnaryFunctionLayerParams::EXP);
        params->set_scale(1.0f);
        return output;
    }

    std::string concat(const std::vector<std::string>& inputs, const std::string& output)
    {
        add(output, inputs).mutable_concat();
        return output;
    }

    // Lays a [C, G, G] blob out as N rows of C values: a reshape to [C, N, 1], then a
    // permutation that swaps the channel and height axes, giving [N, C, 1].
    std::string rows(const std::string& input, const std::string& output, std::int64_t columns)
    {
        auto* reshape = add(output + "_flat", {input}).mutable_reshape();
        reshape->add_targetshape(columns);
        reshape->add_targetshape(cellCount);
        reshape->add_targetshape(1);
        reshape->set_mode(ReshapeLayerParams::CHANNEL_FIRST);
        auto* permute = add(output, {output + "_flat"}).mutable_permute();
        for (std::uint64_t axis : {0, 2, 1, 3})
            permute->add_axis(axis);
        return output;
    }

private:
    NeuralNetworkLayer& add(const std::string& output, const std::vector<std::string>& inputs)
    {
        return appendLayer(network_, output, inputs);
    }

    NeuralNetwork& network_;
};

Model networkModel(const ObjectDetector& detector)
{
    Model model;
    model.set_specificationversion(specificationVersion);
    auto* description = model.mutable_description();
    addFeature(description->mutable_input(), detectorImageInputName, "Input image", setImageType);
    addFeature(description->mutable_output(), rawConfidenceName, "Score of every grid cell",
               [](FeatureType* type) { setBoxArrayType(type, 1, true); });
    addFeature(description->mutable_output(), rawCoordinatesName, "Box of every grid cell",
               [](FeatureType* type) { setBoxArrayType(type, 4, true); });

    auto* network = model.mutable_neuralnetwork();
    auto* preprocessing = network->add_preprocessing();
    preprocessing->set_featurename(detectorImageInputName);
    auto* scaler = preprocessing->mutable_scaler();
    scaler->set_channelscale(1.0f / 255.0f);
    scaler->set_redbias(-0.5f);
    scaler->set_greenbias(-0.5f);
    scaler->set_bluebias(-0.5f);

    LayerWriter w(*network);
    std::string blob = detectorImageInputName;
    const auto& layers = detector.network().layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const bool last = i + 1 == layers.size();
        blob = w.convolution(blob, last ? "head" : "conv" + std::to_string(i), layers[i]);
        if (!last)
            blob = w.relu(blob, "relu" + std::to_string(i));
    }

    // Channel 0 is the centre logit, 1 and 2 the offset from the cell centre in cells, 3 and
    // 4 the logarithm of the size in cells.
    const auto score = w.sigmoid(w.channels(blob, "score_logit", 0, 1), "score");
    std::vector<float> cellCentres(static_cast<std::size_t>(2 * cellCount));
    for (int row = 0; row < grid; ++row)
        for (int column = 0; column < grid; ++column) {
            const auto cell = static_cast<std::size_t>(row * grid + column);
            cellCentres[cell] = static_cast<float>(column) + 0.5f;
            cellCentres[static_cast<std::size_t>(cellCount) + cell] = static_cast<float>(row) + 0.5f;
        }
    const auto centresInCells =
        w.addBlobs({w.channels(blob, "offset", 1, 3), w.constant("cell_centres", {2, grid, grid}, cellCentres)},
                   "centres_in_cells");
    const float toFraction = static_cast<float>(ObjectDetector::gridStride) / ObjectDetector::tileSide;
    const auto centres = w.scale(centresInCells, "centres", toFraction);
    const auto sizes = w.scale(w.exp(w.channels(blob, "log_size", 3, 5), "size_in_cells"), "sizes", toFraction);
    const auto boxes = w.concat({centres, sizes}, "boxes");
    w.rows(score, rawConfidenceName, 1);
    w.rows(boxes, rawCoordinatesName, 4);
    return model;
}

Model suppressionModel(const ObjectDetector& detector)
{
    Model model;
    model.set_specificationversion(specificationVersion);
    auto* description = model.mutable_description();
    addFeature(description->mutable_input(), rawConfidenceName, "Score of every grid cell",
               [](FeatureType* type) { setBoxArrayType(type, 1, true); });
    addFeature(description->mutable_input(), rawCoordinatesName, "Box of every grid cell",
               [](FeatureType* type) { setBoxArrayType(type, 4, true); });
    addFeature(description->mutable_input(), iouThresholdInputName, "IoU threshold",
               [](FeatureType* type) { type->mutable_doubletype(); });
    addFeature(description->mutable_input(), confidenceThresholdInputName, "Confidence threshold",
               [](FeatureType* type) { type->mutable_doubletype(); });
    addFeature(description->mutable_output(), confidenceOutputName, "Confidence of each detected object",
               [](FeatureType* type) { setBoxArrayType(type, 1, false); });
    addFeature(description->mutable_output(), coordinatesOutputName,
               "Box of each detected object: centre x, centre y, width, height as fractions of the picture",
               [](FeatureType* type) { setBoxArrayType(type, 4, false); });

    auto* suppression = model.mutable_nonmaximumsuppression();
    suppression->mutable_picktop()->set_perclass(false);
    suppression->mutable_stringclasslabels()->add_vector(detector.classLabel().toStdString());
    suppression->set_iouthreshold(detector.thresholds().iou);
    suppression->set_confidencethreshold(detector.thresholds().confidence);
    suppression->set_confidenceinputfeaturename(rawConfidenceName);
    suppression->set_coordinatesinputfeaturename(rawCoordinatesName);
    suppression->set_iouthresholdinputfeaturename(iouThresholdInputName);
    suppression->set_confidencethresholdinputfeaturename(confidenceThresholdInputName);
    suppression->set_confidenceoutputfeaturename(confidenceOutputName);
    suppression->set_coordinatesoutputfeaturename(coordinatesOutputName);
    return model;
}

} // namespace

Model buildDetectorModel(const ObjectDetector& detector, const ModelMetadata& metadata)
{
    Model model;
    model.set_specificationversion(specificationVersion);
    auto* description = model.mutable_description();
    addFeature(description->mutable_input(), detectorImageInputName, "Input image", setImageType);
    auto optionalThreshold = [](FeatureType* type) {
        type->mutable_doubletype();
        type->set_isoptional(true);
    };
    addFeature(description->mutable_input(), iouThresholdInputName, "IoU threshold (optional)", optionalThreshold);
    addFeature(description->mutable_input(), confidenceThresholdInputName, "Confidence threshold (optional)",
               optionalThreshold);
    addFeature(description->mutable_output(), confidenceOutputName, "Confidence of each detected object",
               [](FeatureType* type) { setBoxArrayType(type, 1, false); });
    addFeature(description->mutable_output(), coordinatesOutputName,
               "Box of each detected object: centre x, centre y, width, height as fractions of the picture",
               [](FeatureType* type) { setBoxArrayType(type, 4, false); });

    auto* meta = description->mutable_metadata();
    meta->set_author(metadata.author.toStdString());
    meta->set_shortdescription(metadata.shortDescription.toStdString());
    meta->set_license(metadata.license.toStdString());
    meta->set_versionstring(metadata.version.toStdString());
    for (const auto& [key, value] : metadata.additional)
        (*meta->mutable_userdefined())[key.toStdString()] = value.toStdString();

    auto* pipeline = model.mutable_pipeline();
    *pipeline->add_models() = networkModel(detector);
    *pipeline->add_models() = suppressionModel(detector);
    return model;
}

} // namespace scorvane::learning::coreml
