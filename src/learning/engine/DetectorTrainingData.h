#pragma once

// The hole detector's training pictures in memory and the augmented batches cut from them.
// Included by the engine's sources only (it speaks libtorch).

#include "learning/DetectionAnnotations.h"

#include <torch/torch.h>

#include <QStringList>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace scorvane::learning::engine {

// A decoded picture, or a region of one, with the boxes whose centres lie in it.
struct CachedPicture {
    torch::Tensor pixels; // [3, H, W] bytes
    std::vector<PixelBox> boxes;
};

struct PictureCache {
    std::vector<CachedPicture> entries;
    QStringList undecodable; // pictures left out, by file name
    std::int64_t bytes = 0;
};

// Decodes every training picture once, several at a time, and keeps it whole when it fits in
// its fair share of the byte budget (budget / pictures), otherwise as regions around its boxes
// that fill that share; when the share is smaller than one region, a random choice of pictures
// with the share's chance keeps one region each. Memory therefore stays within the budget
// (expected) however many pictures there are; the kept pixels live apart from the C heaps (see
// LongLivedBuffers), so the decoders' heaps do not grow with the pictures either, and what the
// decoders freed goes back to the system at the end. Pictures that do not decode are left out and
// named. The result depends only on the seed, not on the threads. Calls progress with the
// fraction of pictures done. Stops early, with what it has, once isCancelled answers true.
PictureCache cacheTrainingPictures(const AnnotatedPictures& training, std::int64_t budgetBytes, std::uint64_t seed,
                                   const std::function<bool()>& isCancelled,
                                   const std::function<void(double)>& progress);

// One augmented batch: pixels [B, 3, T, T] (0..255 floats) and the targets on the grid.
struct Batch {
    torch::Tensor pixels;
    torch::Tensor heat;           // [B, G, G], 1 at object centres, a Gaussian around them
    torch::Tensor regression;     // [B, 4, G, G]: centre offset in cells, log size in cells
    torch::Tensor regressionMask; // [B, G, G]
};

// How much larger than stored the trained detector should read pictures like the cached ones,
// 1 or 2: 2 when their holes are small (a median box side below smallHoleSide), which the
// network finds and outlines better at twice the size. Training is the same either way: its
// crops already show the holes at half to twice their size.
constexpr double smallHoleSide = 20.0;
int readingScaleFor(const PictureCache& cache);

// Cuts a batch of crops of side cropSide from the cache, each around a hole or at a random
// place, with the changes real photographs show: any rotation, scale 0.5 to 2, mirroring,
// white balance, exposure, contrast and gamma, blur and motion blur, sensor noise, JPEG
// artefacts and objects covering a crop edge.
Batch makeBatch(const PictureCache& cache, std::int64_t batchSize, int cropSide, std::mt19937_64& random);

// The centre-heatmap targets of one crop's boxes on its grid (cropSide / gridStride cells).
void drawTargets(const std::vector<PixelBox>& boxes, int grid, float* heat, float* regression, float* mask);

} // namespace scorvane::learning::engine
