/*
 * Paints synthetic paper targets with QPainter and reports where shots on them are aimed and how
 * widely they spread. paintTarget fills a canvas with a paper colour, hands it to the painter of
 * the chosen design and then lays blotches and grain over the print. All of these draw from one
 * generator seeded by the caller, so an extra random draw in a print also changes the texture that
 * follows. Shapes are placed by fractions of the canvas, and the centres used for painting must
 * stay equal to those aimPoints returns.
 */
#include "demo/TargetArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace scorvane::demo {
namespace {

constexpr double pi = 3.14159265358979323846;

// Digits drawn as strokes on a unit cell (x to the right, y downwards), so the numbers look the same
// on every machine whatever fonts are installed.
QPainterPath digitPath(int digit)
{
    QPainterPath path;
    // Each call starts a new subpath with moveTo, so a digit can consist of separate strokes, as 1
    // and 3 do. The list needs at least one point, because the first is read before the loop.
    auto polyline = [&path](std::initializer_list<QPointF> points) {
        auto it = points.begin();
        path.moveTo(*it);
        for (++it; it != points.end(); ++it)
            path.lineTo(*it);
    };
    switch (digit) {
    case 0:
        path.addEllipse(QPointF(0.5, 0.5), 0.4, 0.5);
        break;
    case 1:
        polyline({{0.25, 0.22}, {0.55, 0.0}, {0.55, 1.0}});
        polyline({{0.25, 1.0}, {0.85, 1.0}});
        break;
    case 2:
        polyline(
            {{0.1, 0.25}, {0.25, 0.05}, {0.5, 0.0}, {0.75, 0.05}, {0.9, 0.25}, {0.85, 0.45}, {0.1, 1.0}, {0.92, 1.0}});
        break;
    case 3:
        polyline({{0.1, 0.1}, {0.35, 0.0}, {0.7, 0.02}, {0.88, 0.2}, {0.85, 0.38}, {0.6, 0.48}, {0.35, 0.48}});
        polyline({{0.6, 0.48}, {0.88, 0.6}, {0.92, 0.8}, {0.75, 0.97}, {0.45, 1.0}, {0.1, 0.9}});
        break;
    case 4:
        polyline({{0.7, 1.0}, {0.7, 0.0}, {0.05, 0.7}, {0.95, 0.7}});
        break;
    case 5:
        polyline({{0.85, 0.0},
                  {0.2, 0.0},
                  {0.15, 0.45},
                  {0.45, 0.4},
                  {0.75, 0.45},
                  {0.9, 0.65},
                  {0.85, 0.88},
                  {0.6, 1.0},
                  {0.3, 1.0},
                  {0.1, 0.9}});
        break;
    case 6:
    case 9: {
        // The 9 is the 6 rotated by half a turn: (x, y) becomes (1 - x, 1 - y), so (0.8, 0.05)
        // turns into (0.2, 0.95). A change to this table reshapes both digits.
        const std::array<QPointF, 13> six = {{{0.8, 0.05},
                                              {0.5, 0.0},
                                              {0.25, 0.12},
                                              {0.12, 0.4},
                                              {0.1, 0.7},
                                              {0.2, 0.92},
                                              {0.45, 1.0},
                                              {0.72, 0.95},
                                              {0.88, 0.78},
                                              {0.85, 0.55},
                                              {0.65, 0.42},
                                              {0.4, 0.43},
                                              {0.18, 0.55}}};
        for (std::size_t i = 0; i < six.size(); ++i) {
            const QPointF p = digit == 6 ? six[i] : QPointF(1.0 - six[i].x(), 1.0 - six[i].y());
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        break;
    }
    case 7:
        polyline({{0.1, 0.0}, {0.9, 0.0}, {0.4, 1.0}});
        break;
    case 8:
        path.addEllipse(QPointF(0.5, 0.25), 0.32, 0.25);
        path.addEllipse(QPointF(0.5, 0.74), 0.4, 0.26);
        break;
    // Anything but 0 to 9 gives an empty path, such as the -1 that digitValue() returns for a
    // minus sign; drawNumber then leaves a blank cell.
    default:
        break;
    }
    return path;
}

// Draws a number of stroke digits centred on a point; height is the digit height in pixels.
void drawNumber(QPainter& painter, int number, QPointF centre, double height, const QColor& colour)
{
    const QString text = QString::number(number);
    // The last digit needs no gap after it, so a height of 100 gives a width of 62 for one digit
    // and 71.3 + 62 = 133.3 for two.
    const double cell = height * 0.62;
    const double advance = cell * 1.15;
    const double width = advance * (text.size() - 1) + cell;
    QPen pen(colour, std::max(0.8, height * 0.13), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.save();
    painter.setPen(pen);
    // Without this the closed loops of 0 and 8 would be filled with the caller's brush.
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < text.size(); ++i) {
        // The path is mapped to pixels before drawing. Scaling the painter instead would also
        // scale the pen, unevenly, because a cell is narrower than it is high. As scale() is
        // called after translate(), points are scaled first and then moved into place.
        QTransform cellTransform;
        cellTransform.translate(centre.x() - width / 2 + i * advance, centre.y() - height / 2);
        cellTransform.scale(cell, height);
        painter.drawPath(cellTransform.map(digitPath(text.at(i).digitValue())));
    }
    painter.restore();
}

// Shifts each channel by its own random offset, so hue as well as brightness varies with the seed.
// The clamp is needed because QColor treats a channel outside 0 to 255 as invalid.
QColor jittered(DemoRandom& random, QColor base, int amount)
{
    auto channel = [&](int v) { return std::clamp(v + random.between(-amount, amount), 0, 255); };
    return QColor(channel(base.red()), channel(base.green()), channel(base.blue()));
}

// Paints the black disc first, then the ring lines and numbers over it. The centre lies at 0.47 of
// the height, a little above the middle, which leaves more room for the print below; aimPoints
// repeats that value and must change with it.
void paintRings(QPainter& painter, QSizeF size, DemoRandom& random)
{
    const double u = std::min(size.width(), size.height());
    const QPointF c(size.width() / 2, size.height() * 0.47);
    const QColor ink = jittered(random, QColor(22, 22, 24), 6);
    const double outer = 0.44 * u;
    // Rings shrink inwards in equal steps, from the full outer radius at 5 to a sixth of it at 10.
    // With u = 600, outer is 264, ring 7 is 264 * 4 / 6 = 176 and ring 10 is 44.
    auto radius = [outer](int ring) { return outer * (11 - ring) / 6.0; };

    painter.setPen(QPen(ink, std::max(1.0, u * 0.004)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(u * 0.03, u * 0.03, size.width() - u * 0.06, size.height() - u * 0.06));
    painter.setBrush(ink);
    // The edge of the disc stands for ring 7, which is why neither loop below draws that ring.
    painter.drawEllipse(c, radius(7), radius(7));
    painter.setBrush(Qt::NoBrush);
    const double line = std::max(1.0, u * 0.003);
    for (int ring = 5; ring <= 6; ++ring) {
        painter.setPen(QPen(ink, line));
        painter.drawEllipse(c, radius(ring), radius(ring));
    }
    const QColor paperInk(236, 234, 226);
    for (int ring = 8; ring <= 10; ++ring) {
        painter.setPen(QPen(paperInk, line));
        painter.drawEllipse(c, radius(ring), radius(ring));
    }
    // Still uses the light pen left by the loop above.
    painter.drawEllipse(c, radius(10) / 2, radius(10) / 2);
    // A number sits midway across its band on four sides. With u = 600 a band is 44 wide and its
    // digits about 18.5 high. The loop stops at 9 because ring + 1 supplies the inner edge; the
    // centre carries no number.
    for (int ring = 5; ring <= 9; ++ring) {
        const double mid = (radius(ring) + radius(ring + 1)) / 2;
        const double height = 0.42 * (radius(ring) - radius(ring + 1));
        const QColor colour = ring < 7 ? ink : paperInk;
        for (const QPointF direction : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            drawNumber(painter, ring, c + direction * mid, height, colour);
    }
    // Print below the rings: a model number and a few lines that read as small type.
    drawNumber(painter, 9, QPointF(size.width() * 0.14, size.height() * 0.93), u * 0.04, ink);
    painter.setPen(QPen(ink, std::max(1.0, u * 0.006)));
    for (int i = 0; i < 3; ++i) {
        const double y = size.height() * (0.915 + 0.02 * i);
        painter.drawLine(QPointF(size.width() * 0.62, y), QPointF(size.width() * (0.9 - 0.05 * i), y));
    }
}

// Fills discs from the largest to the smallest, each covering the middle of the one before, so
// this order decides which bands stay visible. Wires and numbers come last. The centre must agree
// with aimPoints.
void paintDartBoard(QPainter& painter, QSizeF size, DemoRandom& random)
{
    const double u = std::min(size.width(), size.height());
    const QPointF c(size.width() / 2, size.height() / 2);
    const QColor black = jittered(random, QColor(20, 20, 20), 5);
    const QColor cream = jittered(random, QColor(232, 220, 188), 6);
    const QColor red = jittered(random, QColor(196, 38, 36), 8);
    const QColor green = jittered(random, QColor(24, 130, 64), 8);
    const double board = 0.48 * u;
    const double doubleOuter = 0.37 * u;
    // Maps board millimetres to pixels, with 170 mm at 0.37 of the shorter side. With u = 1000 the
    // 107 mm ring gets a radius of 370 * 107 / 170, about 233 pixels.
    auto ringRadius = [doubleOuter](double mm) { return doubleOuter * mm / 170.0; };
    // Clockwise from the top; the index is also the segment's angle in steps of 18 degrees.
    static const int numbers[20] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};

    painter.setPen(Qt::NoPen);
    painter.setBrush(black);
    painter.drawEllipse(c, board, board);
    auto pies = [&](double r, const QColor& even, const QColor& odd) {
        const QRectF rect(c.x() - r, c.y() - r, 2 * r, 2 * r);
        for (int i = 0; i < 20; ++i) {
            painter.setBrush(i % 2 == 0 ? even : odd);
            // Qt measures pie angles counter-clockwise from three o'clock in sixteenths of a
            // degree. Segment 0 starts at 90 - 9 = 81 degrees and spans 18, which centres it on
            // the top; each further segment lies 18 degrees clockwise.
            painter.drawPie(rect, static_cast<int>((90.0 - i * 18.0 - 9.0) * 16), 18 * 16);
        }
    };
    // Red and green remain only between 162 and 170 mm and between 99 and 107 mm, because the
    // black and cream discs cover the rest.
    pies(ringRadius(170), red, green);
    pies(ringRadius(162), black, cream);
    pies(ringRadius(107), red, green);
    pies(ringRadius(99), black, cream);
    painter.setBrush(green);
    painter.drawEllipse(c, ringRadius(15.9), ringRadius(15.9));
    painter.setBrush(red);
    painter.drawEllipse(c, ringRadius(6.35), ringRadius(6.35));

    // Thin wires between the segments and around the rings.
    painter.setPen(QPen(QColor(170, 170, 165), std::max(1.0, u * 0.002)));
    painter.setBrush(Qt::NoBrush);
    for (double mm : {170.0, 162.0, 107.0, 99.0, 15.9})
        painter.drawEllipse(c, ringRadius(mm), ringRadius(mm));
    for (int i = 0; i < 20; ++i) {
        // The extra 9 degrees put the wires on the seams between segments. With y pointing down,
        // (sin, -cos) starts at the top and runs clockwise, so i = 0 gives the seam between 20 and
        // 1.
        const double angle = (i * 18.0 + 9.0) * pi / 180.0;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(c + direction * ringRadius(15.9), c + direction * ringRadius(170));
    }
    for (int i = 0; i < 20; ++i) {
        const double angle = i * 18.0 * pi / 180.0;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        // 0.425 is halfway between the outer ring at 0.37 and the board's edge at 0.48, so the
        // numbers stand in the black rim.
        drawNumber(painter, numbers[i], c + direction * (0.425 * u), 0.045 * u, QColor(240, 240, 235));
    }
}

// Shared by paintFiveCircles and aimPoints, so print and aim move together. The order matters
// because circles are numbered by index: 1 is top left, 3 the middle and 5 bottom right.
std::vector<QPointF> fiveCircleCentres(QSizeF size)
{
    const double w = size.width(), h = size.height();
    return {{0.27 * w, 0.27 * h}, {0.73 * w, 0.27 * h}, {0.5 * w, 0.5 * h}, {0.27 * w, 0.73 * h}, {0.73 * w, 0.73 * h}};
}

// The grid goes down first so that the filled discs hide it. Radii depend on the shorter side,
// which keeps the circles round, while centres and grid follow width and height separately.
void paintFiveCircles(QPainter& painter, QSizeF size, DemoRandom& random)
{
    const double u = std::min(size.width(), size.height());
    const QColor grid = jittered(random, QColor(150, 160, 170), 8);
    painter.setPen(QPen(grid, std::max(1.0, u * 0.0015)));
    for (int i = 1; i < 12; ++i) {
        painter.drawLine(QPointF(size.width() * i / 12.0, 0), QPointF(size.width() * i / 12.0, size.height()));
        painter.drawLine(QPointF(0, size.height() * i / 12.0), QPointF(size.width(), size.height() * i / 12.0));
    }
    const QColor black = jittered(random, QColor(18, 18, 20), 4);
    const QColor accent = jittered(random, QColor(240, 120, 30), 10);
    const double r = 0.13 * u;
    const std::vector<QPointF> centres = fiveCircleCentres(size);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const QPointF c = centres[i];
        painter.setPen(QPen(accent, std::max(1.5, u * 0.006)));
        // Set again on each pass, because the inner ring further down switches the brush off.
        painter.setBrush(black);
        painter.drawEllipse(c, r, r);
        painter.setPen(QPen(QColor(225, 225, 220), std::max(1.0, u * 0.003)));
        painter.drawLine(c - QPointF(r * 0.25, 0), c + QPointF(r * 0.25, 0));
        painter.drawLine(c - QPointF(0, r * 0.25), c + QPointF(0, r * 0.25));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r * 0.55, r * 0.55);
        // With u = 1000 the radius is 130 and the digit 45 high, so its lower edge is 169 - 22.5 =
        // 146.5 above the centre, clear of the disc.
        drawNumber(painter, static_cast<int>(i) + 1, c + QPointF(0, -r * 1.3), 0.045 * u, black);
    }
}

// Scoring zones of the animal targets: three rings around the vital area with their values.
void paintVitalZone(QPainter& painter, QPointF c, double u, const QColor& ink)
{
    // Radii run from the inside out and pair with the values by index. The 8 and the 5 are placed
    // 0.075 and 0.125 of u above the centre, the middle of their bands.
    const double radii[3] = {0.05 * u, 0.1 * u, 0.15 * u};
    const int values[3] = {10, 8, 5};
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, std::max(1.0, u * 0.004)));
    for (double r : radii)
        painter.drawEllipse(c, r, r);
    drawNumber(painter, values[0], c, 0.035 * u, ink);
    drawNumber(painter, values[1], c + QPointF(0, -0.075 * u), 0.03 * u, ink);
    drawNumber(painter, values[2], c + QPointF(0, -0.125 * u), 0.03 * u, ink);
}

// Points are fractions of the canvas, so shapes stretch with its aspect: (0.5, 0.2) on 1300 by
// 1000 pixels becomes (650, 200).
QPolygonF scaledPolygon(QSizeF size, std::initializer_list<QPointF> points)
{
    QPolygonF polygon;
    for (const QPointF& p : points)
        polygon << QPointF(p.x() * size.width(), p.y() * size.height());
    return polygon;
}

// The radii are fractions too, rx of the width and ry of the height, so equal values give a circle
// only on a square canvas.
QPainterPath scaledEllipse(QSizeF size, QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(centre.x() * size.width(), centre.y() * size.height()), rx * size.width(),
                    ry * size.height());
    return path;
}

// addPolygon leaves the outline open; closing it adds the edge from the last point to the first,
// which a pen would otherwise leave out.
QPainterPath polygonPath(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// Gathers the body parts in one path, draws it in a single call and adds the pale tail tip and the
// scoring zone on top. The zone's centre is repeated in aimPoints, so both places must change
// together.
void paintFox(QPainter& painter, QSizeF size, DemoRandom& random)
{
    const double u = std::min(size.width(), size.height());
    QPainterPath fox = scaledEllipse(size, {0.5, 0.55}, 0.22, 0.15);
    fox.addPath(scaledEllipse(size, {0.22, 0.38}, 0.07, 0.09));
    fox.addPath(polygonPath(scaledPolygon(size, {{0.17, 0.34}, {0.05, 0.44}, {0.18, 0.47}})));
    fox.addPath(polygonPath(scaledPolygon(size, {{0.17, 0.33}, {0.18, 0.17}, {0.24, 0.3}})));
    fox.addPath(polygonPath(scaledPolygon(size, {{0.23, 0.3}, {0.28, 0.16}, {0.29, 0.34}})));
    fox.addPath(polygonPath(scaledPolygon(size, {{0.2, 0.33}, {0.37, 0.43}, {0.36, 0.64}, {0.22, 0.47}})));
    fox.addPath(polygonPath(
        scaledPolygon(size, {{0.68, 0.5}, {0.85, 0.4}, {0.97, 0.43}, {0.93, 0.55}, {0.8, 0.62}, {0.68, 0.63}})));
    // Each x is the top left corner of a leg that widens downwards: 0.34 gives 0.34 to 0.38 at the
    // top and 0.335 to 0.385 at the foot.
    for (double x : {0.34, 0.42, 0.57, 0.64})
        fox.addPath(
            polygonPath(scaledPolygon(size, {{x, 0.6}, {x + 0.04, 0.6}, {x + 0.045, 0.88}, {x - 0.005, 0.88}})));
    fox.setFillRule(Qt::WindingFill);
    const QColor fur = jittered(random, QColor(178, 92, 42), 10);
    painter.setPen(QPen(fur.darker(150), std::max(1.0, u * 0.004)));
    painter.setBrush(fur);
    painter.drawPath(fox.simplified());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 226, 206));
    painter.drawPath(polygonPath(scaledPolygon(size, {{0.93, 0.47}, {0.97, 0.43}, {0.95, 0.53}})));
    paintVitalZone(painter, QPointF(0.4 * size.width(), 0.53 * size.height()), u, QColor(40, 24, 14));
}

// Built like paintFox, with the antlers stroked separately because they are open lines without an
// area to fill. The zone's centre is repeated in aimPoints here too.
void paintDeer(QPainter& painter, QSizeF size, DemoRandom& random)
{
    const double u = std::min(size.width(), size.height());
    QPainterPath deer = scaledEllipse(size, {0.53, 0.52}, 0.25, 0.14);
    deer.addPath(polygonPath(scaledPolygon(size, {{0.3, 0.48}, {0.23, 0.24}, {0.31, 0.2}, {0.4, 0.42}})));
    deer.addPath(scaledEllipse(size, {0.27, 0.2}, 0.06, 0.05));
    deer.addPath(scaledEllipse(size, {0.2, 0.23}, 0.05, 0.03));
    deer.addPath(polygonPath(scaledPolygon(size, {{0.3, 0.17}, {0.35, 0.12}, {0.33, 0.19}})));
    for (double x : {0.33, 0.4, 0.63, 0.7})
        deer.addPath(
            polygonPath(scaledPolygon(size, {{x, 0.58}, {x + 0.03, 0.58}, {x + 0.035, 0.92}, {x + 0.005, 0.92}})));
    deer.addPath(polygonPath(scaledPolygon(size, {{0.77, 0.44}, {0.82, 0.42}, {0.8, 0.5}})));
    deer.setFillRule(Qt::WindingFill);
    const QColor coat = jittered(random, QColor(138, 104, 70), 10);
    painter.setPen(QPen(coat.darker(150), std::max(1.0, u * 0.004)));
    painter.setBrush(coat);
    painter.drawPath(deer.simplified());
    // Antlers: two branched strokes above the head.
    QPen antlerPen(coat.darker(170), std::max(1.5, u * 0.012), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(antlerPen);
    painter.setBrush(Qt::NoBrush);
    auto stroke = [&](std::initializer_list<QPointF> points) { painter.drawPolyline(scaledPolygon(size, points)); };
    // The short branches start at the middle points of the long strokes, (0.2, 0.08) and (0.33,
    // 0.06); moving one of those points means changing both strokes.
    stroke({{0.26, 0.16}, {0.2, 0.08}, {0.17, 0.02}});
    stroke({{0.2, 0.08}, {0.13, 0.07}});
    stroke({{0.29, 0.15}, {0.33, 0.06}, {0.38, 0.02}});
    stroke({{0.33, 0.06}, {0.39, 0.08}});
    paintVitalZone(painter, QPointF(0.37 * size.width(), 0.5 * size.height()), u, QColor(245, 240, 225));
}

// Takes the first draws from the generator, before the print. Rings and the dart board use the
// default colour, as would a design without a case of its own.
QColor paperColour(const TargetModel& model, DemoRandom& random)
{
    switch (model.design) {
    case TargetDesign::Fox:
        return jittered(random, QColor(222, 228, 204), 6);
    case TargetDesign::Deer:
        return jittered(random, QColor(230, 226, 208), 6);
    case TargetDesign::FiveCircles:
        return jittered(random, QColor(238, 238, 234), 5);
    default:
        return jittered(random, QColor(240, 236, 226), 6);
    }
}

// Paper texture over the print: soft blotches, an occasional crease and fine grain.
void addPaperTexture(QImage& image, DemoRandom& random)
{
    const double w = image.width(), h = image.height();
    {
        // The enclosing braces end this painter before the grain loop writes to the same pixels
        // through scanLine().
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 14; ++i) {
            const QPointF c(random.uniform(0, w), random.uniform(0, h));
            const double r = random.uniform(0.05, 0.3) * std::min(w, h);
            QColor tint = random.chance(0.5) ? QColor(120, 100, 70) : QColor(255, 255, 250);
            tint.setAlphaF(random.uniform(0.03, 0.07));
            QRadialGradient gradient(c, r);
            gradient.setColorAt(0, tint);
            // The rim keeps the centre's colour and only loses its opacity, so a blotch fades out
            // without a visible edge.
            tint.setAlpha(0);
            gradient.setColorAt(1, tint);
            painter.setBrush(gradient);
            painter.drawEllipse(c, r, r);
        }
        // A light line from the top edge to the bottom edge, with a dark one 2 pixels to its
        // right, reads as a fold.
        if (random.chance(0.35)) {
            const QPointF a(random.uniform(0, w), 0), b(random.uniform(0, w), h);
            painter.setPen(QPen(QColor(255, 255, 255, 60), std::max(1.0, w * 0.002)));
            painter.drawLine(a, b);
            painter.setPen(QPen(QColor(0, 0, 0, 30), std::max(1.0, w * 0.002)));
            painter.drawLine(a + QPointF(2, 0), b + QPointF(2, 0));
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        // Reading pixels as QRgb needs a 32-bit format, which paintTarget provides with RGB32.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The shift keeps the top three of 64 bits, a value from 0 to 7. All three channels
            // get the same grain, so it alters brightness rather than tint.
            const int grain = static_cast<int>(random.next() >> 61) - 3; // -3 to 4
            const QRgb p = line[x];
            // qRgb keeps only the low eight bits of a channel, so without the clamp 254 + 4 = 258
            // would become 2, a dark speck on light paper.
            line[x] = qRgb(std::clamp(qRed(p) + grain, 0, 255), std::clamp(qGreen(p) + grain, 0, 255),
                           std::clamp(qBlue(p) + grain, 0, 255));
        }
    }
}

} // namespace

// The list is built once, on the first call, even if several threads arrive together, and the
// reference stays valid until the program ends. Names act as keys for findTargetModel, so a
// repeated name would hide the later entry.
const std::vector<TargetModel>& demoTargetModels()
{
    static const std::vector<TargetModel> models = {
        {QStringLiteral("Fox"), QStringLiteral("Normal"), 1.3, TargetDesign::Fox},
        {QStringLiteral("Deer"), QStringLiteral("Normal"), 1.25, TargetDesign::Deer},
        {QStringLiteral("B9"), QStringLiteral("Normal"), 0.85, TargetDesign::Rings},
        {QStringLiteral("Dart Board"), QStringLiteral("Normal"), 1.0, TargetDesign::DartBoard},
        {QStringLiteral("5 circles"), QStringLiteral("VisiColor"), 1.0, TargetDesign::FiveCircles},
    };
    return models;
}

// Keeps the list's order, so an index into the names is also an index into demoTargetModels().
QStringList demoTargetModelNames()
{
    QStringList names;
    for (const TargetModel& model : demoTargetModels())
        names << model.name;
    return names;
}

// Matches the whole name including case, so "fox" does not find "Fox". The caller gets its own
// copy of the model, or nullopt for an unknown name.
std::optional<TargetModel> findTargetModel(const QString& name)
{
    for (const TargetModel& model : demoTargetModels())
        if (model.name == name)
            return model;
    return std::nullopt;
}

// Paper colour, print and texture must run in this order: the fill would wipe out a print, and the
// texture has to lie over the ink as well as the paper.
QImage paintTarget(const TargetModel& model, QSize size, quint64 seed)
{
    DemoRandom random(seed);
    QImage image(size, QImage::Format_RGB32);
    image.fill(paperColour(model, random));
    {
        // Ends with the enclosing block, because addPaperTexture opens its own painter on this
        // image and Qt allows only one active painter per image.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QSizeF sizeF(size);
        switch (model.design) {
        case TargetDesign::Rings:
            paintRings(painter, sizeF, random);
            break;
        case TargetDesign::DartBoard:
            paintDartBoard(painter, sizeF, random);
            break;
        case TargetDesign::FiveCircles:
            paintFiveCircles(painter, sizeF, random);
            break;
        case TargetDesign::Fox:
            paintFox(painter, sizeF, random);
            break;
        case TargetDesign::Deer:
            paintDeer(painter, sizeF, random);
            break;
        }
    }
    addPaperTexture(image, random);
    return image;
}

// Repeats the centres used by the paint functions, for a canvas of the same size. Five circles
// give five points in the order of their printed numbers, the other designs a single one.
std::vector<QPointF> aimPoints(const TargetModel& model, QSizeF canvas)
{
    switch (model.design) {
    case TargetDesign::Rings:
        return {QPointF(canvas.width() / 2, canvas.height() * 0.47)};
    case TargetDesign::DartBoard:
        return {QPointF(canvas.width() / 2, canvas.height() / 2)};
    case TargetDesign::FiveCircles:
        return fiveCircleCentres(canvas);
    case TargetDesign::Fox:
        return {QPointF(0.4 * canvas.width(), 0.53 * canvas.height())};
    case TargetDesign::Deer:
        return {QPointF(0.37 * canvas.width(), 0.5 * canvas.height())};
    }
    return {QPointF(canvas.width() / 2, canvas.height() / 2)};
}

// The spread follows the shorter side, as the printed radii do. With u = 1000 the five circles get
// 60 against a disc radius of 130, and the dart board 160 against an outer ring of 370.
double shotSpread(const TargetModel& model, QSizeF canvas)
{
    const double u = std::min(canvas.width(), canvas.height());
    switch (model.design) {
    case TargetDesign::FiveCircles:
        return 0.06 * u;
    case TargetDesign::DartBoard:
        return 0.16 * u;
    default:
        return 0.11 * u;
    }
}

} // namespace scorvane::demo
