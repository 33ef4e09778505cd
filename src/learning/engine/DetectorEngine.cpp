/*
 * Trains a convolutional network that predicts boxes on a grid, and runs such networks on
 * pictures. trainDetectorNetwork caches crops of the training pictures, draws augmented batches
 * with grid targets from them, optimises a DetectorNet and returns it as plain convolutions.
 * detectInPictures and detectInPicture take that form through FoldedNetwork, tile by tile, then
 * decode the head and suppress overlapping boxes; evaluateDetectorTile returns one tile's decoded
 * outputs without suppression. Both sides share the pixel scaling, the stride and the head's five
 * channels (score, two centre offsets, two logarithmic sizes), so drawTargets and decodeHead must
 * change together.
 */
#include "learning/engine/DetectorEngine.h"

#include "learning/Job.h"
#include "learning/TrainingError.h"
#include "learning/TrainingSession.h"

#include <QImageReader>

#include <torch/torch.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace scorvane::learning::engine {

namespace {

using Network = ObjectDetector::Network;

// Pixels per grid cell. It has to equal the product of the strides in layerShapes, 2 * 2 = 4, or
// boxes would be decoded in the wrong scale.
constexpr int stride = ObjectDetector::gridStride;
constexpr int tileSide = ObjectDetector::tileSide;
// Side of a training crop, and of the cached region it is cut from (room for shifts and
// the scale augmentation).
constexpr int cropSide = 128;
constexpr int cacheSide = 144;
constexpr int backgroundCropsPerPicture = 6;
constexpr int maximumObjectCropsPerPicture = 48;
// The chance that a batch sample comes from the object crops while both kinds are available.
constexpr double objectCropShare = 0.7;
// Pictures are read in tiles of up to this side (the network is fully convolutional, so
// a picture that fits is read whole and nothing is computed twice).
constexpr int inferenceTileSide = 1024;

constexpr double learningRate = 3e-3;
constexpr double weightDecay = 1e-4;
constexpr std::int64_t warmupIterations = 50;

// The layers of the network: inputs, outputs, kernel, stride, dilation.
struct LayerShape {
    int inputs, outputs, kernel, stride, dilation;
};
// Each row's inputs must equal the outputs of the row before. The first two layers bring the
// picture down to the grid, the dilated one widens the view without losing resolution, and the
// last gives the five head channels.
constexpr LayerShape layerShapes[] = {
    {3, 16, 3, 2, 1}, {16, 32, 3, 2, 1}, {32, 32, 3, 1, 1}, {32, 32, 3, 1, 2}, {32, 32, 3, 1, 1}, {32, 5, 1, 1, 1},
};
constexpr std::size_t layerCount = std::size(layerShapes);
constexpr float initialScoreBias = -2.19f; // a prior of 0.1 for every cell

// Gives callers one exception type for engine failures. Because it does not return, the functions
// below can end in a catch block without a return value.
[[noreturn]] void engineFailed(const c10::Error& error)
{
    throw TrainingError(TrainingError::Kind::internal,
                        std::string("The numeric engine failed: ") + error.what_without_backtrace());
}

// The trainable form of the network: every convolution except the last is followed by batch
// normalisation and a ReLU.
struct DetectorNetImpl : torch::nn::Module {
    std::vector<torch::nn::Conv2d> convolutions;
    std::vector<torch::nn::BatchNorm2d> norms;

    DetectorNetImpl()
    {
        for (std::size_t i = 0; i < layerCount; ++i) {
            const auto& shape = layerShapes[i];
            const bool last = i + 1 == layerCount;
            // This padding keeps the size of a layer with stride 1: kernel 3 with dilation 2 needs
            // 2. Only the last convolution has a bias, since the offset of a batch normalisation
            // does that work for the others.
            auto options = torch::nn::Conv2dOptions(shape.inputs, shape.outputs, shape.kernel)
                               .stride(shape.stride)
                               .dilation(shape.dilation)
                               .padding(shape.dilation * (shape.kernel - 1) / 2)
                               .bias(last);
            // Registering is what puts the weights among the parameters for the optimiser and the
            // checkpoint; the vectors only give access by index.
            convolutions.push_back(register_module("conv" + std::to_string(i), torch::nn::Conv2d(options)));
            if (!last)
                norms.push_back(register_module("norm" + std::to_string(i), torch::nn::BatchNorm2d(shape.outputs)));
        }
        torch::NoGradGuard noGrad;
        auto& head = convolutions.back();
        // With tiny weights the first outputs are close to the biases alone: a score of about 0.1,
        // no offset, and a logarithmic size of 0, which is one cell of 4 pixels.
        head->weight.normal_(0.0, 0.01);
        head->bias.zero_();
        head->bias[0] = initialScoreBias;
    }

    torch::Tensor forward(torch::Tensor x)
    {
        for (std::size_t i = 0; i + 1 < layerCount; ++i)
            x = torch::relu(norms[i]->forward(convolutions[i]->forward(x)));
        // The head stays without an activation, because the loss works on raw scores and the
        // offsets may be negative.
        return convolutions.back()->forward(x);
    }

    // The convolutions with each batch normalisation folded into the weights before it.
    Network fold()
    {
        torch::NoGradGuard noGrad;
        Network network;
        for (std::size_t i = 0; i < layerCount; ++i) {
            const auto& shape = layerShapes[i];
            auto weight = convolutions[i]->weight.detach().clone();
            torch::Tensor bias;
            if (i + 1 < layerCount) {
                const auto& norm = norms[i];
                // In use, a normalisation computes (y - mean) * factor + offset, so the weights
                // take the factor and the bias becomes offset - mean * factor. With factor 1, mean
                // 3 and offset 1 the bias is -2, and y = 5 gives 3 both ways.
                const auto factor = norm->weight.detach() / torch::sqrt(norm->running_var + norm->options.eps());
                // There is one factor per output channel, and outputs are the first dimension of
                // the weights.
                weight = weight * factor.view({-1, 1, 1, 1});
                bias = norm->bias.detach() - norm->running_mean * factor;
            } else {
                bias = convolutions[i]->bias.detach().clone();
            }
            // The values are copied through raw pointers below, which needs them in one gapless
            // block.
            weight = weight.contiguous();
            bias = bias.contiguous();
            ObjectDetector::Convolution layer;
            layer.inputs = shape.inputs;
            layer.outputs = shape.outputs;
            layer.kernel = shape.kernel;
            layer.stride = shape.stride;
            layer.dilation = shape.dilation;
            layer.padding = shape.dilation * (shape.kernel - 1) / 2;
            layer.weights.assign(weight.data_ptr<float>(), weight.data_ptr<float>() + weight.numel());
            layer.bias.assign(bias.data_ptr<float>(), bias.data_ptr<float>() + bias.numel());
            network.layers.push_back(std::move(layer));
        }
        return network;
    }
};
TORCH_MODULE(DetectorNet);

// The trained network as plain tensors, for inference.
struct FoldedNetwork {
    std::vector<torch::Tensor> weights;
    std::vector<torch::Tensor> biases;
    // Points into the network given to the constructor, which therefore has to outlive this
    // object. The three vectors run in parallel, one entry per layer.
    std::vector<const ObjectDetector::Convolution*> layers;

    explicit FoldedNetwork(const Network& network)
    {
        if (network.layers.empty())
            throw TrainingError(TrainingError::Kind::invalidModel, "The detector network has no layers.");
        for (const auto& layer : network.layers) {
            // Checked before the weights are shaped, so a mismatch is reported as an invalid model
            // and not as a failure of the engine. The first layer in layerShapes, for example,
            // needs 16 * 3 * 9 = 432 weights.
            const auto expected = static_cast<std::size_t>(layer.outputs) * static_cast<std::size_t>(layer.inputs) *
                                  static_cast<std::size_t>(layer.kernel * layer.kernel);
            if (layer.weights.size() != expected || layer.bias.size() != static_cast<std::size_t>(layer.outputs))
                throw TrainingError(TrainingError::Kind::invalidModel, "A detector layer has the wrong weight count.");
            weights.push_back(
                torch::tensor(layer.weights).view({layer.outputs, layer.inputs, layer.kernel, layer.kernel}));
            biases.push_back(torch::tensor(layer.bias));
            layers.push_back(&layer);
        }
    }

    // How far tiles must overlap on each side: half the receptive field, rounded up to
    // whole grid cells, so a cell near a tile's inner edge sees what it would see in the
    // whole picture.
    [[nodiscard]] int tileMargin() const
    {
        // field is the width of picture one output sees, and jump the pixels between neighbouring
        // outputs. For layerShapes the field grows through 3, 7, 15, 31 and 39 and stays at 39 for
        // the last layer.
        int field = 1;
        int jump = 1;
        for (const auto* layer : layers) {
            field += (layer->kernel - 1) * layer->dilation * jump;
            jump *= layer->stride;
        }
        // A field of 39 gives (19 + 4) / 4 * 4 = 20 pixels. A half field that is already a
        // multiple of the stride gets one more cell.
        return (field / 2 + stride) / stride * stride;
    }

    // Pixels [B, 3, H, W] in 0..255 to the raw head [B, 5, H/4, W/4].
    torch::Tensor forward(const torch::Tensor& pixels) const
    {
        // The same scaling to -0.5..0.5 as in the training loop; the weights fit no other range.
        auto x = pixels * (1.0f / 255.0f) - 0.5f;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const auto& layer = *layers[i];
            x = torch::conv2d(x, weights[i], biases[i], layer.stride, layer.padding, layer.dilation);
            if (i + 1 < layers.size())
                x = torch::relu(x);
        }
        return x;
    }
};

// Decodes a raw head [5, G, G] into scores [G*G] and pixel boxes [G*G, 4] (centre x,
// centre y, width, height) within its tile.
std::pair<torch::Tensor, torch::Tensor> decodeHead(const torch::Tensor& head)
{
    const auto rows = head.size(1);
    const auto columns = head.size(2);
    const auto scores = torch::sigmoid(head[0]).reshape({-1});
    // Offsets are measured from the middle of a cell, hence the half.
    const auto cellX = torch::arange(columns, torch::kFloat).view({1, -1}).expand({rows, columns}) + 0.5f;
    const auto cellY = torch::arange(rows, torch::kFloat).view({-1, 1}).expand({rows, columns}) + 0.5f;
    // In column 10 an offset of 0.25 gives (10.5 + 0.25) * 4 = 43 pixels.
    const auto x = (cellX + head[1]) * static_cast<float>(stride);
    const auto y = (cellY + head[2]) * static_cast<float>(stride);
    // The head holds the logarithm of the size in cells, so the exponential is positive whatever
    // the network says: log 3 gives 3 cells or 12 pixels.
    const auto width = torch::exp(head[3]) * static_cast<float>(stride);
    const auto height = torch::exp(head[4]) * static_cast<float>(stride);
    // Scores and boxes are both flattened row by row, so one index means the same cell in both.
    const auto boxes = torch::stack({x.reshape({-1}), y.reshape({-1}), width.reshape({-1}), height.reshape({-1})}, 1);
    return {scores, boxes};
}

// A picture as a [3, H, W] byte tensor.
torch::Tensor pictureTensor(const QImage& source)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB888);
    const int width = picture.width();
    const int height = picture.height();
    auto pixels = torch::empty({height, width, 3}, torch::kUInt8);
    auto* data = pixels.data_ptr<std::uint8_t>();
    // Copied row by row because QImage pads its rows to 4 bytes: 5 pixels take 15 bytes but occupy
    // 16.
    for (int y = 0; y < height; ++y)
        std::memcpy(data + std::int64_t{y} * width * 3, picture.constScanLine(y), static_cast<std::size_t>(width) * 3);
    // Reorders from interleaved colours to one plane per colour, as the convolutions expect.
    return pixels.permute({2, 0, 1}).contiguous();
}

QImage decodePicture(const QString& path)
{
    QImageReader reader(path);
    // Orientation tags are not applied, so the box coordinates refer to the pixels as they are
    // stored.
    reader.setAutoTransform(false);
    QImage picture = reader.read();
    if (picture.isNull())
        throw TrainingError(
            TrainingError::Kind::invalidData,
            QStringLiteral("The picture “%1” could not be decoded: %2").arg(path, reader.errorString()).toStdString());
    return picture;
}

// A square region of a picture; parts outside the picture repeat its edge pixels.
torch::Tensor cutRegion(const torch::Tensor& pixels, int left, int top, int side)
{
    const auto height = pixels.size(1);
    const auto width = pixels.size(2);
    // Clamping the indices is what repeats the edge: a region starting at -2 reads the columns 0,
    // 0, 0, 1, 2 and so on.
    const auto columns = torch::arange(left, left + side, torch::kLong).clamp(0, width - 1);
    const auto rows = torch::arange(top, top + side, torch::kLong).clamp(0, height - 1);
    return pixels.index_select(1, rows).index_select(2, columns).contiguous();
}

struct CachedCrop {
    torch::Tensor pixels; // [3, cacheSide, cacheSide] bytes
    std::vector<PixelBox> boxes;
};

struct PictureCrops {
    std::vector<CachedCrop> objects;
    std::vector<CachedCrop> background;
};

std::vector<PixelBox> boxesInRegion(const std::vector<PixelBox>& boxes, int left, int top, int side)
{
    std::vector<PixelBox> result;
    // Boxes centred less than 32 pixels outside are kept as well, because their holes or targets
    // can still reach into the region. Centres are shifted to the region's corner; the sizes stay
    // as they are.
    const double reach = side + 32.0;
    for (const auto& box : boxes) {
        const double x = box.x - left;
        const double y = box.y - top;
        if (x > -32.0 && y > -32.0 && x < reach && y < reach)
            result.push_back(PixelBox{x, y, box.width, box.height});
    }
    return result;
}

// Cuts crops around boxes, then a fixed number at random places. The draws come from one generator
// in a fixed order, so the same seed gives the same crops.
PictureCrops cropPicture(const AnnotatedPicture& picture, std::uint64_t seed)
{
    const torch::Tensor pixels = pictureTensor(decodePicture(picture.path));
    std::mt19937_64 random(seed);
    PictureCrops crops;
    std::vector<std::size_t> order(picture.boxes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Shuffled before the limit is applied, so a picture with more than 48 boxes contributes a
    // random choice and not the first 48.
    std::shuffle(order.begin(), order.end(), random);
    if (order.size() > maximumObjectCropsPerPicture)
        order.resize(maximumObjectCropsPerPicture);
    // 144 / 2 - 28 = 44, so the chosen box's centre lands between 28 and 116 in the region, away
    // from its edges.
    const int jitter = cacheSide / 2 - 28;
    std::uniform_int_distribution<int> shift(-jitter, jitter);
    for (const auto index : order) {
        const auto& box = picture.boxes[index];
        const int left = static_cast<int>(std::lround(box.x)) - cacheSide / 2 + shift(random);
        const int top = static_cast<int>(std::lround(box.y)) - cacheSide / 2 + shift(random);
        // All boxes near the region are recorded, not just the chosen one; an unmarked neighbour
        // would be taught as background.
        crops.objects.push_back(
            {cutRegion(pixels, left, top, cacheSide), boxesInRegion(picture.boxes, left, top, cacheSide)});
    }
    const int width = static_cast<int>(pixels.size(2));
    const int height = static_cast<int>(pixels.size(1));
    // A picture smaller than the region leaves 0 as the only position, and cutRegion fills the
    // rest from the edge.
    std::uniform_int_distribution<int> across(0, std::max(0, width - cacheSide));
    std::uniform_int_distribution<int> down(0, std::max(0, height - cacheSide));
    for (int i = 0; i < backgroundCropsPerPicture; ++i) {
        const int left = across(random);
        const int top = down(random);
        // The place is chosen without regard to the boxes, so a background crop may show holes and
        // carries their boxes too.
        crops.background.push_back(
            {cutRegion(pixels, left, top, cacheSide), boxesInRegion(picture.boxes, left, top, cacheSide)});
    }
    return crops;
}

// Decodes every picture once, several at a time, and keeps its crops. The crops of a
// picture depend only on the seed and the picture's place, not on the thread that cut them.
std::vector<PictureCrops> cachePictures(const AnnotatedPictures& training, std::uint64_t seed, JobContext& context,
                                        const std::function<void(double)>& progress)
{
    const auto total = training.pictures.size();
    // Sized in advance, so each thread fills its own elements and no lock is needed for the crops.
    std::vector<PictureCrops> crops(total);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto work = [&] {
        for (std::size_t i = next++; i < total; i = next++) {
            if (context.isCancelled())
                return;
            try {
                // Each picture gets a seed of its own: with seed 1, the picture at index 2 uses
                // 1000005.
                crops[i] = cropPicture(training.pictures[i], seed * 1000003u + i);
            } catch (...) {
                // An exception that left a thread would end the program. The first one is kept for
                // the calling thread, and this worker stops.
                std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                return;
            }
            ++done;
        }
    };
    const int decoders = std::clamp(availableCores(), 1, 8);
    std::vector<std::thread> workers;
    for (int w = 1; w < decoders; ++w)
        workers.emplace_back(work);
    work();
    for (auto& worker : workers)
        worker.join();
    // Only after the joins are the crops and the failure settled. Cancellation is looked at first,
    // so it takes precedence over a decoding failure.
    context.throwIfCancelled();
    if (failure)
        std::rethrow_exception(failure);
    // Called once, on the calling thread, when all pictures are done. The lower limit of 1 avoids
    // 0 / 0 when there are none.
    progress(static_cast<double>(done.load()) / static_cast<double>(std::max<std::size_t>(total, 1)));
    return crops;
}

// One augmented batch: pixels [B, 3, T, T] (0..255 floats) and the targets on the grid.
struct Batch {
    torch::Tensor pixels;
    torch::Tensor heat;           // [B, G, G], 1 at object centres, a Gaussian around them
    torch::Tensor regression;     // [B, 4, G, G]
    torch::Tensor regressionMask; // [B, G, G]
};

struct Augmented {
    torch::Tensor pixels; // [3, T, T] floats 0..255
    std::vector<PixelBox> boxes;
};

// Makes one training sample from a cached crop. Each geometric change is applied to the pixels and
// the boxes alike, so the boxes still fit afterwards.
Augmented augment(const CachedCrop& crop, std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double scale = 0.87 + 0.28 * unit(random);
    // The scale runs from 0.87 to 1.15. A scale of 1.15 cuts 111 pixels; 0.87 would need 147 and
    // is limited to the 144 that are cached.
    const int region = std::min(cacheSide, static_cast<int>(std::lround(cropSide / scale)));
    std::uniform_int_distribution<int> offset(0, cacheSide - region);
    const int left = offset(random);
    const int top = offset(random);
    auto pixels = crop.pixels.slice(1, top, top + region).slice(2, left, left + region).to(torch::kFloat);
    if (region != cropSide)
        pixels = torch::nn::functional::interpolate(pixels.unsqueeze(0),
                                                    torch::nn::functional::InterpolateFuncOptions()
                                                        .size(std::vector<std::int64_t>{cropSide, cropSide})
                                                        .mode(torch::kBilinear)
                                                        .align_corners(false))
                     .squeeze(0);
    // Taken from the region really cut and not from the scale, since rounding and the limit change
    // it: 144 pixels give 0.889.
    const double factor = static_cast<double>(cropSide) / region;
    std::vector<PixelBox> boxes;
    for (const auto& box : crop.boxes)
        boxes.push_back({(box.x - left) * factor, (box.y - top) * factor, box.width * factor, box.height * factor});

    // The eight flips and quarter turns, as a transpose and two mirrorings.
    if (unit(random) < 0.5) {
        pixels = pixels.transpose(1, 2);
        for (auto& box : boxes) {
            std::swap(box.x, box.y);
            std::swap(box.width, box.height);
        }
    }
    // Positions run from 0 to 128 across the crop, so mirroring maps x to 128 - x; the size does
    // not change.
    if (unit(random) < 0.5) {
        pixels = pixels.flip({2});
        for (auto& box : boxes)
            box.x = cropSide - box.x;
    }
    if (unit(random) < 0.5) {
        pixels = pixels.flip({1});
        for (auto& box : boxes)
            box.y = cropSide - box.y;
    }
    // Contrast of 0.7 to 1.3 acts around mid-grey, and brightness adds up to 30.6 either way. A
    // pixel of 200 with contrast 1.2 and brightness 10 becomes 72.5 * 1.2 + 127.5 + 10 = 224.5.
    const double contrast = 0.7 + 0.6 * unit(random);
    const double brightness = (unit(random) - 0.5) * 0.24 * 255.0;
    pixels = ((pixels - 127.5) * contrast + 127.5 + brightness).clamp(0.0, 255.0);
    return {pixels.contiguous(), std::move(boxes)};
}

// Writes the targets of one sample through raw pointers into planes of 32 * 32 cells. The planes
// must arrive zeroed, because cells out of reach of every box are left alone.
void drawTargets(const std::vector<PixelBox>& boxes, float* heat, float* regression, float* mask)
{
    constexpr int grid = cropSide / stride;
    constexpr int plane = grid * grid;
    std::vector<float> owner(plane, 0.0f); // the Gaussian value that decided a cell's regression
    for (const auto& box : boxes) {
        const double cx = box.x / stride;
        const double cy = box.y / stride;
        // A quarter of the box's mean side, in cells, but at least half a cell. A box of 24 * 24
        // pixels gives 1.5, and the spot reaches 5 cells each way.
        const double sigma = std::max(0.5, std::sqrt(box.width * box.height) / stride / 4.0);
        const int reach = static_cast<int>(std::ceil(3.0 * sigma));
        // floor and not a plain cast, which would turn -0.3 into 0 and mark a centre outside the
        // crop as one in the first cell.
        const int centreColumn = static_cast<int>(std::floor(cx));
        const int centreRow = static_cast<int>(std::floor(cy));
        for (int row = centreRow - reach; row <= centreRow + reach; ++row) {
            if (row < 0 || row >= grid)
                continue;
            for (int column = centreColumn - reach; column <= centreColumn + reach; ++column) {
                if (column < 0 || column >= grid)
                    continue;
                const double dx = column + 0.5 - cx;
                const double dy = row + 0.5 - cy;
                float value = static_cast<float>(std::exp(-(dx * dx + dy * dy) / (2.0 * sigma * sigma)));
                // The Gaussian is below 1 when the centre is off the middle of its cell, but
                // detectionLoss recognises centres by exactly 1.
                if (row == centreRow && column == centreColumn)
                    value = 1.0f;
                const int cell = row * grid + column;
                // Where spots overlap, the stronger value stays, so a neighbour cannot wipe out a
                // centre.
                heat[cell] = std::max(heat[cell], value);
                // Cells close to a centre learn the box too, not just the centre cell. Between two
                // boxes a cell goes to the one with the higher value, whatever their order.
                if (value > 0.5f && value > owner[static_cast<std::size_t>(cell)]) {
                    owner[static_cast<std::size_t>(cell)] = value;
                    mask[cell] = 1.0f;
                    // The reverse of decodeHead: a centre at 43 pixels is 10.75 cells, so column
                    // 10 gets 0.25.
                    regression[cell] = static_cast<float>(-dx);
                    regression[plane + cell] = static_cast<float>(-dy);
                    // The logarithm needs a width and height above 0.
                    regression[2 * plane + cell] = static_cast<float>(std::log(box.width / stride));
                    regression[3 * plane + cell] = static_cast<float>(std::log(box.height / stride));
                }
            }
        }
    }
}

Batch makeBatch(const std::vector<const CachedCrop*>& objects, const std::vector<const CachedCrop*>& background,
                std::int64_t batchSize, std::mt19937_64& random)
{
    constexpr int grid = cropSide / stride;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Batch batch;
    batch.pixels = torch::empty({batchSize, 3, cropSide, cropSide}, torch::kFloat);
    // Zeros are required here, since drawTargets only writes near boxes. The pixels may start
    // uninitialised because every sample is copied over them.
    batch.heat = torch::zeros({batchSize, grid, grid}, torch::kFloat);
    batch.regression = torch::zeros({batchSize, 4, grid, grid}, torch::kFloat);
    batch.regressionMask = torch::zeros({batchSize, grid, grid}, torch::kFloat);
    for (std::int64_t b = 0; b < batchSize; ++b) {
        // An empty pool hands its share to the other one. Both must not be empty, as pool.size() -
        // 1 would wrap around; trainDetectorNetwork makes sure that there are object crops.
        const bool object = !objects.empty() && (background.empty() || unit(random) < objectCropShare);
        const auto& pool = object ? objects : background;
        std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
        const auto sample = augment(*pool[pick(random)], random);
        batch.pixels[b].copy_(sample.pixels);
        // Indexing gives views of the batch's own memory, so the targets land in the batch
        // directly.
        drawTargets(sample.boxes, batch.heat[b].data_ptr<float>(), batch.regression[b].data_ptr<float>(),
                    batch.regressionMask[b].data_ptr<float>());
    }
    return batch;
}

struct Loss {
    torch::Tensor total;
    double missedCentres = 0.0; // share of object centres scored below one half
};

// Adds a focal loss on the scores to a smooth L1 loss on the four box channels, which counts only
// near objects.
Loss detectionLoss(const torch::Tensor& head, const Batch& batch)
{
    const auto logits = head.select(1, 0);
    const auto positive = batch.heat.eq(1.0f).to(torch::kFloat);
    const auto negative = 1.0f - positive;
    const auto probability = torch::sigmoid(logits);
    // The squared factor shrinks the share of centres already found: at a probability of 0.9 it is
    // 0.01.
    const auto positiveLoss = -torch::pow(1.0f - probability, 2) * torch::log_sigmoid(logits) * positive;
    // Cells beside a centre are hardly punished for a high score: a heat of 0.8 weighs 0.2^4 =
    // 0.0016. log_sigmoid(-logits) is log(1 - p) without the loss of precision for large scores.
    const auto negativeLoss =
        -torch::pow(1.0f - batch.heat, 4) * torch::pow(probability, 2) * torch::log_sigmoid(-logits) * negative;
    const auto positives = positive.sum();
    // Divided by the number of centres, so crowded and sparse batches weigh alike; the lower limit
    // keeps a batch without centres finite.
    const auto focal = (positiveLoss.sum() + negativeLoss.sum()) / positives.clamp_min(1.0f);

    // The added dimension spreads the one mask over all four box channels. Both sides are masked,
    // so cells outside it contribute 0.
    const auto mask = batch.regressionMask.unsqueeze(1);
    const auto regression =
        torch::nn::functional::smooth_l1_loss(head.slice(1, 1, 5) * mask, batch.regression * mask,
                                              torch::nn::functional::SmoothL1LossFuncOptions().reduction(torch::kSum)) /
        batch.regressionMask.sum().clamp_min(1.0f);

    Loss loss{focal + regression, 0.0};
    const double centres = positives.item<double>();
    // With no centres in the batch the share stays 0 instead of becoming 0 / 0.
    if (centres > 0)
        loss.missedCentres =
            (probability.detach().lt(0.5f).to(torch::kFloat) * positive).sum().item<double>() / centres;
    return loss;
}

double learningRateAt(std::int64_t iteration, std::int64_t iterations)
{
    // Rises in a straight line at first: iteration 25 of the 50 uses half the rate, 0.0015.
    if (iteration <= warmupIterations)
        return learningRate * static_cast<double>(iteration) / static_cast<double>(warmupIterations);
    // The lower limit of 1 keeps the divisor positive for runs no longer than the warm-up.
    const double progress = static_cast<double>(iteration - warmupIterations) /
                            static_cast<double>(std::max<std::int64_t>(1, iterations - warmupIterations));
    // Falls along a cosine from the full rate to 5% of it; halfway the factor is 0.05 + 0.475 =
    // 0.525.
    return learningRate * (0.05 + 0.95 * 0.5 * (1.0 + std::cos(M_PI * std::min(1.0, progress))));
}

// Where the tiles along one picture side start, and the boundaries between the parts each
// tile answers for. A side up to the tile length is read in one piece.
struct TileSpan {
    int length = 0; // of every tile along this side
    std::vector<int> starts;
    std::vector<int> boundaries; // starts.size() + 1 values, from 0 to the side
};

TileSpan tileSpan(int side, int margin)
{
    TileSpan span;
    if (side <= inferenceTileSide) {
        span.length = side;
        span.starts = {0};
    } else {
        // The fewest tiles that cover the side, all of one length, so little is read twice.
        const int overlap = 2 * margin;
        // Rounds up, each tile adding its length less the overlap. A side of 3000 with margin 20
        // has an overlap of 40: 3 tiles reach 2992, so it takes 4.
        const int count = (side - overlap + inferenceTileSide - overlap - 1) / (inferenceTileSide - overlap);
        // Spreads the side and the overlaps evenly, again rounded up: (3000 + 120 + 3) / 4 = 780.
        span.length = std::min(inferenceTileSide, (side + (count - 1) * overlap + count - 1) / count);
        const int step = span.length - overlap;
        // The starts are 0, 740, 1480 and 2220. Rounding up could push the last tile past the
        // side, so its start is limited.
        for (int i = 0; i < count; ++i)
            span.starts.push_back(std::min(i * step, side - span.length));
    }
    span.boundaries.push_back(0);
    // The middle of each overlap, here 760, 1500 and 2240. That leaves a full margin to the edge
    // of either tile, so a cell near the boundary has its whole surroundings in view.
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

// Gathers candidates from all tiles in picture coordinates and suppresses them together at the
// end.
std::vector<ScoredBox> detectInTensor(const FoldedNetwork& network, const torch::Tensor& pixels, double iouThreshold,
                                      double confidenceFloor)
{
    const int height = static_cast<int>(pixels.size(1));
    const int width = static_cast<int>(pixels.size(2));
    const int margin = network.tileMargin();
    const auto across = tileSpan(width, margin);
    const auto down = tileSpan(height, margin);

    std::vector<ScoredBox> candidates;
    for (std::size_t row = 0; row < down.starts.size(); ++row) {
        for (std::size_t column = 0; column < across.starts.size(); ++column) {
            const int left = across.starts[column];
            const int top = down.starts[row];
            const auto tile = cutTile(pixels, left, top, across.length, down.length).unsqueeze(0).to(torch::kFloat);
            const auto [scores, boxes] = decodeHead(network.forward(tile)[0]);
            // Weak cells are dropped here already, so that suppression has few boxes to compare.
            // If none remain, the loop below does not run.
            const auto selected = scores.ge(static_cast<float>(confidenceFloor)).nonzero().reshape({-1});
            const auto keptScores = scores.index_select(0, selected).contiguous();
            const auto keptBoxes = boxes.index_select(0, selected).contiguous();
            const float* s = keptScores.data_ptr<float>();
            const float* b = keptBoxes.data_ptr<float>();
            for (std::int64_t k = 0; k < keptScores.numel(); ++k) {
                // The head knows only positions within its tile, so the tile's corner is added.
                const double x = left + b[4 * k];
                const double y = top + b[4 * k + 1];
                // The lower bound belongs to a part and the upper does not, so a centre at exactly
                // 760 counts for the second tile alone. Centres predicted outside the picture are
                // dropped as well.
                if (x < across.boundaries[column] || x >= across.boundaries[column + 1] || y < down.boundaries[row] ||
                    y >= down.boundaries[row + 1])
                    continue;
                candidates.push_back({PixelBox{x, y, b[4 * k + 2], b[4 * k + 3]}, s[k]});
            }
        }
    }
    return suppressNonMaxima(std::move(candidates), iouThreshold, confidenceFloor);
}

} // namespace

int availableCores()
{
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

ObjectDetector::Network trainDetectorNetwork(const AnnotatedPictures& training, const DetectorTrainingOptions& options,
                                             const TrainingSession& session, JobContext& context,
                                             const std::function<void(double)>& progress)
{
    // The share of the progress given to caching the pictures; training takes the rest.
    constexpr double cacheShare = 0.1;
    try {
        torch::set_num_threads(availableCores());
        // Sets the engine's generator, from which the starting weights are drawn.
        torch::manual_seed(options.seed);
        const auto crops =
            cachePictures(training, options.seed, context, [&](double fraction) { progress(cacheShare * fraction); });
        // The two pools only point into crops, which must stay alive and unchanged during
        // training.
        std::vector<const CachedCrop*> objects;
        std::vector<const CachedCrop*> background;
        for (const auto& picture : crops) {
            for (const auto& crop : picture.objects)
                objects.push_back(&crop);
            for (const auto& crop : picture.background)
                background.push_back(&crop);
        }
        // Background crops alone would teach the network to find nothing, and makeBatch relies on
        // at least one pool being filled.
        if (objects.empty())
            throw TrainingError(TrainingError::Kind::invalidData, "The training data has no boxes.");

        DetectorNet net;
        net->train();
        torch::optim::AdamW optimizer(net->parameters(),
                                      torch::optim::AdamWOptions(learningRate).weight_decay(weightDecay));
        // A generator of its own, so picking and augmenting do not depend on what the engine
        // draws.
        std::mt19937_64 random(options.seed ^ 0x5DEECE66DULL);
        for (std::int64_t iteration = 1; iteration <= options.iterations; ++iteration) {
            context.throwIfCancelled();
            // The rate is set anew before each step, as the optimiser keeps the last one it was
            // given.
            for (auto& group : optimizer.param_groups())
                static_cast<torch::optim::AdamWOptions&>(group.options())
                    .lr(learningRateAt(iteration, options.iterations));
            const Batch batch = makeBatch(objects, background, options.batchSize, random);
            // Gradients add up over calls of backward, so the previous ones must be cleared first.
            optimizer.zero_grad();
            const auto loss = detectionLoss(net->forward(batch.pixels * (1.0f / 255.0f) - 0.5f), batch);
            const double value = loss.total.item<double>();
            // Stops before backward and step, so a broken loss does not reach the weights.
            if (!std::isfinite(value))
                throw TrainingError(TrainingError::Kind::internal, "The training diverged (the loss is not finite).");
            loss.total.backward();
            optimizer.step();

            if (session.isReportDue(iteration))
                session.report(iteration, value, loss.missedCentres);
            // Saved after the step, so the network, the optimiser's state and the iteration number
            // belong together.
            if (session.isCheckpointDue(iteration)) {
                torch::serialize::OutputArchive archive;
                net->save(archive);
                archive.write("iteration", torch::tensor(iteration));
                torch::serialize::OutputArchive optimizerArchive;
                optimizer.save(optimizerArchive);
                archive.write("optimizer", optimizerArchive);
                archive.save_to(session.checkpointPath(iteration).toStdString());
            }
            progress(cacheShare +
                     (1.0 - cacheShare) * static_cast<double>(iteration) / static_cast<double>(options.iterations));
        }
        // fold reads the running averages that the normalisations gathered in training mode.
        net->eval();
        return net->fold();
    } catch (const c10::Error& error) {
        engineFailed(error);
    }
}

std::vector<std::vector<ScoredBox>> detectInPictures(const ObjectDetector::Network& network,
                                                     const std::vector<AnnotatedPicture>& pictures, double iouThreshold,
                                                     double confidenceFloor, JobContext* context,
                                                     const std::function<void(std::int64_t)>& progress)
{
    try {
        torch::NoGradGuard noGrad;
        // Built once and used for all pictures, so the weights are checked and copied a single
        // time.
        const FoldedNetwork folded(network);
        std::vector<std::vector<ScoredBox>> result;
        for (const auto& picture : pictures) {
            // Both the context and the progress function are optional here. Results come in the
            // order of the pictures, one list each.
            if (context)
                context->throwIfCancelled();
            result.push_back(
                detectInTensor(folded, pictureTensor(decodePicture(picture.path)), iouThreshold, confidenceFloor));
            if (progress)
                progress(static_cast<std::int64_t>(result.size()));
        }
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
        return detectInTensor(FoldedNetwork(network), pictureTensor(picture), iouThreshold, confidenceFloor);
    } catch (const c10::Error& error) {
        engineFailed(error);
    }
}

// Gives the decoded value of every cell, row by row, with no confidence limit and no suppression.
ObjectDetector::TileOutputs evaluateDetectorTile(const ObjectDetector::Network& network, const QImage& tile)
{
    try {
        torch::NoGradGuard noGrad;
        QImage picture = tile;
        // Scaled without keeping the proportions, so the grid has the same number of cells for a
        // tile of any shape.
        if (picture.width() != tileSide || picture.height() != tileSide)
            picture = picture.scaled(tileSide, tileSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto head = FoldedNetwork(network).forward(pictureTensor(picture).unsqueeze(0).to(torch::kFloat));
        auto [scores, boxes] = decodeHead(head[0]);
        // Divides pixels by the tile's side, which makes the coordinates shares of the tile: half
        // the side becomes 0.5. The conversion to double must precede reading through double
        // pointers.
        boxes = (boxes / static_cast<float>(tileSide)).to(torch::kDouble).contiguous();
        scores = scores.to(torch::kDouble).contiguous();
        ObjectDetector::TileOutputs outputs;
        outputs.confidence.assign(scores.data_ptr<double>(), scores.data_ptr<double>() + scores.numel());
        outputs.coordinates.assign(boxes.data_ptr<double>(), boxes.data_ptr<double>() + boxes.numel());
        return outputs;
    } catch (const c10::Error& error) {
        engineFailed(error);
    }
}

} // namespace scorvane::learning::engine
