/*
 * Paints artificial target pictures whose hole positions are known exactly, and writes them out as
 * a labelled dataset. The dataset writer draws each picture's size, hole count and seed from one
 * generator, hands them to the renderer, saves the image it gets back and turns the returned boxes
 * into annotation entries, which go to disk last. The renderer runs its own generator from that
 * seed. In both, the order of the random draws shapes the result: an extra draw changes what
 * follows it for the same seed.
 */
#include "SyntheticHoles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRadialGradient>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <random>

namespace scorvane::bench {

namespace {

// Clamps before the callers cast to uchar, where a bright value would otherwise wrap round: 260
// gives 255, not 4. Fractions are cut off.
int clampByte(double value)
{
    return static_cast<int>(std::clamp(value, 0.0, 255.0));
}

} // namespace

// Paints from back to front, with the holes last, so nothing printed covers a hole; a later hole
// may overlap an earlier one.
SyntheticTarget renderSyntheticTarget(const SyntheticTargetOptions& options)
{
    std::mt19937_64 random(options.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int width = options.size.width();
    const int height = options.size.height();
    QImage image(width, height, QImage::Format_RGB888);

    // Paper: a tint, a soft lighting gradient and grain.
    const double tint = 225 + 20 * unit(random);
    // The slope is at most 20 / width per pixel, so over half the width the light shifts by at
    // most 10 levels, whatever the picture's size.
    const double gradientX = (unit(random) - 0.5) * 40.0 / width;
    const double gradientY = (unit(random) - 0.5) * 40.0 / height;
    std::normal_distribution<double> grain(0.0, 4.0);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // One grain value serves the three channels, so the noise changes brightness and not
            // hue.
            const double light = tint + gradientX * (x - width / 2.0) + gradientY * (y - height / 2.0) + grain(random);
            row[3 * x] = static_cast<uchar>(clampByte(light));
            row[3 * x + 1] = static_cast<uchar>(clampByte(light - 4));
            row[3 * x + 2] = static_cast<uchar>(clampByte(light - 14));
        }
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width * (0.4 + 0.2 * unit(random)), height * (0.4 + 0.2 * unit(random)));
    const double outer = std::min(width, height) * (0.35 + 0.1 * unit(random));
    // A black aiming disc and printed rings with their numbers.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 32));
    painter.drawEllipse(centre, outer * 0.4, outer * 0.4);
    // The disc reaches 0.4 of the outer radius, so rings 1 to 4 get the light pen and rings 5 to
    // 10, on the paper, the dark one.
    for (int ring = 1; ring <= 10; ++ring) {
        const double radius = outer * ring / 10.0;
        const bool inside = radius <= outer * 0.4;
        painter.setPen(QPen(inside ? QColor(210, 210, 205) : QColor(40, 40, 40), std::max(1.0, outer / 250.0)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius, radius);
    }
    // Specks smaller than any hole, so that darkness alone is not enough.
    for (int i = 0; i < width * height / 20000; ++i) {
        const double r = 0.6 + 1.6 * unit(random);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(70, 65, 60));
        painter.drawEllipse(QPointF(unit(random) * width, unit(random) * height), r, r);
    }

    SyntheticTarget picture;
    for (int i = 0; i < options.holes; ++i) {
        const double diameter =
            options.minimumDiameter + (options.maximumDiameter - options.minimumDiameter) * unit(random);
        const double r = diameter / 2.0;
        // Most shots land near the centre; none too close to the edge.
        std::normal_distribution<double> spread(0.0, outer * 0.5);
        QPointF at(centre.x() + spread(random), centre.y() + spread(random));
        // std::clamp needs a lower bound no greater than the upper one, so the picture must
        // measure at least diameter + 4 pixels each way.
        at.setX(std::clamp(at.x(), r + 2, width - r - 2));
        at.setY(std::clamp(at.y(), r + 2, height - r - 2));
        const double rim = std::max(1.0, diameter * 0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(248, 246, 240));
        painter.drawEllipse(at, r + rim, r + rim * (0.7 + 0.6 * unit(random)));
        QRadialGradient shade(at, r);
        shade.setColorAt(0.0, QColor(12, 10, 10));
        shade.setColorAt(1.0, QColor(60, 52, 48));
        painter.setBrush(shade);
        painter.drawEllipse(at, r, r);
        // The box takes in the rim at its nominal width: a diameter of 20 has a rim of 2.4 and a
        // side of 24.8. The random vertical stretch of the rim is not followed.
        const double side = diameter + 2 * rim;
        picture.boxes.push_back({at.x(), at.y(), side, side});
    }
    // The painter must let go of the image before the image is moved out.
    painter.end();
    picture.image = std::move(image);
    return picture;
}

bool writeSyntheticHoleDataset(const QString& folder, int count, QSize smallest, QSize largest, int minimumHoles,
                               int maximumHoles, std::uint64_t seed)
{
    if (!QDir().mkpath(folder))
        return false;
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    QJsonArray entries;
    for (int i = 0; i < count; ++i) {
        // Uniform in area between the two sizes.
        const double areaSmall = double(smallest.width()) * smallest.height();
        const double areaLarge = double(largest.width()) * largest.height();
        const double area = areaSmall + (areaLarge - areaSmall) * unit(random);
        const double aspect = double(largest.width()) / largest.height();
        const bool upright = unit(random) < 0.25;
        // Between 1200 x 900 and 4000 x 3000, a draw of 0.5 gives an area of 6,540,000 and, at
        // 4:3, a picture of 2952 x 2215.
        int w = static_cast<int>(std::sqrt(area * aspect));
        int h = static_cast<int>(area / w);
        if (upright)
            std::swap(w, h);
        SyntheticTargetOptions options;
        options.size = QSize(w, h);
        // The + 1 makes the maximum reachable: 3 to 25 holes is 3 plus 0 to 22. The min below
        // catches a draw that rounds up to 1.0.
        options.holes = minimumHoles + static_cast<int>(unit(random) * (maximumHoles - minimumHoles + 1));
        options.holes = std::min(options.holes, maximumHoles);
        options.seed = random();
        const auto picture = renderSyntheticTarget(options);
        const QString name = QStringLiteral("target_%1.png").arg(i, 4, 10, QLatin1Char('0'));
        if (!picture.image.save(QDir(folder).filePath(name), "PNG", 90))
            return false;
        QJsonArray annotations;
        for (const auto& box : picture.boxes)
            annotations.append(QJsonObject{
                {QStringLiteral("label"), QStringLiteral("bullet_hole")},
                {QStringLiteral("coordinates"), QJsonObject{{QStringLiteral("x"), box.x},
                                                            {QStringLiteral("y"), box.y},
                                                            {QStringLiteral("width"), box.width},
                                                            {QStringLiteral("height"), box.height}}},
            });
        entries.append(QJsonObject{{QStringLiteral("image"), name}, {QStringLiteral("annotations"), annotations}});
    }
    // QSaveFile puts the file in place only on commit, so a failed write leaves no half-written
    // annotations.
    QSaveFile file(QDir(folder).filePath(QStringLiteral("annotations.json")));
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(entries).toJson()) >= 0 && file.commit();
}

} // namespace scorvane::bench
