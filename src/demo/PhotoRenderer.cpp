/*
 * Builds a synthetic photo of a shot target from a flat canvas picture and a list of holes.
 * renderPhoto fills a shaded background, maps canvas and holes through the pose, and then blurs
 * the result and adds light and noise, in that order. Hole shapes and noise draw from generators
 * seeded by each hole's shapeSeed and by noiseSeed, so no random state carries over between calls.
 * holeLookAt and localScale stand outside that path and answer questions about a hole's place:
 * which look suits the print there, and how much the pose enlarges it.
 */
#include "demo/PhotoRenderer.h"

#include "demo/DemoRandom.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace scorvane::demo {
namespace {

constexpr double pi = 3.14159265358979323846;

// A ragged closed outline around a centre: the torn edge of a hole or a paint splash.
QPainterPath raggedDisc(QPointF centre, double radius, int vertices, double low, double high, DemoRandom& random)
{
    QPainterPath path;
    for (int i = 0; i < vertices; ++i) {
        // The jitter stays below half a step, so the vertices keep their order around the centre.
        // With 18 vertices the step is 20 degrees and the jitter up to 6, which leaves neighbours
        // at least 8 degrees apart.
        const double angle = 2 * pi * (i + random.uniform(-0.3, 0.3)) / vertices;
        const double r = radius * random.uniform(low, high);
        const QPointF p = centre + QPointF(std::cos(angle), std::sin(angle)) * r;
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Linear mix per channel: t = 0 gives a, t = 1 gives b. Alpha is not carried over, so the result
// is opaque.
QColor blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor canvasColour(const QImage& canvas, QPointF p)
{
    // Clamping gives points off the canvas the nearest edge colour. The canvas must have at least
    // one pixel, or the clamp range is empty.
    const int x = std::clamp(static_cast<int>(p.x()), 0, canvas.width() - 1);
    const int y = std::clamp(static_cast<int>(p.y()), 0, canvas.height() - 1);
    return canvas.pixelColor(x, y);
}

// A hole is painted in two passes over all holes: first what surrounds it (torn rim, lead wipe,
// splash), then the hole itself, so a later shot's rim never covers an older hole.
enum class HolePass { Surround, Hole };

// Works in canvas coordinates; the painter's transform places the hole in the photo. The canvas is
// only read, so the colour found there is the bare print even where another hole has been painted.
void paintHole(QPainter& painter, const QImage& canvas, const PaintedHole& hole, HolePass pass)
{
    // Each pass has its own sequence, so changing how many numbers the surround draws leaves the
    // shape of the hole itself as it was.
    DemoRandom random(pass == HolePass::Surround ? hole.shapeSeed : DemoRandom::mix(hole.shapeSeed, 1));
    const QPointF c = hole.canvasCentre;
    const double r = hole.canvasRadius;
    painter.setPen(Qt::NoPen);
    switch (hole.look) {
    case HoleLook::DarkTorn:
        if (pass == HolePass::Surround) {
            // The torn rim is the local print colour moved 60 % towards off-white, so it differs
            // with the area that was hit.
            painter.setBrush(blend(canvasColour(canvas, c), QColor(250, 248, 240), 0.6));
            painter.drawPath(raggedDisc(c, r, 18, 1.15, 1.45, random));
            QColor wipe(70, 66, 62);
            wipe.setAlphaF(random.uniform(0.35, 0.7));
            painter.setBrush(wipe);
            // This is a full disc, not a ring; the second pass covers its middle with the hole.
            painter.drawPath(raggedDisc(c, r, 16, 1.02, 1.14, random));
        } else {
            const int dark = random.between(22, 48);
            painter.setBrush(QColor(dark, dark - 4, dark - 8));
            painter.drawPath(raggedDisc(c, r, 16, 0.86, 1.0, random));
        }
        break;
    case HoleLook::PaperColoured:
        if (pass == HolePass::Surround) {
            painter.setBrush(QColor(92, 90, 86));
            painter.drawPath(raggedDisc(c, r, 18, 1.08, 1.3, random));
        } else {
            const int light = random.between(196, 222);
            painter.setBrush(QColor(light, light - 8, light - 26));
            painter.drawPath(raggedDisc(c, r, 16, 0.86, 1.0, random));
        }
        break;
    case HoleLook::VisiColorSplash:
        if (pass == HolePass::Surround) {
            const QColor splash(random.between(200, 230), random.between(228, 246), random.between(40, 80));
            painter.setBrush(splash);
            // The splash reaches about twice the hole's radius and can run over neighbouring
            // holes, which is why those are painted in the later pass.
            painter.drawPath(raggedDisc(c, r, 26, 1.7, 2.3, random));
            painter.setBrush(blend(splash, QColor(255, 255, 255), 0.35));
            painter.drawPath(raggedDisc(c, r, 18, 1.1, 1.3, random));
        } else {
            const int dark = random.between(22, 40);
            painter.setBrush(QColor(dark, dark, dark));
            painter.drawPath(raggedDisc(c, r, 16, 0.86, 1.0, random));
        }
        break;
    }
}

// Two passes of a box blur approximate a Gaussian; radius 0 leaves that direction alone.
void boxBlur(QImage& image, int rx, int ry)
{
    const int w = image.width(), h = image.height();
    std::vector<int> sums;
    if (rx > 0) {
        // The row is overwritten in place while the window still needs original pixels to its
        // left, so they are read from this copy.
        std::vector<QRgb> row(static_cast<std::size_t>(w));
        // The scale is rounded down, so a result cannot exceed 255. For rx = 2 it is 13107, and
        // five white pixels give 1275 * 13107 >> 16 = 254.
        const int scale = 65536 / (2 * rx + 1); // multiply and shift instead of dividing
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::copy(line, line + w, row.begin());
            int r = 0, g = 0, b = 0;
            // Fills the window for x = 0. Positions beyond the edge repeat the edge pixel, so the
            // window has 2 * rx + 1 samples everywhere.
            for (int k = -rx; k <= rx; ++k) {
                const QRgb p = row[static_cast<std::size_t>(std::clamp(k, 0, w - 1))];
                r += qRed(p), g += qGreen(p), b += qBlue(p);
            }
            for (int x = 0; x < w; ++x) {
                line[x] = qRgb((r * scale) >> 16, (g * scale) >> 16, (b * scale) >> 16);
                // Moves the window one pixel on by dropping its leftmost sample and adding the
                // next on the right; the cost per pixel does not grow with the radius.
                const QRgb out = row[static_cast<std::size_t>(std::clamp(x - rx, 0, w - 1))];
                const QRgb in = row[static_cast<std::size_t>(std::clamp(x + rx + 1, 0, w - 1))];
                r += qRed(in) - qRed(out), g += qGreen(in) - qGreen(out), b += qBlue(in) - qBlue(out);
            }
        }
    }
    if (ry > 0) {
        const int scale = 65536 / (2 * ry + 1);
        // Copied after the horizontal step, so both directions combine. Rows above the current one
        // are already overwritten in image but still needed here.
        const QImage source = image.copy();
        // Three running sums per column let the vertical blur go row by row through memory instead
        // of down each column.
        sums.assign(static_cast<std::size_t>(w) * 3, 0);
        auto sourceLine = [&](int y) {
            return reinterpret_cast<const QRgb*>(source.constScanLine(std::clamp(y, 0, h - 1)));
        };
        for (int k = -ry; k <= ry; ++k) {
            const QRgb* line = sourceLine(k);
            for (int x = 0; x < w; ++x) {
                sums[3 * x] += qRed(line[x]), sums[3 * x + 1] += qGreen(line[x]), sums[3 * x + 2] += qBlue(line[x]);
            }
        }
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const QRgb* out = sourceLine(y - ry);
            const QRgb* in = sourceLine(y + ry + 1);
            for (int x = 0; x < w; ++x) {
                int* s = &sums[3 * static_cast<std::size_t>(x)];
                line[x] = qRgb((s[0] * scale) >> 16, (s[1] * scale) >> 16, (s[2] * scale) >> 16);
                s[0] += qRed(in[x]) - qRed(out[x]);
                s[1] += qGreen(in[x]) - qGreen(out[x]);
                s[2] += qBlue(in[x]) - qBlue(out[x]);
            }
        }
    }
}

void applyLightAndNoise(QImage& image, const PhotoSettings& settings)
{
    const int w = image.width(), h = image.height();
    std::vector<double> ax(static_cast<std::size_t>(w)), ex(static_cast<std::size_t>(w));
    std::vector<double> ay(static_cast<std::size_t>(h)), ey(static_cast<std::size_t>(h));
    // The spot falls to 1/e at a distance of spotSigma, measured as a fraction of width and
    // height, so it is an ellipse in a picture that is not square. spotSigma must not be zero.
    const double sigma2 = settings.spotSigma * settings.spotSigma;
    for (int x = 0; x < w; ++x) {
        const double fx = (x + 0.5) / w - 0.5;
        // Gradient, vignette and spot all split into an x part and a y part, so they are computed
        // once per column and row and combined per pixel. The vignette takes a quarter of its
        // value at mid-edge and half in the corners.
        ax[static_cast<std::size_t>(x)] = settings.gradientX * fx - settings.vignette * fx * fx;
        const double sx = (x + 0.5) / w - settings.spotCentre.x();
        ex[static_cast<std::size_t>(x)] = std::exp(-sx * sx / sigma2);
    }
    for (int y = 0; y < h; ++y) {
        const double fy = (y + 0.5) / h - 0.5;
        ay[static_cast<std::size_t>(y)] = settings.gradientY * fy - settings.vignette * fy * fy;
        const double sy = (y + 0.5) / h - settings.spotCentre.y();
        ey[static_cast<std::size_t>(y)] = std::exp(-sy * sy / sigma2);
    }
    DemoRandom random(settings.noiseSeed);
    // The sum of two 16-bit numbers less 65535 lies between -65535 and 65535, so this scales the
    // brightness noise to plus or minus settings.noise levels, with small values the likeliest.
    const double luminanceNoise = settings.noise / 65535.0;
    const double chromaNoise = settings.noise * 0.35 / 32767.0;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double rowLight = ay[static_cast<std::size_t>(y)];
        const double rowSpot = settings.spotGain * ey[static_cast<std::size_t>(y)];
        for (int x = 0; x < w; ++x) {
            const double light = settings.gain * (1.0 + ax[static_cast<std::size_t>(x)] + rowLight);
            const double spot = rowSpot * ex[static_cast<std::size_t>(x)] * 255.0;
            // One draw serves the whole pixel: the low 32 bits for brightness noise, 16 for red
            // and 16 for blue. Pixels must be visited in this order to reproduce the same noise.
            const quint64 bits = random.next();
            const double n =
                (static_cast<double>(bits & 0xffff) + static_cast<double>((bits >> 16) & 0xffff) - 65535.0) *
                luminanceNoise;
            const double nr = (static_cast<double>((bits >> 32) & 0xffff) - 32767.5) * chromaNoise;
            const double nb = (static_cast<double>(bits >> 48) - 32767.5) * chromaNoise;
            const QRgb p = line[x];
            // Limits before packing, because qRgb keeps just the low eight bits and 256 would turn
            // into 0.
            auto channel = [](double v) { return v <= 0 ? 0 : v >= 255 ? 255 : static_cast<int>(v + 0.5); };
            // The spot is added after the colour cast, so it brightens all channels equally. Green
            // gets no colour noise of its own.
            line[x] = qRgb(channel(qRed(p) * light * settings.castRed + spot + n + nr),
                           channel(qGreen(p) * light * settings.castGreen + spot + n),
                           channel(qBlue(p) * light * settings.castBlue + spot + n + nb));
        }
    }
}

} // namespace

HoleLook holeLookAt(const QImage& canvas, QPointF canvasCentre, double canvasRadius, bool visiColor)
{
    // The print around the hole decides, not the single pixel under its centre, which may be a
    // thin line.
    int sum = 0, count = 0;
    // Samples 17 points: the centre, eight at 0.8 radii and eight at 1.6 radii, the last ring
    // lying outside the hole.
    for (int ring = 0; ring <= 2; ++ring) {
        const int points = ring == 0 ? 1 : 8;
        for (int i = 0; i < points; ++i) {
            const double angle = 2 * pi * i / points;
            const QPointF p = canvasCentre + QPointF(std::cos(angle), std::sin(angle)) * (canvasRadius * 0.8 * ring);
            sum += qGray(canvasColour(canvas, p).rgb());
            ++count;
        }
    }
    // Integer mean of the grey values: a sum of 1360 gives 80 and counts as light print, 1359
    // gives 79 and counts as dark.
    if (sum / count >= 80)
        return HoleLook::DarkTorn;
    return visiColor ? HoleLook::VisiColorSplash : HoleLook::PaperColoured;
}

double localScale(const QTransform& pose, QPointF p)
{
    // Maps one-pixel steps in x and y; the area they span is the local area scale, and its square
    // root the length scale. Stretching by 2 and 0.5 gives 1. The absolute value allows for
    // mirrored poses, and under perspective the result depends on p.
    const QPointF o = pose.map(p);
    const QPointF dx = pose.map(p + QPointF(1, 0)) - o;
    const QPointF dy = pose.map(p + QPointF(0, 1)) - o;
    return std::sqrt(std::abs(dx.x() * dy.y() - dx.y() * dy.x()));
}

QImage renderPhoto(const QImage& canvas, QSize photoSize, const std::vector<PaintedHole>& holes,
                   const PhotoSettings& settings)
{
    // The blur and light steps read scan lines as QRgb, which this format guarantees.
    QImage photo(photoSize, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the pixels are changed directly.
        QPainter painter(&photo);
        // Drawn before the pose is set, so the background is in photo pixels and fills the whole
        // picture.
        QLinearGradient surround(0, 0, 0, photoSize.height());
        surround.setColorAt(0, settings.surround.lighter(115));
        surround.setColorAt(1, settings.surround.darker(125));
        painter.fillRect(photo.rect(), surround);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(settings.pose);
        // The backer shows 7 % of the canvas's shorter side around it: 140 units for 3000 by 2000.
        const double margin = 0.07 * std::min(canvas.width(), canvas.height());
        painter.fillRect(QRectF(canvas.rect()).adjusted(-margin, -margin, margin, margin), settings.backer);
        painter.drawImage(QPointF(0, 0), canvas);
        for (const HolePass pass : {HolePass::Surround, HolePass::Hole})
            for (const PaintedHole& hole : holes)
                paintHole(painter, canvas, hole, pass);
    }
    // Blurring comes before the noise, which would otherwise be smoothed away with the edges.
    boxBlur(photo, settings.blurX, settings.blurY);
    boxBlur(photo, settings.blurX, settings.blurY);
    applyLightAndNoise(photo, settings);
    return photo;
}

} // namespace scorvane::demo
