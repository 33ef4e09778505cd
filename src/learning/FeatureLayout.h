#pragma once

#include <array>

namespace scorvane::learning {

// The fixed feature extractor of the image classifier, shared by the numeric engine that
// computes it and by the model writer that describes it as Core ML layers, so both follow
// one definition.
//
// The grey picture's content rows are split into the before and after halves; each half is
// standardised (zero mean, unit variance), which cancels exposure changes. On a pyramid of
// five levels (each half the size of the last) a centre-versus-surround filter responds to
// dark blobs, and its negation to light ones (a hole in a dark ring shows the light backing);
// the before response is widened by a max filter so that a hole that moved by a few pixels
// still cancels; what rises in the after half beyond it is a new blob. Pooling that over the
// centre and over the whole half gives the features.
namespace features {

inline constexpr float redWeight = 0.299f;
inline constexpr float greenWeight = 0.587f;
inline constexpr float blueWeight = 0.114f;
inline constexpr int contentTop = 80;
inline constexpr int contentBottom = 240; // exclusive
inline constexpr int halfWidth = 160;
inline constexpr float varianceEpsilon = 1e-4f;
inline constexpr int levels = 5;
inline constexpr int centreKernel = 3;
inline constexpr int surroundKernel = 9;
// Max-filter size over the before response per level (covers a shift of 3 pixels).
inline constexpr std::array<int, levels> beforeSpread{7, 5, 3, 3, 3};
// Levels whose mean absolute before/after difference is a feature.
inline constexpr std::array<int, 2> differenceLevels{0, 2};
// Blob polarities per level: dark first, then light.
inline constexpr int polarities = 2;
// Per level and polarity: new-blob max and mean in the centre, new-blob max overall, before
// and after blob max in the centre.
inline constexpr int perPolarity = 5;
inline constexpr int count = levels * polarities * perPolarity + static_cast<int>(differenceLevels.size());

// The centre region of a level of side s is [s/4, 3s/4) in both directions.
constexpr int centreStart(int side)
{
    return side / 4;
}
constexpr int centreEnd(int side)
{
    return 3 * side / 4;
}
constexpr int levelSide(int level)
{
    return halfWidth >> level;
}

} // namespace features

} // namespace scorvane::learning
