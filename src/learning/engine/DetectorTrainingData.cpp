#include "learning/engine/DetectorTrainingData.h"

#include "learning/ObjectDetector.h"
#include "learning/engine/AvailableCores.h"
#include "learning/engine/DetectorNet.h"
#include "learning/engine/MemoryReuse.h"
#include "learning/engine/PictureTensor.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace scorvane::learning::engine {

namespace {

namespace F = torch::nn::functional;

constexpr int stride = DetectorNetImpl::gridStride;
// Side of a region kept from a picture too large for its share of the cache: room for a
// crop at half scale around a hole.
constexpr int regionSide = 448;
constexpr double holeCentredShare = 0.75;

constexpr std::int64_t regionBytes = std::int64_t{3} * regionSide * regionSide;

// The most regions a picture keeps with this share of the cache.
std::size_t regionsPerPicture(std::int64_t share)
{
    return static_cast<std::size_t>(std::max<std::int64_t>(1, share / regionBytes));
}

// What a decoder keeps of one picture: a copy of the whole picture or of one region of it, in
// room apart from the heaps. Plain values only: whatever a decoder leaves on its heap while the
// next pictures are decoded around it breaks that heap's free space into pieces too small for a
// picture, so the heap grows with the number of pictures.
struct KeptPixels {
    std::shared_ptr<std::byte> bytes; // [3, height, width]
    bool whole = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

KeptPixels keepApart(const torch::Tensor& pixels, LongLivedBuffers& room)
{
    KeptPixels kept;
    kept.bytes = room.allocate(static_cast<std::size_t>(pixels.numel()));
    kept.height = static_cast<int>(pixels.size(1));
    kept.width = static_cast<int>(pixels.size(2));
    torch::from_blob(kept.bytes.get(), pixels.sizes(), torch::kUInt8).copy_(pixels);
    return kept;
}

// Keeps the whole picture in kept, or regions around its boxes (kept has room for
// regionsPerPicture(share) of them).
void keepPicture(const torch::Tensor& pixels, const std::vector<PixelBox>& boxes, std::int64_t share,
                 LongLivedBuffers& room, std::mt19937_64& random, std::vector<KeptPixels>& kept)
{
    const int height = static_cast<int>(pixels.size(1));
    const int width = static_cast<int>(pixels.size(2));
    if (pixels.numel() <= share) {
        kept.push_back(keepApart(pixels, room));
        kept.back().whole = true;
        return;
    }
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // A share smaller than one region: the picture keeps one with the probability that holds the
    // expected total at the budget, so memory stays flat however many pictures there are.
    if (share < regionBytes && unit(random) * static_cast<double>(regionBytes) >= static_cast<double>(share))
        return;
    for (std::size_t i = 0; i < regionsPerPicture(share); ++i) {
        int left = 0, top = 0;
        if (!boxes.empty() && unit(random) < holeCentredShare) {
            const auto& box =
                boxes[static_cast<std::size_t>(unit(random) * static_cast<double>(boxes.size())) % boxes.size()];
            const double jitter = regionSide / 4.0;
            left = static_cast<int>(std::lround(box.x + (unit(random) - 0.5) * 2 * jitter)) - regionSide / 2;
            top = static_cast<int>(std::lround(box.y + (unit(random) - 0.5) * 2 * jitter)) - regionSide / 2;
        } else {
            left = static_cast<int>(unit(random) * std::max(0, width - regionSide));
            top = static_cast<int>(unit(random) * std::max(0, height - regionSide));
        }
        kept.push_back(keepApart(cutRegion(pixels, left, top, regionSide, regionSide), room));
        kept.back().left = left;
        kept.back().top = top;
    }
}

// The cache entry of kept pixels: a tensor that holds on to them, and the boxes whose centres
// lie in them.
CachedPicture cacheEntry(const KeptPixels& kept, const std::vector<PixelBox>& boxes)
{
    CachedPicture entry{
        torch::from_blob(
            kept.bytes.get(), {3, kept.height, kept.width}, [bytes = kept.bytes](void*) {}, torch::kUInt8),
        {}};
    if (kept.whole) {
        entry.boxes = boxes;
        return entry;
    }
    for (const auto& box : boxes) {
        const double x = box.x - kept.left;
        const double y = box.y - kept.top;
        if (x >= 0 && y >= 0 && x < kept.width && y < kept.height)
            entry.boxes.push_back({x, y, box.width, box.height});
    }
    return entry;
}

// A rotation by angle, mirrored when asked, with a slight shear: maps crop offsets to
// picture offsets (before scaling).
struct Affine {
    double a, b, c, d;
};

Affine cropToPicture(double angle, bool mirror, double shear)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const double m = mirror ? -1.0 : 1.0;
    // [cos -sin; sin cos] * [m shear; 0 1]
    return {cosine * m, cosine * shear - sine, sine * m, sine * shear + cosine};
}

// A normalised Gaussian or line kernel for blurring one crop, or an undefined tensor.
torch::Tensor blurKernel(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double pick = unit(random);
    constexpr int side = 9;
    constexpr int half = side / 2;
    auto kernel = torch::zeros({side, side}, torch::kFloat);
    auto k = kernel.accessor<float, 2>();
    if (pick < 0.3) {
        const double sigma = 0.4 + 1.2 * unit(random);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                k[y][x] = static_cast<float>(
                    std::exp(-((x - half) * (x - half) + (y - half) * (y - half)) / (2.0 * sigma * sigma)));
    } else if (pick < 0.4) {
        const double length = 2.0 + 4.0 * unit(random);
        const double angle = M_PI * unit(random);
        for (int step = 0; step <= 16; ++step) {
            const double t = (step / 16.0 - 0.5) * length;
            const int x = half + static_cast<int>(std::lround(t * std::cos(angle)));
            const int y = half + static_cast<int>(std::lround(t * std::sin(angle)));
            k[y][x] += 1.0f;
        }
    } else {
        return {};
    }
    return kernel / kernel.sum();
}

torch::Tensor jpegRoundTrip(const torch::Tensor& pixels, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!tensorPicture(pixels).save(&buffer, "JPEG", quality))
        return pixels;
    QImage decoded;
    if (!decoded.loadFromData(bytes, "JPEG"))
        return pixels;
    return pictureTensor(decoded).to(torch::kFloat);
}

struct Crop {
    torch::Tensor pixels; // [3, T, T] floats 0..255
    std::vector<PixelBox> boxes;
};

Crop cutCrop(const CachedPicture& entry, int side, std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int height = static_cast<int>(entry.pixels.size(1));
    const int width = static_cast<int>(entry.pixels.size(2));
    // Scale: output pixels per picture pixel, log-uniform from 0.5 to 2.
    const double scale = std::exp(std::log(0.5) + unit(random) * std::log(4.0));
    const double angle = 2.0 * M_PI * unit(random);
    const bool mirror = unit(random) < 0.5;
    const double shear = (unit(random) - 0.5) * 0.2;
    const Affine m = cropToPicture(angle, mirror, shear);

    double cx = 0, cy = 0;
    const double reach = side / (2.0 * scale);
    if (!entry.boxes.empty() && unit(random) < holeCentredShare) {
        const auto& box = entry.boxes[static_cast<std::size_t>(unit(random) * static_cast<double>(entry.boxes.size())) %
                                      entry.boxes.size()];
        cx = box.x + (unit(random) - 0.5) * 1.6 * reach;
        cy = box.y + (unit(random) - 0.5) * 1.6 * reach;
    } else {
        cx = unit(random) * width;
        cy = unit(random) * height;
    }

    // The picture patch the crop can reach, then (at small scales) halved first so that the
    // bilinear sampling does not alias.
    const int half = static_cast<int>(std::ceil(reach * (1.5 + std::abs(shear)))) + 2;
    const int left = static_cast<int>(std::floor(cx)) - half;
    const int top = static_cast<int>(std::floor(cy)) - half;
    auto patch = cutRegion(entry.pixels, left, top, 2 * half, 2 * half).to(torch::kFloat).unsqueeze(0);
    double patchScale = 1.0;
    if (scale < 0.7) {
        patch = F::avg_pool2d(patch, F::AvgPool2dFuncOptions(2));
        patchScale = 0.5;
    }
    const double patchSide = static_cast<double>(patch.size(3));

    // For every crop pixel (u, v) around the crop centre: picture point = c + M (u, v) / scale;
    // grid_sample wants it in the patch's normalised coordinates.
    const auto steps = (torch::arange(side, torch::kFloat) + 0.5f - side / 2.0f) / static_cast<float>(scale);
    const auto u = steps.view({1, -1}).expand({side, side});
    const auto v = steps.view({-1, 1}).expand({side, side});
    const double offsetX = (cx - left) * patchScale;
    const double offsetY = (cy - top) * patchScale;
    const auto px = (m.a * u + m.b * v) * patchScale + offsetX;
    const auto py = (m.c * u + m.d * v) * patchScale + offsetY;
    const auto grid = torch::stack({px / (patchSide / 2.0) - 1.0, py / (patchSide / 2.0) - 1.0}, 2).unsqueeze(0);
    auto pixels =
        F::grid_sample(
            patch, grid.to(torch::kFloat),
            F::GridSampleFuncOptions().mode(torch::kBilinear).padding_mode(torch::kBorder).align_corners(false))
            .squeeze(0);

    // Boxes: crop offset = scale * M^-1 (picture point - c). Holes are round, so a box keeps
    // its size under rotation; near a quarter turn its sides swap.
    const double determinant = m.a * m.d - m.b * m.c;
    const bool swapSides = std::abs(std::sin(angle)) > std::abs(std::cos(angle));
    std::vector<PixelBox> boxes;
    for (const auto& box : entry.boxes) {
        const double dx = box.x - cx;
        const double dy = box.y - cy;
        const double x = scale * (m.d * dx - m.b * dy) / determinant + side / 2.0;
        const double y = scale * (-m.c * dx + m.a * dy) / determinant + side / 2.0;
        if (x < 0 || y < 0 || x >= side || y >= side)
            continue;
        const double w = scale * (swapSides ? box.height : box.width);
        const double h = scale * (swapSides ? box.width : box.height);
        boxes.push_back({x, y, w, h});
    }
    return {pixels, std::move(boxes)};
}

// Colour, exposure, blur, noise, JPEG and edge occlusion on one crop.
void changeLikeAPhotograph(Crop& crop, std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> normal(0.0, 1.0);
    auto& x = crop.pixels;
    const int side = static_cast<int>(x.size(1));

    // White balance and colour cast, exposure, gamma, contrast and saturation.
    const auto gains = torch::tensor({std::exp(0.08 * normal(random)), std::exp(0.08 * normal(random)),
                                      std::exp(0.08 * normal(random))},
                                     torch::kFloat)
                           .view({3, 1, 1});
    const auto cast = torch::tensor({6.0 * normal(random), 6.0 * normal(random), 6.0 * normal(random)}, torch::kFloat)
                          .view({3, 1, 1});
    const double exposure = std::exp(-0.5 + 0.9 * unit(random));
    x = (x * gains * exposure + cast).clamp(0.0, 255.0);
    const double gamma = std::exp((unit(random) - 0.5) * 0.7);
    x = torch::pow(x / 255.0, gamma) * 255.0;
    const auto mean = x.mean();
    x = (x - mean) * (0.6 + 0.8 * unit(random)) + mean;
    const auto grey = x.mean(0, true);
    x = grey + (x - grey) * (1.4 * unit(random));

    if (const auto kernel = blurKernel(random); kernel.defined()) {
        const int pad = static_cast<int>(kernel.size(0) / 2);
        const auto padded = F::pad(x.unsqueeze(0), F::PadFuncOptions({pad, pad, pad, pad}).mode(torch::kReplicate));
        x = F::conv2d(padded, kernel.view({1, 1, kernel.size(0), kernel.size(1)}).expand({3, 1, -1, -1}),
                      F::Conv2dFuncOptions().groups(3))
                .squeeze(0);
    }
    if (unit(random) < 0.5)
        x = x + torch::randn(x.sizes()) * static_cast<float>(1.0 + 7.0 * unit(random));

    // Something covering one edge of the crop (a hand, tape, the end of the paper).
    if (unit(random) < 0.12) {
        const int depth = static_cast<int>(side * (0.1 + 0.25 * unit(random)));
        const int edge = static_cast<int>(unit(random) * 4) % 4;
        const auto colour = torch::rand({3, 1, 1}) * 255.0f;
        auto region = edge == 0   ? x.slice(1, 0, depth)
                      : edge == 1 ? x.slice(1, side - depth, side)
                      : edge == 2 ? x.slice(2, 0, depth)
                                  : x.slice(2, side - depth, side);
        region.copy_(colour.expand_as(region) + torch::randn(region.sizes()) * 4.0f);
        std::erase_if(crop.boxes, [&](const PixelBox& box) {
            return (edge == 0 && box.y < depth) || (edge == 1 && box.y >= side - depth) ||
                   (edge == 2 && box.x < depth) || (edge == 3 && box.x >= side - depth);
        });
    }
    x = x.clamp(0.0, 255.0);
    if (unit(random) < 0.3)
        x = jpegRoundTrip(x, 25 + static_cast<int>(60 * unit(random)));
}

} // namespace

PictureCache cacheTrainingPictures(const AnnotatedPictures& training, std::int64_t budgetBytes, std::uint64_t seed,
                                   const std::function<bool()>& isCancelled,
                                   const std::function<void(double)>& progress)
{
    const auto total = training.pictures.size();
    const std::int64_t share = budgetBytes / static_cast<std::int64_t>(std::max<std::size_t>(total, 1));
    // Room for what each picture keeps is made here, before the decoders start, so that they
    // leave nothing on their own heaps.
    std::vector<std::vector<KeptPixels>> perPicture(total);
    for (auto& kept : perPicture)
        kept.reserve(regionsPerPicture(share));
    std::vector<QString> failures(total);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex progressMutex;
    LongLivedBuffers room;
    auto work = [&] {
        for (std::size_t i = next++; i < total; i = next++) {
            if (isCancelled())
                return;
            const auto& picture = training.pictures[i];
            QString why;
            if (const auto decoded = decodePicture(picture.path, &why)) {
                std::mt19937_64 random(seed * 1000003u + i);
                keepPicture(pictureTensor(*decoded), picture.boxes, share, room, random, perPicture[i]);
            } else {
                failures[i] = QFileInfo(picture.path).fileName() + QStringLiteral(" (") + why + u')';
            }
            const auto finished = ++done;
            std::lock_guard lock(progressMutex);
            progress(static_cast<double>(finished) / static_cast<double>(total));
        }
    };
    const int decoders = std::clamp(availableCores(), 1, 8);
    std::vector<std::thread> workers;
    for (int w = 1; w < decoders; ++w)
        workers.emplace_back(work);
    work();
    for (auto& worker : workers)
        worker.join();
    // What the decoders freed would otherwise stay with the heaps of threads that are gone.
    returnFreedMemory();

    PictureCache cache;
    for (std::size_t i = 0; i < total; ++i) {
        if (!failures[i].isEmpty())
            cache.undecodable.append(failures[i]);
        for (const auto& kept : perPicture[i]) {
            cache.entries.push_back(cacheEntry(kept, training.pictures[i].boxes));
            cache.bytes += cache.entries.back().pixels.numel();
        }
    }
    return cache;
}

void drawTargets(const std::vector<PixelBox>& boxes, int grid, float* heat, float* regression, float* mask)
{
    const int plane = grid * grid;
    std::vector<float> owner(static_cast<std::size_t>(plane), 0.0f); // the value that decided a cell's regression
    for (const auto& box : boxes) {
        const double cx = box.x / stride;
        const double cy = box.y / stride;
        const double sigma = std::max(0.5, std::sqrt(box.width * box.height) / stride / 4.0);
        const int reach = static_cast<int>(std::ceil(3.0 * sigma));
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
                if (row == centreRow && column == centreColumn)
                    value = 1.0f;
                const int cell = row * grid + column;
                heat[cell] = std::max(heat[cell], value);
                if (value > 0.5f && value > owner[static_cast<std::size_t>(cell)]) {
                    owner[static_cast<std::size_t>(cell)] = value;
                    mask[cell] = 1.0f;
                    regression[cell] = static_cast<float>(-dx);
                    regression[plane + cell] = static_cast<float>(-dy);
                    regression[2 * plane + cell] = static_cast<float>(std::log(std::max(box.width, 1.0) / stride));
                    regression[3 * plane + cell] = static_cast<float>(std::log(std::max(box.height, 1.0) / stride));
                }
            }
        }
    }
}

int readingScaleFor(const PictureCache& cache)
{
    std::vector<double> sides;
    for (const auto& entry : cache.entries)
        for (const auto& box : entry.boxes)
            sides.push_back(std::sqrt(std::max(0.0, box.width * box.height)));
    if (sides.empty())
        return 1;
    const auto middle = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
    std::nth_element(sides.begin(), middle, sides.end());
    return *middle < smallHoleSide ? 2 : 1;
}

Batch makeBatch(const PictureCache& cache, std::int64_t batchSize, int cropSide, std::mt19937_64& random)
{
    const int grid = cropSide / stride;
    Batch batch;
    batch.pixels = torch::empty({batchSize, 3, cropSide, cropSide}, torch::kFloat);
    batch.heat = torch::zeros({batchSize, grid, grid}, torch::kFloat);
    batch.regression = torch::zeros({batchSize, 4, grid, grid}, torch::kFloat);
    batch.regressionMask = torch::zeros({batchSize, grid, grid}, torch::kFloat);
    std::uniform_int_distribution<std::size_t> pick(0, cache.entries.size() - 1);
    for (std::int64_t b = 0; b < batchSize; ++b) {
        auto crop = cutCrop(cache.entries[pick(random)], cropSide, random);
        changeLikeAPhotograph(crop, random);
        batch.pixels[b].copy_(crop.pixels);
        drawTargets(crop.boxes, grid, batch.heat[b].data_ptr<float>(), batch.regression[b].data_ptr<float>(),
                    batch.regressionMask[b].data_ptr<float>());
    }
    return batch;
}

} // namespace scorvane::learning::engine
