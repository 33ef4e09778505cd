#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace scorvane::bench {

// What a generated before/after picture shows.
enum class SyntheticScene {
    newHole,  // a hole appears at the centre of the after half
    noChange, // nothing new; an old hole may sit off-centre in both halves
    oldHole,  // the same hole at the centre of both halves
};

// Paints one 320 x 320 before/after picture: textured paper with scoring rings, the before
// half shifted by 0 to 3 pixels and with another exposure. Deterministic for a seed.
QImage makeSyntheticPicture(SyntheticScene scene, std::uint64_t seed);

// Writes count pictures as a labelled picture folder: half of them into "bullet_hole",
// the rest (unchanged spots and old holes) into "background". Returns false when a file
// cannot be written.
bool writeSyntheticDataset(const QString& folder, int count, std::uint64_t seed);

} // namespace scorvane::bench
