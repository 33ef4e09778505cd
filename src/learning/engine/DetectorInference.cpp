#include "learning/engine/DetectorInference.h"

#include "learning/TrainingError.h"
#include "learning/engine/DetectorNet.h"
#include "learning/engine/EngineFailure.h"
#include "learning/engine/MemoryReuse.h"
#include "learning/engine/PictureTensor.h"

#include <torch/torch.h>

#include <algorithm>

namespace scorvane::learning::engine {

namespace {

using Network = ObjectDetector::Network;
using Layer = ObjectDetector::Layer;

constexpr int tileSide = ObjectDetector::tileSide;
// Pictures are read in tiles of up to this many grid cells a side (the network is fully
// convolutional, so a picture that fits is read whole and nothing is computed twice): 1024
// pixels for a network of grid stride 4, 512 for one that reads pictures at twice their size,
// whose layers hold as many values per tile.
constexpr int inferenceTileCells = 256;
constexpr std::int64_t noPadding[] = {0, 0};

// The trained network as plain tensors, for inference.
struct FoldedNetwork {
    std::vector<torch::Tensor> weights;
    std::vector<torch::Tensor> biases;
    const Network& network;
    int stride = 1;      // of the output grid, in pixels
    int tileSide = 1024; // of the tiles a large picture is read in
    // The last layer that reads each layer's output, after which forward lets it go: the
    // early outputs of a picture read doubled take hundreds of megabytes together.
    std::vector<std::size_t> lastReader;

    explicit FoldedNetwork(const Network& network_)
        : network(network_)
    {
        if (network.layers.empty())
            throw TrainingError(TrainingError::Kind::invalidModel, "The detector network has no layers.");
        // Every picture frees and takes again the same large layer outputs.
        keepFreedMemoryForReuse();
        for (std::size_t i = 0; i < network.layers.size(); ++i) {
            const auto& layer = network.layers[i];
            const std::size_t needed = layer.kind == Layer::Kind::convolution ? 1 : 2;
            if (layer.inputs.size() != needed || std::any_of(layer.inputs.begin(), layer.inputs.end(), [&](int input) {
                    return input < -1 || input >= static_cast<int>(i);
                }))
                throw TrainingError(TrainingError::Kind::invalidModel, "A detector layer reads an unknown input.");
            if (layer.kind != Layer::Kind::convolution) {
                weights.emplace_back();
                biases.emplace_back();
                continue;
            }
            const auto& c = layer.convolution;
            if (c.groups < 1 || c.inputs % c.groups != 0)
                throw TrainingError(TrainingError::Kind::invalidModel, "A detector layer has the wrong group count.");
            const auto expected = static_cast<std::size_t>(c.outputs) * static_cast<std::size_t>(c.inputs / c.groups) *
                                  static_cast<std::size_t>(c.kernel * c.kernel);
            if (c.weights.size() != expected || c.bias.size() != static_cast<std::size_t>(c.outputs))
                throw TrainingError(TrainingError::Kind::invalidModel, "A detector layer has the wrong weight count.");
            // In the input's layout (see scalePixels).
            weights.push_back(torch::tensor(c.weights)
                                  .view({c.outputs, c.inputs / c.groups, c.kernel, c.kernel})
                                  .contiguous(torch::MemoryFormat::ChannelsLast));
            biases.push_back(torch::tensor(c.bias));
        }
        stride = network.gridStride();
        tileSide = inferenceTileCells * stride;
        lastReader.resize(network.layers.size());
        for (std::size_t i = 0; i < network.layers.size(); ++i) {
            lastReader[i] = i;
            for (int input : network.layers[i].inputs)
                if (input >= 0)
                    lastReader[static_cast<std::size_t>(input)] = i;
        }
        lastReader.back() = network.layers.size(); // the head is kept
    }

    // How far tiles must overlap on each side: half the receptive field along the longest
    // path, rounded up to whole grid cells, so a cell near a tile's inner edge sees what it
    // would see in the whole picture.
    [[nodiscard]] int tileMargin() const
    {
        struct Field {
            int field = 1;
            int jump = 1;
        };
        std::vector<Field> fields(network.layers.size());
        auto of = [&](int input) { return input < 0 ? Field{} : fields[static_cast<std::size_t>(input)]; };
        for (std::size_t i = 0; i < network.layers.size(); ++i) {
            const auto& layer = network.layers[i];
            Field f = of(layer.inputs[0]);
            for (int input : layer.inputs)
                if (of(input).field > f.field)
                    f = of(input);
            if (layer.kind == Layer::Kind::convolution) {
                const auto& c = layer.convolution;
                f.field += (c.kernel - 1) * c.dilation * f.jump;
                f.jump *= c.stride;
            }
            fields[i] = f;
        }
        const int field = fields.back().field;
        return std::min(tileSide / 4, (field / 2 + stride) / stride * stride);
    }

    // Pixels [B, 3, H, W] in 0..255 to the raw head [B, 5, H/stride, W/stride] (sides rounded up).
    torch::Tensor forward(const torch::Tensor& pixels) const
    {
        const auto input = scalePixels(pixels);
        std::vector<torch::Tensor> blobs(network.layers.size());
        auto blob = [&](int index) -> const torch::Tensor& {
            return index < 0 ? input : blobs[static_cast<std::size_t>(index)];
        };
        for (std::size_t i = 0; i < network.layers.size(); ++i) {
            const auto& layer = network.layers[i];
            torch::Tensor x;
            switch (layer.kind) {
            case Layer::Kind::convolution: {
                const auto& c = layer.convolution;
                if (c.paddingBefore == c.paddingAfter)
                    x = torch::conv2d(blob(layer.inputs[0]), weights[i], biases[i], c.stride, c.paddingBefore,
                                      c.dilation, c.groups);
                else
                    x = torch::conv2d(torch::constant_pad_nd(blob(layer.inputs[0]), {c.paddingBefore, c.paddingAfter,
                                                                                     c.paddingBefore, c.paddingAfter}),
                                      weights[i], biases[i], c.stride, torch::IntArrayRef(noPadding), c.dilation,
                                      c.groups);
                break;
            }
            case Layer::Kind::add:
                x = blob(layer.inputs[0]) + blob(layer.inputs[1]);
                break;
            case Layer::Kind::upsample: {
                const auto& source = blob(layer.inputs[0]);
                const auto& reference = blob(layer.inputs[1]);
                x = torch::upsample_nearest2d(source, std::vector<std::int64_t>{source.size(2) * 2, source.size(3) * 2})
                        .slice(2, 0, reference.size(2))
                        .slice(3, 0, reference.size(3));
                break;
            }
            }
            if (layer.activation == ObjectDetector::Activation::relu)
                x = torch::relu(x);
            else if (layer.activation == ObjectDetector::Activation::relu6)
                x = torch::clamp(x, 0.0, 6.0);
            blobs[i] = std::move(x);
            for (int source : layer.inputs)
                if (source >= 0 && lastReader[static_cast<std::size_t>(source)] == i)
                    blobs[static_cast<std::size_t>(source)] = torch::Tensor();
        }
        return blobs.back();
    }
};

// A raw head [5, G, G] on a grid of the given stride decoded cell by cell, row by row.
struct DecodedHead {
    torch::Tensor scores;   // [G*G]
    torch::Tensor centres;  // [G*G, 2]: x and y in pixels within the tile
    torch::Tensor logSizes; // [G*G, 2]: log width and height in cells, each cell's own
};

DecodedHead decodeHead(const torch::Tensor& head, int stride)
{
    const auto rows = head.size(1);
    const auto columns = head.size(2);
    const auto cellX = torch::arange(columns, torch::kFloat).view({1, -1}).expand({rows, columns}) + 0.5f;
    const auto cellY = torch::arange(rows, torch::kFloat).view({-1, 1}).expand({rows, columns}) + 0.5f;
    const auto x = (cellX + head[1]) * static_cast<float>(stride);
    const auto y = (cellY + head[2]) * static_cast<float>(stride);
    return {torch::sigmoid(head[0]).reshape({-1}), torch::stack({x.reshape({-1}), y.reshape({-1})}, 1),
            torch::stack({head[3].reshape({-1}), head[4].reshape({-1})}, 1)};
}

// The picture's typical hole (see ObjectDetector::Network::pictureSizeWeight), gathered over
// the grid cells of every tile and computed as the written model computes it: the average of
// weight x log size over the cells, divided by the average weight plus pictureSizeEpsilon.
class PictureSize {
public:
    void add(const torch::Tensor& scores, const torch::Tensor& logSizes)
    {
        const auto weights = torch::pow(scores.to(torch::kDouble), 4) * ObjectDetector::pictureSizeWeightScale;
        weight_ += weights.sum().item<double>();
        const auto weighted = (logSizes.to(torch::kDouble) * weights.unsqueeze(1)).sum(0);
        logWidth_ += weighted[0].item<double>();
        logHeight_ += weighted[1].item<double>();
        cells_ += scores.numel();
    }

    // Log sizes [N, 2] with the given share taken from the picture's mean: pixel sizes [N, 2].
    [[nodiscard]] torch::Tensor pixelSizes(const torch::Tensor& logSizes, double share, int stride) const
    {
        return torch::exp((1.0 - share) * logSizes.to(torch::kDouble) + share * mean()) * stride;
    }

    // Scores [N] lowered by how far their cells' own log sizes [N, 2] lie from the picture's mean
    // (see ObjectDetector::Network::sizeMisfitPenalty).
    [[nodiscard]] torch::Tensor fittedScores(const torch::Tensor& scores, const torch::Tensor& logSizes,
                                             double penalty) const
    {
        const auto misfit = (logSizes.to(torch::kDouble) - mean()).pow(2).sum(1);
        return scores.to(torch::kDouble) * torch::exp(-penalty * misfit);
    }

private:
    // The mean log width and height in cells, [1, 2].
    [[nodiscard]] torch::Tensor mean() const
    {
        const double cells = static_cast<double>(std::max<std::int64_t>(cells_, 1));
        const double toMean = 1.0 / (weight_ / cells + ObjectDetector::pictureSizeEpsilon);
        return torch::tensor({logWidth_ / cells * toMean, logHeight_ / cells * toMean}, torch::kDouble).view({1, 2});
    }

    double weight_ = 0;
    double logWidth_ = 0;
    double logHeight_ = 0;
    std::int64_t cells_ = 0;
};

QImage decodeOrThrow(const QString& path)
{
    QString why;
    auto picture = decodePicture(path, &why);
    if (!picture)
        throw TrainingError(TrainingError::Kind::invalidData,
                            QStringLiteral("The picture “%1” could not be decoded: %2").arg(path, why).toStdString());
    return *std::move(picture);
}

// Where the tiles along one picture side start, and the boundaries between the parts each
// tile answers for. A side up to the tile length is read in one piece.
struct TileSpan {
    int length = 0; // of every tile along this side
    std::vector<int> starts;
    std::vector<int> boundaries; // starts.size() + 1 values, from 0 to the side
};

TileSpan tileSpan(int side, int margin, int inferenceTileSide)
{
    TileSpan span;
    if (side <= inferenceTileSide) {
        span.length = side;
        span.starts = {0};
    } else {
        // The fewest tiles that cover the side, all of one length, so little is read twice.
        const int overlap = 2 * margin;
        const int count = (side - overlap + inferenceTileSide - overlap - 1) / (inferenceTileSide - overlap);
        span.length = std::min(inferenceTileSide, (side + (count - 1) * overlap + count - 1) / count);
        const int step = span.length - overlap;
        for (int i = 0; i < count; ++i)
            span.starts.push_back(std::min(i * step, side - span.length));
    }
    span.boundaries.push_back(0);
    for (std::size_t i = 1; i < span.starts.size(); ++i)
        span.boundaries.push_back((span.starts[i - 1] + span.length + span.starts[i]) / 2);
    span.boundaries.push_back(side);
    return span;
}

// A rectangular region of a picture [3, H, W] that lies inside it.
torch::Tensor cutTile(const torch::Tensor& pixels, int left, int top, int width, int height)
{
    return pixels.slice(1, top, top + height).slice(2, left, left + width);
}

// Which cells of a tile, along one side, the tile answers for: those whose centres lie in its
// part of the picture, the first and last tile reaching on to the grid's ends.
torch::Tensor ownedCells(std::int64_t cells, int stride, int start, const TileSpan& span, std::size_t tile)
{
    const auto centres = (torch::arange(cells, torch::kDouble) + 0.5) * stride + start;
    auto owned = torch::ones({cells}, torch::kBool);
    if (tile > 0)
        owned &= centres.ge(span.boundaries[tile]);
    if (tile + 1 < span.starts.size())
        owned &= centres.lt(span.boundaries[tile + 1]);
    return owned;
}

std::vector<ScoredBox> detectInTensor(const FoldedNetwork& network, const torch::Tensor& pixels, double iouThreshold,
                                      double confidenceFloor)
{
    const int height = static_cast<int>(pixels.size(1));
    const int width = static_cast<int>(pixels.size(2));
    const int margin = network.tileMargin();
    const auto across = tileSpan(width, margin, network.tileSide);
    const auto down = tileSpan(height, margin, network.tileSide);

    // The cells above the floor, with their own sizes and scores until the whole picture is read.
    std::vector<double> centres, logSizes, ownScores;
    PictureSize pictureSize;
    for (std::size_t row = 0; row < down.starts.size(); ++row) {
        for (std::size_t column = 0; column < across.starts.size(); ++column) {
            const int left = across.starts[column];
            const int top = down.starts[row];
            const auto tile = cutTile(pixels, left, top, across.length, down.length).unsqueeze(0).to(torch::kFloat);
            const auto head = network.forward(tile)[0];
            const auto decoded = decodeHead(head, network.stride);
            const auto owned = (ownedCells(head.size(1), network.stride, top, down, row).view({-1, 1}) &
                                ownedCells(head.size(2), network.stride, left, across, column).view({1, -1}))
                                   .reshape({-1});
            pictureSize.add(decoded.scores.index({owned}), decoded.logSizes.index({owned}));

            const auto selected = decoded.scores.ge(static_cast<float>(confidenceFloor)).nonzero().reshape({-1});
            const auto keptScores = decoded.scores.index_select(0, selected).contiguous();
            const auto keptCentres = decoded.centres.index_select(0, selected).contiguous();
            const auto keptSizes = decoded.logSizes.index_select(0, selected).contiguous();
            const float* s = keptScores.data_ptr<float>();
            const float* c = keptCentres.data_ptr<float>();
            const float* l = keptSizes.data_ptr<float>();
            for (std::int64_t k = 0; k < keptScores.numel(); ++k) {
                const double x = left + c[2 * k];
                const double y = top + c[2 * k + 1];
                if (x < across.boundaries[column] || x >= across.boundaries[column + 1] || y < down.boundaries[row] ||
                    y >= down.boundaries[row + 1])
                    continue;
                centres.insert(centres.end(), {x, y});
                logSizes.insert(logSizes.end(), {l[2 * k], l[2 * k + 1]});
                ownScores.push_back(s[k]);
            }
        }
    }
    const auto count = static_cast<std::int64_t>(ownScores.size());
    const auto logSizeTensor = torch::from_blob(logSizes.data(), {count, 2}, torch::kDouble);
    const auto sizes =
        pictureSize.pixelSizes(logSizeTensor, network.network.pictureSizeWeight, network.stride).contiguous();
    const auto scores = pictureSize
                            .fittedScores(torch::from_blob(ownScores.data(), {count}, torch::kDouble), logSizeTensor,
                                          network.network.sizeMisfitPenalty)
                            .contiguous();
    const double* size = sizes.data_ptr<double>();
    const double* score = scores.data_ptr<double>();
    std::vector<ScoredBox> boxes;
    boxes.reserve(ownScores.size());
    for (std::size_t k = 0; k < ownScores.size(); ++k)
        boxes.push_back({PixelBox{centres[2 * k], centres[2 * k + 1], size[2 * k], size[2 * k + 1]}, score[k]});
    return suppressNonMaxima(std::move(boxes), iouThreshold, confidenceFloor);
}

} // namespace

std::vector<std::vector<ScoredBox>> detectInPictures(const ObjectDetector::Network& network,
                                                     const std::vector<AnnotatedPicture>& pictures, double iouThreshold,
                                                     double confidenceFloor, JobContext* context,
                                                     const std::function<void(std::int64_t)>& progress)
{
    try {
        torch::NoGradGuard noGrad;
        const FoldedNetwork folded(network);
        std::vector<std::vector<ScoredBox>> result;
        for (const auto& picture : pictures) {
            if (context)
                context->throwIfCancelled();
            result.push_back(
                detectInTensor(folded, pictureTensor(decodeOrThrow(picture.path)), iouThreshold, confidenceFloor));
            if (progress)
                progress(static_cast<std::int64_t>(result.size()));
        }
        returnFreedMemory();
        return result;
    } catch (const c10::Error& error) {
        engineFailed(error);
    }
}

std::vector<ScoredBox> detectInPicture(const ObjectDetector::Network& network, const QImage& picture,
                                       double iouThreshold, double confidenceFloor)
{
    try {
        torch::NoGradGuard noGrad;
        auto found = detectInTensor(FoldedNetwork(network), pictureTensor(picture), iouThreshold, confidenceFloor);
        returnFreedMemory();
        return found;
    } catch (const c10::Error& error) {
        engineFailed(error);
    }
}

ObjectDetector::TileOutputs evaluateDetectorTile(const ObjectDetector::Network& network, const QImage& tile)
{
    try {
        torch::NoGradGuard noGrad;
        QImage picture = tile;
        const auto inRange = [](int side) {
            return side >= ObjectDetector::minimumSide && side <= ObjectDetector::maximumSide;
        };
        if (!inRange(picture.width()) || !inRange(picture.height()))
            picture = picture.scaled(tileSide, tileSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const FoldedNetwork folded(network);
        const auto head = folded.forward(pictureTensor(picture).unsqueeze(0).to(torch::kFloat));
        const auto decoded = decodeHead(head[0], folded.stride);
        PictureSize pictureSize;
        pictureSize.add(decoded.scores, decoded.logSizes);
        const auto sizes = pictureSize.pixelSizes(decoded.logSizes, network.pictureSizeWeight, folded.stride);
        const auto scores =
            pictureSize.fittedScores(decoded.scores, decoded.logSizes, network.sizeMisfitPenalty).contiguous();
        const auto width = static_cast<double>(picture.width());
        const auto height = static_cast<double>(picture.height());
        const auto boxes = (torch::cat({decoded.centres.to(torch::kDouble), sizes}, 1) /
                            torch::tensor({width, height, width, height}, torch::kDouble))
                               .contiguous();
        ObjectDetector::TileOutputs outputs;
        outputs.confidence.assign(scores.data_ptr<double>(), scores.data_ptr<double>() + scores.numel());
        outputs.coordinates.assign(boxes.data_ptr<double>(), boxes.data_ptr<double>() + boxes.numel());
        return outputs;
    } catch (const c10::Error& error) {
        engineFailed(error);
    }
}

} // namespace scorvane::learning::engine
