/*
 * Paints labelled before/after pictures from random numbers alone. makeSyntheticPicture places the
 * holes, has paintScene paint one oversized grey scene per half, and lets drawHalf cut each scene
 * into the canvas, with the shift and exposure change on the before half only. Both scenes start
 * from equal generator states and differ at most in their hole lists, so the order of the random
 * draws matters. writeSyntheticDataset repeats this for a count, picks the scene kind from the
 * index and saves each picture under its class.
 */
#include "SyntheticBeforeAfter.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace scorvane::bench {

namespace {

constexpr int half = 160;
constexpr int margin = 8; // the scene is larger than a half so that the before half can shift
constexpr int sceneSide = half + 2 * margin;

struct Hole {
    double x, y, radius;
};

// Share of a pixel covered by a disc or line, falling from 1 to 0 across one pixel so that edges
// come out soft. For radius 0.8, distance 0 gives 1, distance 1 gives 0.3, and 1.3 or more gives
// 0.
double coverage(double distance, double radius)
{
    return std::clamp(radius + 0.5 - distance, 0.0, 1.0);
}

// Grey-level scene (0..255) with paper texture, rings and holes.
std::vector<double> paintScene(std::mt19937_64& random, const std::vector<Hole>& holes)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> grain(0.0, 6.0);
    std::vector<double> scene(static_cast<std::size_t>(sceneSide * sceneSide));

    const double paper = 200.0 + 30.0 * unit(random);
    const double ringX = -200.0 + 576.0 * unit(random), ringY = -200.0 + 576.0 * unit(random);
    const double ringSpacing = 18.0 + 30.0 * unit(random);
    const double ringPhase = ringSpacing * unit(random);
    const double blotchX = 0.02 + 0.05 * unit(random), blotchY = 0.02 + 0.05 * unit(random);
    const double blotchPhase = 6.28 * unit(random);
    for (int y = 0; y < sceneSide; ++y) {
        for (int x = 0; x < sceneSide; ++x) {
            double value = paper + 8.0 * std::sin(blotchX * x + blotchPhase) * std::cos(blotchY * y) + grain(random);
            const double ringDistance = std::hypot(x - ringX, y - ringY) + ringPhase;
            const double offset = std::fmod(ringDistance, ringSpacing);
            // Distance to the nearer of the two neighbouring rings: with spacing 20 and ring
            // distance 59 the remainder is 19, so the next ring is 1 away and the pixel darkens by
            // 90 * 0.3 = 27.
            const double line = std::min(offset, ringSpacing - offset);
            value -= 90.0 * coverage(line, 0.8);
            scene[static_cast<std::size_t>(y * sceneSide + x)] = value;
        }
    }
    // Holes are painted after the texture because they draw from the same generator: another hole
    // list then leaves paper, rings and grain unchanged.
    for (const Hole& hole : holes) {
        // The rim fades out 2 pixels beyond the radius (1.5 + 0.5), so a box 3 pixels wider holds
        // all of it.
        const int x0 = std::max(0, static_cast<int>(hole.x - hole.radius - 3));
        const int x1 = std::min(sceneSide - 1, static_cast<int>(hole.x + hole.radius + 3));
        const int y0 = std::max(0, static_cast<int>(hole.y - hole.radius - 3));
        const int y1 = std::min(sceneSide - 1, static_cast<int>(hole.y + hole.radius + 3));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const double distance = std::hypot(x - hole.x, y - hole.y);
                double& value = scene[static_cast<std::size_t>(y * sceneSide + x)];
                const double rim = coverage(distance, hole.radius + 1.5);
                value = value * (1.0 - rim) + 245.0 * rim;
                const double inside = coverage(distance, hole.radius);
                value = value * (1.0 - inside) + (35.0 + 10.0 * unit(random)) * inside;
            }
        }
    }
    return scene;
}

void drawHalf(QImage& canvas, const std::vector<double>& scene, int left, int shiftX, int shiftY, double gain,
              double offset, double tintR, double tintB)
{
    for (int y = 0; y < half; ++y) {
        uchar* row = canvas.scanLine(80 + y);
        for (int x = 0; x < half; ++x) {
            // Shifts of at most 3 keep the scene index between 0 + 8 - 3 = 5 and 159 + 8 + 3 =
            // 170, inside the side of 176. A shift beyond margin would read from a neighbouring
            // row or outside the scene.
            const double v =
                gain * scene[static_cast<std::size_t>((y + margin + shiftY) * sceneSide + x + margin + shiftX)] +
                offset;
            const auto channel = [](double c) { return static_cast<uchar>(std::clamp(std::lround(c), 0L, 255L)); };
            row[3 * (left + x)] = channel(v * tintR);
            row[3 * (left + x) + 1] = channel(v);
            row[3 * (left + x) + 2] = channel(v * tintB);
        }
    }
}

} // namespace

QImage makeSyntheticPicture(SyntheticScene scene, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto between = [&](double a, double b) { return a + (b - a) * unit(random); };

    const double centre = sceneSide / 2.0;
    std::vector<Hole> common;
    // Old holes elsewhere in the spot, present before and after.
    const int oldElsewhere = static_cast<int>(between(0.0, 2.99));
    for (int i = 0; i < oldElsewhere; ++i) {
        const double angle = between(0.0, 6.283);
        // Even the nearest old hole, with its rim, stays 45 - 10 - 2 = 33 pixels from the centre,
        // while the middle hole reaches less than 15, so the two cannot overlap.
        const double distance = between(45.0, 75.0);
        common.push_back(
            {centre + distance * std::cos(angle), centre + distance * std::sin(angle), between(3.0, 10.0)});
    }
    const Hole middle{centre + between(-2.0, 2.0), centre + between(-2.0, 2.0), between(3.0, 10.0)};
    std::vector<Hole> beforeHoles = common;
    std::vector<Hole> afterHoles = common;
    if (scene == SyntheticScene::newHole) {
        // Appended last, so the common holes take the same random values in both scenes.
        afterHoles.push_back(middle);
    } else if (scene == SyntheticScene::oldHole) {
        beforeHoles.push_back(middle);
        afterHoles.push_back(middle);
    }

    // Both halves share the scene's random texture: paint with the same generator state.
    const std::uint64_t sceneSeed = random();
    std::mt19937_64 beforeRandom(sceneSeed);
    std::mt19937_64 afterRandom(sceneSeed);
    const auto before = paintScene(beforeRandom, beforeHoles);
    const auto after = paintScene(afterRandom, afterHoles);

    QImage canvas(320, 320, QImage::Format_RGB888);
    canvas.fill(QColor(128, 128, 128));
    // Both halves share the tint, so a colour cast is no sign of change.
    const double tintR = between(1.0, 1.08), tintB = between(0.82, 0.95);
    const int shiftX = static_cast<int>(between(-3.0, 3.99)), shiftY = static_cast<int>(between(-3.0, 3.99));
    drawHalf(canvas, before, 0, std::clamp(shiftX, -3, 3), std::clamp(shiftY, -3, 3), between(0.75, 1.25),
             between(-20.0, 20.0), tintR, tintB);
    drawHalf(canvas, after, half, 0, 0, 1.0, 0.0, tintR, tintB);
    return canvas;
}

bool writeSyntheticDataset(const QString& folder, int count, std::uint64_t seed)
{
    const QDir root(folder);
    if (!root.mkpath(QStringLiteral("bullet_hole")) || !root.mkpath(QStringLiteral("background")))
        return false;
    for (int i = 0; i < count; ++i) {
        // Of four successive pictures, 0 and 2 get a new hole, 1 no change and 3 an old hole. An
        // odd count gives one more positive.
        const bool positive = i % 2 == 0;
        const SyntheticScene scene =
            positive ? SyntheticScene::newHole : (i % 4 == 1 ? SyntheticScene::noChange : SyntheticScene::oldHole);
        const QImage picture = makeSyntheticPicture(scene, seed * 1000003u + static_cast<std::uint64_t>(i));
        const QString name = QStringLiteral("%1/picture_%2.png")
                                 .arg(positive ? QStringLiteral("bullet_hole") : QStringLiteral("background"))
                                 .arg(i, 5, 10, QLatin1Char('0'));
        if (!picture.save(root.filePath(name), "PNG"))
            return false;
    }
    return true;
}

} // namespace scorvane::bench
