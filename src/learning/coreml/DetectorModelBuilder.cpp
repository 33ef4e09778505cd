/*
 * Describes a trained detector as a Core ML pipeline of two models: a neural network that turns a
 * picture into one score and one box per grid cell, then a non-maximum suppression that keeps the
 * detected objects. The parts are joined by name: a layer reads blobs that earlier layers named,
 * and the suppression reads the features the network outputs under the raw names. So layers have
 * to be appended after the layers they read, and a renamed feature has to change at both ends.
 * Positions and sizes are computed inside the network from blobs of ones, which lets one file
 * serve pictures of any size in range.
 */
#include "learning/coreml/DetectorModelBuilder.h"
#include "learning/coreml/NetworkLayers.h"

#include <functional>
#include <string>
#include <vector>

namespace scorvane::learning::coreml {

namespace {

// The detector pipeline and its parts need shape ranges and the suppression model.
constexpr int specificationVersion = 3;
// The number of the network's outputs for a picture of the default size.
std::int64_t cellCount(int gridStride)
{
    // A stride of 4 gives 512 / 4 = 128 cells a side and 16,384 rows; a stride of 2 gives 256 a
    // side and 65,536 rows.
    const std::int64_t grid = ObjectDetector::tileSide / gridStride;
    return grid * grid;
}

// A picture of any size within the detector's range, tileSide x tileSide by default.
void setImageType(FeatureType* type)
{
    auto* image = type->mutable_imagetype();
    image->set_width(ObjectDetector::tileSide);
    image->set_height(ObjectDetector::tileSide);
    image->set_colorspace(ImageFeatureType::RGB);
    auto* range = image->mutable_imagesizerange();
    // Both sides get the same range, 64 to 4096 pixels, and vary independently, so pictures need
    // not be square. The default of 512 set above has to stay inside it.
    for (auto* side : {range->mutable_widthrange(), range->mutable_heightrange()}) {
        side->set_lowerbound(ObjectDetector::minimumSide);
        side->set_upperbound(ObjectDetector::maximumSide);
    }
}

// A DOUBLE array of N rows of the given width; the row count is left open for the
// suppressed outputs and stated (statedRows, for the default picture size) for the network's.
void setBoxArrayType(FeatureType* type, std::int64_t columns, std::int64_t statedRows = 0)
{
    auto* array = type->mutable_multiarraytype();
    array->set_datatype(ArrayFeatureType::DOUBLE);
    // Zero rows means "not stated": the array then has no default shape and is described by its
    // ranges alone.
    if (statedRows > 0) {
        array->add_shape(statedRows);
        array->add_shape(columns);
    }
    auto* range = array->mutable_shaperange();
    auto* rows = range->add_sizeranges();
    // An upper bound of -1 means unlimited in the Core ML format. The lower bound keeps its
    // default of 0, so a picture without any detection can yield an empty array.
    rows->set_upperbound(-1);
    auto* width = range->add_sizeranges();
    // Equal bounds fix the row width: 1 for scores, 4 for boxes.
    width->set_lowerbound(static_cast<std::uint64_t>(columns));
    width->set_upperbound(columns);
}

// Adds one described input or output. The new entry belongs to the list it is added to, and
// setType fills in its type in place.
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
    // Keeps a reference to the network, which therefore has to outlive the writer. The grid stride
    // sizes the kernels of cellNumbers and coveredShare.
    LayerWriter(NeuralNetwork& network, int gridStride)
        : network_(network)
        , gridStride_(gridStride)
    {}

    std::string convolution(const std::string& input, const std::string& output,
                            const ObjectDetector::Convolution& layer)
    {
        auto* params = add(output, {input}).mutable_convolution();
        params->set_outputchannels(static_cast<std::uint64_t>(layer.outputs));
        // Each kernel sees only its own group's inputs: a depthwise layer with 32 inputs and 32
        // groups has 1 kernel channel. This matches the [outputs][inputs / groups][kernel][kernel]
        // layout of the weights, which are copied unchanged below.
        params->set_kernelchannels(static_cast<std::uint64_t>(layer.inputs / layer.groups));
        params->set_ngroups(static_cast<std::uint64_t>(layer.groups));
        for (int i = 0; i < 2; ++i) {
            params->add_kernelsize(static_cast<std::uint64_t>(layer.kernel));
            params->add_stride(static_cast<std::uint64_t>(layer.stride));
            params->add_dilationfactor(static_cast<std::uint64_t>(layer.dilation));
        }
        // Explicit amounts are written because the padding before and after may differ, as it can
        // for strided layers. The first entry is for the height and the second for the width; both
        // get the same values.
        auto* amounts = params->mutable_valid()->mutable_paddingamounts();
        for (int i = 0; i < 2; ++i) {
            auto* edges = amounts->add_borderamounts();
            edges->set_startedgesize(static_cast<std::uint64_t>(layer.paddingBefore));
            edges->set_endedgesize(static_cast<std::uint64_t>(layer.paddingAfter));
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

    // min(max(x, 0), 6) from legacy layers: a ReLU, then -max(-x, -6).
    std::string relu6(const std::string& input, const std::string& output)
    {
        // Traced for x = 9: the ReLU gives 9, the threshold max(-9, -6) gives -6, and the last
        // scaling gives 6. For x = 4 the steps give 4, -4 and 4.
        const auto positive = relu(input, output + "_relu");
        auto* negated = add(output + "_neg", {positive}).mutable_unary();
        negated->set_type(UnaryFunctionLayerParams::THRESHOLD);
        negated->set_scale(-1.0f);
        negated->set_alpha(-6.0f);
        return scale(output + "_neg", output, -1.0f);
    }

    // Every value repeated in a 2 x 2 block, then cut to the height and width of reference.
    std::string upsample(const std::string& input, const std::string& reference, const std::string& output)
    {
        // Doubling can overshoot when the finer blob has an odd side: 33 rows halved to 17 come
        // back as 34 and are cut to 33. Offsets of 0 keep the top left corner, so the surplus goes
        // at the bottom and right. Only the size of reference is used, not its values.
        auto* params = add(output + "_doubled", {input}).mutable_upsample();
        params->add_scalingfactor(2);
        params->add_scalingfactor(2);
        params->set_mode(UpsampleLayerParams::NN);
        auto* crop = add(output, {output + "_doubled", reference}).mutable_crop();
        crop->add_offset(0);
        crop->add_offset(0);
        return output;
    }

    // Adds the constant alpha to every value.
    std::string offset(const std::string& input, const std::string& output, float alpha)
    {
        add(output, {input}).mutable_add()->set_alpha(alpha);
        return output;
    }

    // The column (horizontal) or row number plus one of every cell of a one-channel blob of
    // ones: a convolution with a row (or column) of ones that reaches back over the whole
    // largest grid, padded with zeros before the first cell.
    std::string cellNumbers(const std::string& ones, const std::string& output, bool horizontal)
    {
        // At a stride of 4 this is 4096 / 4 = 1024 cells, the longest grid side possible, so the
        // kernel of even the last cell still reaches the first one. A shorter kernel would make
        // the numbers stop growing on large pictures.
        const int reach = ObjectDetector::maximumSide / gridStride_;
        auto* params = add(output, {ones}).mutable_convolution();
        params->set_outputchannels(1);
        params->set_kernelchannels(1);
        params->set_ngroups(1);
        params->add_kernelsize(horizontal ? 1 : reach);
        params->add_kernelsize(horizontal ? reach : 1);
        for (int i = 0; i < 2; ++i) {
            params->add_stride(1);
            params->add_dilationfactor(1);
        }
        auto* amounts = params->mutable_valid()->mutable_paddingamounts();
        auto* rows = amounts->add_borderamounts();
        // With reach - 1 zeros before the first cell and none after the last, the output keeps the
        // grid's size. The first cell's kernel covers a single one and gives 1, the sixth cell's
        // covers six and gives 6.
        rows->set_startedgesize(horizontal ? 0 : reach - 1);
        auto* columns = amounts->add_borderamounts();
        columns->set_startedgesize(horizontal ? reach - 1 : 0);
        params->set_hasbias(false);
        const std::vector<float> weights(reach, 1.0f);
        params->mutable_weights()->mutable_floatvalue()->Add(weights.begin(), weights.end());
        return output;
    }

    // Reduces each channel to its largest value. Applied to cell numbers, which grow along their
    // axis, this is the number of cells on that axis.
    std::string globalMaximum(const std::string& input, const std::string& output)
    {
        auto* params = add(output, {input}).mutable_pooling();
        params->set_type(PoolingLayerParams::MAX);
        params->set_globalpooling(true);
        params->mutable_valid();
        return output;
    }

    // The share of each run of grid-stride pixels along one axis that lies inside the picture,
    // from a one-channel blob of ones at the picture's resolution: an average over the run
    // that counts the padding past the picture's edge as zeros.
    std::string coveredShare(const std::string& ones, const std::string& output, bool horizontal)
    {
        // For a picture 130 pixels wide and a stride of 4, "same" padding makes 33 runs. Their
        // shares add up to 130 / 4 = 32.5 however the two padded pixels are divided between the
        // ends, and it is this sum that the caller relies on.
        auto* params = add(output, {ones}).mutable_pooling();
        params->set_type(PoolingLayerParams::AVERAGE);
        params->add_kernelsize(horizontal ? 1 : gridStride_);
        params->add_kernelsize(horizontal ? gridStride_ : 1);
        params->add_stride(horizontal ? 1 : gridStride_);
        params->add_stride(horizontal ? gridStride_ : 1);
        params->mutable_same();
        // Averaging over real pixels alone would give 1 for every run, and a partly covered cell
        // would count as a whole one.
        params->set_avgpoolexcludepadding(false);
        return output;
    }

    // Keeps row 0 (horizontal) or column 0. The pooling in coveredShare shrinks one axis only and
    // its input is all ones, so the lines along the other axis are equal and one stands for them
    // all.
    std::string firstLine(const std::string& input, const std::string& output, bool horizontal)
    {
        auto* params = add(output, {input}).mutable_slice();
        params->set_axis(horizontal ? SliceLayerParams::HEIGHT_AXIS : SliceLayerParams::WIDTH_AXIS);
        params->set_startindex(0);
        params->set_endindex(1);
        params->set_stride(1);
        return output;
    }

    std::string globalAverage(const std::string& input, const std::string& output)
    {
        auto* params = add(output, {input}).mutable_pooling();
        params->set_type(PoolingLayerParams::AVERAGE);
        params->set_globalpooling(true);
        params->mutable_valid();
        return output;
    }

    // 1 / (x + epsilon); an epsilon of 0 leaves the format's default of 1e-6.
    std::string inverse(const std::string& input, const std::string& output, float epsilon = 0.0f)
    {
        auto* params = add(output, {input}).mutable_unary();
        params->set_type(UnaryFunctionLayerParams::INVERSE);
        params->set_scale(1.0f);
        params->set_epsilon(epsilon);
        return output;
    }

    std::string multiplyBlobs(const std::vector<std::string>& inputs, const std::string& output)
    {
        add(output, inputs).mutable_multiply();
        return output;
    }

    // A [1, H, W] blob as a column of its H x W values, row by row: [N, 1, 1].
    std::string flatten(const std::string& input, const std::string& output)
    {
        add(output, {input}).mutable_flatten()->set_mode(FlattenLayerParams::CHANNEL_FIRST);
        return output;
    }

    // Swaps the channel and height axes.
    std::string swapChannelsAndRows(const std::string& input, const std::string& output)
    {
        auto* permute = add(output, {input}).mutable_permute();
        // The axes are sequence, channel, height and width. The swap is its own inverse, which
        // networkModel uses to move the cell index off the channel axis and back.
        for (std::uint64_t axis : {0, 2, 1, 3})
            permute->add_axis(axis);
        return output;
    }

    std::string sigmoid(const std::string& input, const std::string& output)
    {
        add(output, {input}).mutable_activation()->mutable_sigmoid();
        return output;
    }

    // Cuts out channels start up to, but not including, end.
    std::string channels(const std::string& input, const std::string& output, int start, int end)
    {
        auto* params = add(output, {input}).mutable_slice();
        params->set_axis(SliceLayerParams::CHANNEL_AXIS);
        params->set_startindex(start);
        params->set_endindex(end);
        params->set_stride(1);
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

    // exp(scale x).
    std::string exp(const std::string& input, const std::string& output, float scale = 1.0f)
    {
        auto* params = add(output, {input}).mutable_unary();
        params->set_type(UnaryFunctionLayerParams::EXP);
        params->set_scale(scale);
        return output;
    }

    std::string concat(const std::vector<std::string>& inputs, const std::string& output)
    {
        add(output, inputs).mutable_concat();
        return output;
    }

private:
    // Appends a layer without a kind; the caller chooses it by calling one of the mutable_
    // functions on the returned reference.
    NeuralNetworkLayer& add(const std::string& output, const std::vector<std::string>& inputs)
    {
        return appendLayer(network_, output, inputs);
    }

    NeuralNetwork& network_;
    int gridStride_;
};

// Each cell's log width and height as its box takes them, and its score, after the picture's
// typical hole has had its say: the mean of the cells' own log sizes weighted by score^4 (see
// ObjectDetector::Network::pictureSizeWeight and sizeMisfitPenalty).
struct FittedCells {
    // Names of blobs, not values: index 0 is the width, 1 the height.
    std::string logSizes[2];
    std::string score;
};

// Appends the layers that compare each cell with the picture's typical hole. The typical size is
// mean(size x weight) / mean(weight), both taken over the whole grid, so the number of cells
// cancels out and any picture size works.
FittedCells fitToPictureSize(LayerWriter& w, const std::string& head, const std::string& score,
                             const ObjectDetector::Network& network)
{
    const float share = network.pictureSizeWeight;
    const float penalty = network.sizeMisfitPenalty;
    FittedCells fitted{{w.channels(head, "x_log_size", 3, 4), w.channels(head, "y_log_size", 4, 5)}, score};
    // With both settings off no further layers are written, and the head's own sizes and score
    // pass through.
    if (share <= 0 && penalty <= 0)
        return fitted;
    // Squaring twice gives the fourth power, which lets likely holes dominate: a score of 0.9
    // weighs about 0.656 and one of 0.1 weighs 0.0001. The constant factor applied next appears
    // above and below the division, so apart from the epsilon it does not change the mean. One
    // certain hole among 16,384 cells has a mean weight of 0.00006 before scaling and 0.0625
    // after.
    const auto squared = w.multiplyBlobs({score, score}, "score_squared");
    const auto weights = w.scale(w.multiplyBlobs({squared, squared}, "score_fourth_power"), "size_weight",
                                 ObjectDetector::pictureSizeWeightScale);
    const auto toWeightedMean = w.inverse(w.globalAverage(weights, "mean_size_weight"), "size_weight_fraction",
                                          ObjectDetector::pictureSizeEpsilon);
    std::string misfits[2];
    for (int axis = 0; axis < 2; ++axis) {
        const std::string name = axis == 0 ? "x" : "y";
        const auto own = fitted.logSizes[axis];
        const auto weighted = w.globalAverage(w.multiplyBlobs({own, weights}, name + "_weighted_log_size"),
                                              name + "_mean_weighted_log_size");
        // A single value per picture, spread over all cells where it is combined with them. When
        // no cell has a noticeable score it tends to 0, the logarithm of a box one cell wide.
        const auto pictureMean = w.multiplyBlobs({weighted, toWeightedMean}, name + "_picture_log_size");
        if (penalty > 0) {
            // The difference uses the cell's own size, not the blended one stored below. Blending
            // first would pull every cell towards the typical size and hide part of the misfit.
            const auto difference = w.addBlobs({own, w.scale(pictureMean, name + "_negative_picture_log_size", -1.0f)},
                                               name + "_log_size_misfit");
            misfits[axis] = w.multiplyBlobs({difference, difference}, name + "_squared_log_size_misfit");
        }
        // The blend is done on logarithms, so it is a weighted geometric mean. With a share of
        // 0.25, a box of 4 cells in a picture whose typical hole has 2 becomes 4^0.75 x 2^0.25,
        // about 3.36 cells.
        if (share > 0)
            fitted.logSizes[axis] = w.addBlobs({w.scale(own, name + "_own_log_size_part", 1.0f - share),
                                                w.scale(pictureMean, name + pictureLogSizePart, share)},
                                               name + "_blended_log_size");
    }
    if (penalty > 0) {
        // The factor is 1 for a perfect match and falls towards 0, so a score can drop but not
        // rise. With a penalty of 0.5 and a cell twice the typical size on both axes, the squares
        // sum to 0.96, the factor is 0.62 and a score of 0.9 becomes 0.56.
        const auto fit = w.exp(w.addBlobs({misfits[0], misfits[1]}, "squared_log_size_misfit"), sizeFitName, -penalty);
        fitted.score = w.multiplyBlobs({score, fit}, "fitted_score");
    }
    return fitted;
}

// Builds the first pipeline part: the trained layers as they are, then fixed layers that turn the
// head's five channels into rows of scores and boxes in fractions of the picture.
Model networkModel(const ObjectDetector& detector)
{
    const int gridStride = detector.network().gridStride();
    Model model;
    model.set_specificationversion(specificationVersion);
    auto* description = model.mutable_description();
    addFeature(description->mutable_input(), detectorImageInputName, "Input image", setImageType);
    addFeature(description->mutable_output(), rawConfidenceName, "Score of every grid cell",
               [&](FeatureType* type) { setBoxArrayType(type, 1, cellCount(gridStride)); });
    addFeature(description->mutable_output(), rawCoordinatesName, "Box of every grid cell",
               [&](FeatureType* type) { setBoxArrayType(type, 4, cellCount(gridStride)); });

    auto* network = model.mutable_neuralnetwork();
    auto* preprocessing = network->add_preprocessing();
    preprocessing->set_featurename(detectorImageInputName);
    auto* scaler = preprocessing->mutable_scaler();
    // The scale is applied before the bias, so channel values 0 to 255 become -1 to 1, the range
    // the network expects.
    scaler->set_channelscale(2.0f / 255.0f);
    scaler->set_redbias(-1.0f);
    scaler->set_greenbias(-1.0f);
    scaler->set_bluebias(-1.0f);

    LayerWriter w(*network, gridStride);
    // Holds exactly one name per network layer, in order, so a layer's input index is also an
    // index into this list. An input has to refer to an earlier layer, whose name is already
    // stored.
    std::vector<std::string> blobs;
    auto blobOf = [&](int index) {
        return index < 0 ? std::string(detectorImageInputName) : blobs[static_cast<std::size_t>(index)];
    };
    const auto& layers = detector.network().layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        using Kind = ObjectDetector::Layer::Kind;
        const auto& layer = layers[i];
        const bool last = i + 1 == layers.size();
        const std::string name = last ? "head" : "layer" + std::to_string(i);
        const bool activated = layer.activation != ObjectDetector::Activation::none;
        // With an activation, the layer's raw result gets the longer name and the activated one
        // the plain name. The list below then gives later layers the activated values.
        const std::string made = activated ? name + "_linear" : name;
        switch (layer.kind) {
        case Kind::convolution:
            w.convolution(blobOf(layer.inputs[0]), made, layer.convolution);
            break;
        case Kind::add:
            w.addBlobs({blobOf(layer.inputs[0]), blobOf(layer.inputs[1])}, made);
            break;
        case Kind::upsample:
            w.upsample(blobOf(layer.inputs[0]), blobOf(layer.inputs[1]), made);
            break;
        }
        if (layer.activation == ObjectDetector::Activation::relu)
            w.relu(made, name);
        else if (layer.activation == ObjectDetector::Activation::relu6)
            w.relu6(made, name);
        blobs.push_back(name);
    }
    // Requires at least one layer; the last one has to be the five-channel head.
    const std::string blob = blobs.back();

    // Channel 0 is the centre logit, 1 and 2 the offset from the cell centre in cells, 3 and
    // 4 the logarithm of the size in cells. The picture may have any size, so the cell
    // positions and the grid's sides are computed from the head itself.
    const auto score = w.sigmoid(w.channels(blob, "score_logit", 0, 1), "score");
    // Multiplying by 0 and adding 1 gives a blob of ones with the shape of this picture's grid.
    // The score serves as the source because it already has one channel on that grid.
    const auto ones = w.offset(w.scale(score, "zeros", 0.0f), "ones", 1.0f);
    // The same at pixel resolution. The grid alone cannot tell how much of its last cell is
    // picture, so this has to come from the input itself.
    const auto pictureOnes = w.offset(
        w.scale(w.channels(detectorImageInputName, "picture_red", 0, 1), "picture_zeros", 0.0f), "picture_ones", 1.0f);
    const auto fitted = fitToPictureSize(w, blob, score, detector.network());
    std::string perCell[4];
    for (int axis = 0; axis < 2; ++axis) {
        const bool horizontal = axis == 0;
        const std::string name = horizontal ? "x" : "y";
        const auto numbers = w.cellNumbers(ones, name + "_cell_number", horizontal);
        // The picture's side in cells (a last, partly covered cell counts by its share):
        // the grid's cell count times the average share of a cell that is picture.
        const auto covered = w.globalAverage(
            w.firstLine(w.coveredShare(pictureOnes, name + "_covered", horizontal), name + "_covered_line", horizontal),
            name + "_covered_share");
        // For a picture 130 pixels wide at a stride of 4: 33 cells x (32.5 / 33) = 32.5 cells.
        // Dividing by 33 instead would shift and shrink the boxes of pictures whose sides are no
        // multiple of the stride.
        const auto sideInCells =
            w.multiplyBlobs({w.globalMaximum(numbers, name + "_cells"), covered}, name + "_side_in_cells");
        // The default epsilon of 1e-6 hardly matters here, as the smallest side is 64 pixels, or
        // 16 cells at a stride of 4.
        const auto toFraction = w.inverse(sideInCells, name + "_cell_fraction");
        // Numbers start at 1, so subtracting 0.5 gives the middle of the cell. The tenth cell with
        // an offset of 0.2 has its centre at 9.5 + 0.2 = 9.7 cells, which is 0.0758 of a side of
        // 128 cells, or pixel 38.8 of 512.
        const auto centre = w.addBlobs(
            {w.offset(numbers, name + "_cell_centre", -0.5f), w.channels(blob, name + "_offset", 1 + axis, 2 + axis)},
            name + "_centre_in_cells");
        const auto size = w.exp(fitted.logSizes[axis], name + "_size_in_cells");
        // Filling places 0 and 1 with the centre and 2 and 3 with the size gives the order centre
        // x, centre y, width, height that the outputs promise.
        perCell[axis] = w.multiplyBlobs({centre, toFraction}, name + "_centre");
        perCell[2 + axis] = w.multiplyBlobs({size, toFraction}, name + "_size");
    }
    // The suppression model reads N rows of 1 score and N rows of 4 coordinates, laid out as
    // [N, 1, 1] and [N, 4, 1] (the cell index on the channel axis).
    w.flatten(fitted.score, rawConfidenceName);
    // The coordinates are flattened in the same order as the score, so row i of both outputs
    // describes the same cell.
    std::vector<std::string> columns;
    for (int k = 0; k < 4; ++k) {
        const std::string name = "column" + std::to_string(k);
        // Each column goes from [N, 1, 1] to [1, N, 1] before joining. Concatenation works on the
        // channel axis, so joining them unswapped would give one column of 4N values rather than
        // four columns.
        columns.push_back(w.swapChannelsAndRows(w.flatten(perCell[k], name + "_flat"), name));
    }
    // The joined blob is [4, N, 1]; the last swap makes it [N, 4, 1].
    w.swapChannelsAndRows(w.concat(columns, "columns"), rawCoordinatesName);
    return model;
}

// Builds the second pipeline part. Its first two inputs repeat the names and shapes of the
// network's outputs, which is how the pipeline connects them.
Model suppressionModel(const ObjectDetector& detector)
{
    const auto cells = cellCount(detector.network().gridStride());
    Model model;
    model.set_specificationversion(specificationVersion);
    auto* description = model.mutable_description();
    addFeature(description->mutable_input(), rawConfidenceName, "Score of every grid cell",
               [&](FeatureType* type) { setBoxArrayType(type, 1, cells); });
    addFeature(description->mutable_input(), rawCoordinatesName, "Box of every grid cell",
               [&](FeatureType* type) { setBoxArrayType(type, 4, cells); });
    addFeature(description->mutable_input(), iouThresholdInputName, "IoU threshold",
               [](FeatureType* type) { type->mutable_doubletype(); });
    addFeature(description->mutable_input(), confidenceThresholdInputName, "Confidence threshold",
               [](FeatureType* type) { type->mutable_doubletype(); });
    addFeature(description->mutable_output(), confidenceOutputName, "Confidence of each detected object",
               [](FeatureType* type) { setBoxArrayType(type, 1); });
    addFeature(description->mutable_output(), coordinatesOutputName,
               "Box of each detected object: centre x, centre y, width, height as fractions of the picture",
               [](FeatureType* type) { setBoxArrayType(type, 4); });

    auto* suppression = model.mutable_nonmaximumsuppression();
    // Boxes compete with each other regardless of class, which makes no difference with the single
    // label added next.
    suppression->mutable_picktop()->set_perclass(false);
    suppression->mutable_stringclasslabels()->add_vector(detector.classLabel().toStdString());
    // The stored thresholds are the defaults; a caller can replace them for one prediction through
    // the two threshold inputs named below.
    suppression->set_iouthreshold(detector.thresholds().iou);
    suppression->set_confidencethreshold(detector.thresholds().confidence);
    // These names have to equal those in the description above, since the suppression finds its
    // inputs and outputs by them.
    suppression->set_confidenceinputfeaturename(rawConfidenceName);
    suppression->set_coordinatesinputfeaturename(rawCoordinatesName);
    suppression->set_iouthresholdinputfeaturename(iouThresholdInputName);
    suppression->set_confidencethresholdinputfeaturename(confidenceThresholdInputName);
    suppression->set_confidenceoutputfeaturename(confidenceOutputName);
    suppression->set_coordinatesoutputfeaturename(coordinatesOutputName);
    return model;
}

} // namespace

// Assembles the finished model. Its own description lists what a caller sees: the picture, two
// thresholds and the final detections. The raw scores and boxes stay internal to the pipeline.
Model buildDetectorModel(const ObjectDetector& detector, const ModelMetadata& metadata)
{
    Model model;
    model.set_specificationversion(specificationVersion);
    auto* description = model.mutable_description();
    addFeature(description->mutable_input(), detectorImageInputName, "Input image", setImageType);
    // Marking the thresholds optional lets a caller pass just a picture; the defaults stored in
    // the suppression model then apply.
    auto optionalThreshold = [](FeatureType* type) {
        type->mutable_doubletype();
        type->set_isoptional(true);
    };
    addFeature(description->mutable_input(), iouThresholdInputName, "IoU threshold (optional)", optionalThreshold);
    addFeature(description->mutable_input(), confidenceThresholdInputName, "Confidence threshold (optional)",
               optionalThreshold);
    addFeature(description->mutable_output(), confidenceOutputName, "Confidence of each detected object",
               [](FeatureType* type) { setBoxArrayType(type, 1); });
    addFeature(description->mutable_output(), coordinatesOutputName,
               "Box of each detected object: centre x, centre y, width, height as fractions of the picture",
               [](FeatureType* type) { setBoxArrayType(type, 4); });

    auto* meta = description->mutable_metadata();
    meta->set_author(metadata.author.toStdString());
    meta->set_shortdescription(metadata.shortDescription.toStdString());
    meta->set_license(metadata.license.toStdString());
    meta->set_versionstring(metadata.version.toStdString());
    for (const auto& [key, value] : metadata.additional)
        (*meta->mutable_userdefined())[key.toStdString()] = value.toStdString();

    // The parts run in the order they are added, so the network has to come first: the suppression
    // reads what it produces.
    auto* pipeline = model.mutable_pipeline();
    *pipeline->add_models() = networkModel(detector);
    *pipeline->add_models() = suppressionModel(detector);
    return model;
}

} // namespace scorvane::learning::coreml
