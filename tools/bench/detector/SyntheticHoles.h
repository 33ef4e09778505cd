#pragma once

#include "learning/DetectionAnnotations.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace scorvane::bench {

// A generated target picture: paper texture, printed rings and dark holes with light
// torn rims, and the box of every hole (centre and size in pixels).
struct SyntheticTarget {
    QImage image;
    std::vector<learning::PixelBox> boxes;
};

struct SyntheticTargetOptions {
    QSize size{512, 512};
    int holes = 5;
    double minimumDiameter = 6.0;
    double maximumDiameter = 20.0;
    std::uint64_t seed = 1;
};

SyntheticTarget renderSyntheticTarget(const SyntheticTargetOptions& options);

// Writes count pictures (PNG) and their "annotations.json" into folder. Picture sizes are
// drawn between the two sizes (keeping the aspect of the larger), hole counts between
// minimumHoles and maximumHoles. Returns false when a file cannot be written.
bool writeSyntheticHoleDataset(const QString& folder, int count, QSize smallest, QSize largest, int minimumHoles,
                               int maximumHoles, std::uint64_t seed);

} // namespace scorvane::bench
