/*
 * Generates two synthetic picture datasets on disk from a seed. Planning runs first, on the
 * calling thread, and fills sequences of holes and pictures plus a flat list of report entries
 * that the pictures reach by index. Rendering then paints each sequence's target once and writes
 * its photographs on worker threads. Labels, metadata and counts follow on the calling thread
 * after the workers are joined. Options are validated and both roots prepared before any picture
 * is written, and the same plan feeds pictures and labels, which keeps them in agreement.
 */
#include "demo/DemoDataset.h"

#include "demo/DemoRandom.h"
#include "demo/TargetArt.h"
#include "platform/Paths.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace scorvane::demo {
namespace {

constexpr double pi = 3.14159265358979323846;
const QString impactSource = QStringLiteral("impact");
const QString allHolesSource = QStringLiteral("allholes");
// A file at each root that marks it as written by this generator, so a rerun may replace it.
const QString markerName = QStringLiteral(".scorvane-demo-dataset");
// Box sides as multiples of a hole diameter: a diameter of 10 gives a normal box of 18 pixels and
// a tight one of 11.5.
constexpr double normalBoxFactor = 1.8;
constexpr double tightBoxFactor = 1.15;

// The position is in canvas pixels but the diameter is in photo pixels. Rendering converts the
// diameter to a canvas radius through the local scale of the sequence's base pose.
struct HolePlan {
    QPointF canvas;
    double diameter = 10; // photo pixels
    quint64 shapeSeed = 1;
};

struct PicturePlan {
    // An index rather than a pointer, because the report vector can reallocate while planning
    // still appends to it.
    int reportIndex = 0;
    QDate day;
    QTime time;
    QString sampleName;
    bool writeCreatedAt = true;
    PhotoSettings after;
    // A half-open range into the sequence's holes, giving those on the paper in this picture. The
    // pre-shot picture starts at the same index but ends at beforeHoleEnd, which leaves out the
    // new hole.
    int holeBegin = 0;
    int holeEnd = 0;
    bool preShot = false;
    PhotoSettings before;
    int beforeHoleEnd = 0;
    // Runs parallel to boxes: entry b names the hole whose painted look is copied to the report's
    // box b during rendering.
    std::vector<int> boxHoles; // hole index of every label box
    std::vector<DemoBox> boxes;
    std::optional<QPointF> click; // normalised
    int jpegQuality = 85;
    DemoFault fault = DemoFault::None;
};

// Everything the pictures of one run share. Holes are only ever appended, so the index ranges
// stored in earlier pictures stay correct as later shots are added.
struct SequencePlan {
    QString source;
    TargetModel model;
    QSize photo;
    QSize canvas;
    quint64 canvasSeed = 1;
    double nominalDiameter = 10;
    QTransform basePose;
    QColor backer;
    QColor surround;
    std::vector<HolePlan> holes;
    std::vector<PicturePlan> pictures;
};

QString isoDay(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

QSize choosePhotoSize(const DemoOptions& options, double steepness, DemoRandom& random)
{
    static const QSize standard[] = {{800, 600},   {1024, 768},  {1280, 960},  {1600, 1200},
                                     {2048, 1536}, {2592, 1944}, {3264, 2448}, {4000, 3000}};
    // The limits are compared as long and short side, so a range given in portrait form selects
    // the same sizes as its landscape form.
    const int minLong = std::max(options.minSize.width(), options.minSize.height());
    const int minShort = std::min(options.minSize.width(), options.minSize.height());
    const int maxLong = std::max(options.maxSize.width(), options.maxSize.height());
    const int maxShort = std::min(options.maxSize.width(), options.maxSize.height());
    std::vector<QSize> candidates;
    std::vector<double> weights;
    for (const QSize& size : standard) {
        if (size.width() >= minLong && size.width() <= maxLong && size.height() >= minShort &&
            size.height() <= maxShort) {
            // The weight below uses the count after this push, so the first fitting size weighs 1,
            // the second 1/2^steepness and so on. With a steepness of 2 that is 1, 0.25 and 0.111,
            // whatever the absolute sizes are.
            candidates.push_back(size);
            // Small pictures dominate, as they keep the demo quick; large ones appear now and then.
            weights.push_back(1.0 / std::pow(static_cast<double>(candidates.size()), steepness));
        }
    }
    // A narrow range may hold no standard size; the smallest allowed size, laid out in landscape,
    // then stands in for the list.
    if (candidates.empty()) {
        candidates.push_back(QSize(minLong, minShort));
        weights.push_back(1.0);
    }
    double total = 0;
    for (double w : weights)
        total += w;
    // Walks the weights until the pick falls inside one. With weights 1, 0.25 and 0.111, a pick of
    // 1.1 passes the first, leaves 0.1 and lands in the second.
    double pick = random.uniform(0, total);
    // The last candidate is the default, which covers a pick that rounding leaves just beyond the
    // final weight.
    QSize size = candidates.back();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (pick < weights[i]) {
            size = candidates[i];
            break;
        }
        pick -= weights[i];
    }
    if (random.chance(0.2))
        size.transpose();
    return size;
}

// A perspective view of the paper: placed, scaled, rotated and tilted the way a hand-set or
// tripod camera sees it. Close-up views overfill the frame, so holes can lie at the picture edge.
QTransform choosePose(QSize photo, QSize canvas, double paperHeight, bool closeUp, DemoRandom& random)
{
    const double w = photo.width(), h = photo.height();
    // The height arrives in photo pixels; the width follows from the canvas proportions, so the
    // paper is not stretched before the tilt is applied.
    const double paperWidth = paperHeight * canvas.width() / canvas.height();
    const double spread = closeUp ? 0.1 : 0.05;
    const QPointF centre(w * (0.5 + random.uniform(-spread, spread)), h * (0.5 + random.uniform(-spread, spread)));
    const double angle = random.uniform(-6.0, 6.0) * pi / 180.0;
    // Opposite edges are scaled in opposite directions to imitate perspective: a topScale of 1.05
    // widens the top edge to 1.05 and narrows the bottom one to 0.95. The left and right edges are
    // treated alike.
    const double topScale = 1.0 + random.uniform(-0.07, 0.07);
    const double leftScale = 1.0 + random.uniform(-0.05, 0.05);
    const double jitter = paperHeight * 0.012;
    QPolygonF quad;
    // The corners run in the same order as the paper polygon below, because the transform pairs
    // the two quadrilaterals corner by corner. Changing one order alone would mirror or twist the
    // picture.
    const QPointF corners[4] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
    for (const QPointF& corner : corners) {
        const double sx = corner.y() < 0 ? topScale : 2.0 - topScale;
        const double sy = corner.x() < 0 ? leftScale : 2.0 - leftScale;
        const double x = corner.x() * paperWidth * sx + random.uniform(-jitter, jitter);
        const double y = corner.y() * paperHeight * sy + random.uniform(-jitter, jitter);
        quad << centre + QPointF(x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle));
    }
    const QPolygonF paper = {QPointF(0, 0), QPointF(canvas.width(), 0), QPointF(canvas.width(), canvas.height()),
                             QPointF(0, canvas.height())};
    QTransform pose;
    // No transform exists for a degenerate quadrilateral. The canvas is then centred in the photo
    // without scaling, so the caller still gets an invertible pose.
    if (!QTransform::quadToQuad(paper, quad, pose))
        pose = QTransform::fromTranslate((w - canvas.width()) / 2, (h - canvas.height()) / 2);
    return pose;
}

// Draws the exposure, colour and sharpness of one photograph. Only the pose, backer and surround
// come from outside, so pictures of one sequence share their surroundings but differ in light.
PhotoSettings chooseLight(const QTransform& pose, const SequencePlan& sequence, DemoRandom& random)
{
    PhotoSettings settings;
    settings.pose = pose;
    settings.backer = sequence.backer;
    settings.surround = sequence.surround;
    settings.gain = random.uniform(0.86, 1.06);
    settings.gradientX = random.uniform(-0.2, 0.2);
    settings.gradientY = random.uniform(-0.2, 0.2);
    settings.vignette = random.uniform(0.0, 0.5);
    settings.spotGain = random.chance(0.4) ? random.uniform(0.03, 0.12) : 0.0;
    settings.spotCentre = QPointF(random.uniform(0.1, 0.9), random.uniform(0.1, 0.9));
    settings.spotSigma = random.uniform(0.15, 0.4);
    settings.castRed = random.uniform(0.96, 1.04);
    settings.castGreen = random.uniform(0.98, 1.02);
    settings.castBlue = random.uniform(0.94, 1.04);
    // Of the ten values, four give no blur, four a blur of 1 in both directions, one a horizontal
    // blur of 2 and one a blur of 2 both ways.
    const int blur = random.below(10);
    if (blur < 4) {
        settings.blurX = settings.blurY = 0;
    } else if (blur < 8) {
        settings.blurX = settings.blurY = 1;
    } else if (blur < 9) {
        settings.blurX = 2; // a little camera shake
        settings.blurY = 0;
    } else {
        settings.blurX = settings.blurY = 2;
    }
    settings.noise = random.uniform(1.5, 5.0);
    // Stored in the plan so that a worker needs no access to the shared generator. Its parity also
    // decides which form a faulty label line takes.
    settings.noiseSeed = random.next();
    return settings;
}

// The margin shrinks the frame on all four sides and the limits are inclusive: with a margin of 6,
// x may run from 6 to 794 in a photo 800 wide.
bool insidePhoto(QPointF p, QSize photo, double margin)
{
    return p.x() >= margin && p.y() >= margin && p.x() <= photo.width() - margin && p.y() <= photo.height() - margin;
}

// The same test in canvas pixels, so a margin known in photo pixels must be divided by the local
// scale before it is passed here.
bool onPaper(QPointF c, QSize canvas, double margin)
{
    return c.x() >= margin && c.y() >= margin && c.x() <= canvas.width() - margin && c.y() <= canvas.height() - margin;
}

// Edge and Overlap are preferences: when their attempts run out, or there is no hole to overlap,
// placement goes on as for Group.
enum class Placement { Group, Edge, Overlap };

// Places the next hole on the paper. New-impact holes must lie inside the picture (their centre
// at least, for edge holes), so the sample's own pose is used for the test.
std::optional<HolePlan> placeHole(const SequencePlan& sequence, const QTransform& pose, Placement placement,
                                  int firstHole, bool mustBeVisible, DemoRandom& random)
{
    HolePlan hole;
    // Nominal diameters of 7 to 16 give 6.16 to 18.4 here; the clamp holds the result to 6 to 20
    // should those ranges be widened.
    hole.diameter = std::clamp(sequence.nominalDiameter * random.uniform(0.88, 1.15), 6.0, 20.0);
    hole.shapeSeed = random.next();
    const QTransform inverse = pose.inverted();
    const QSize photo = sequence.photo;
    const double r = hole.diameter / 2;
    // Captures the radius and the pose, so each route below tests a candidate in the same way and
    // differs only in the photo margin it asks for.
    auto accept = [&](QPointF canvasPoint, double photoMargin) {
        // Converts the radius to canvas pixels and adds half as much again: a radius of 5 at a
        // scale of 0.9 needs about 8.3 pixels of paper. The floor of 0.05 keeps a vanishing scale
        // from blowing up the division.
        const double canvasMargin = r / std::max(0.05, localScale(pose, canvasPoint)) * 1.5;
        if (!onPaper(canvasPoint, sequence.canvas, canvasMargin))
            return false;
        // Without mustBeVisible a hole only has to be on the paper, so it may lie outside the
        // current frame.
        return !mustBeVisible || insidePhoto(pose.map(canvasPoint), photo, photoMargin);
    };
    if (placement == Placement::Edge) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            // The inset is measured from the picture edge and does not exceed the radius, so the
            // hole touches or crosses that edge. With a radius of 5 its centre lies 2 to 5 pixels
            // inside.
            const double inset = random.uniform(2.0, std::max(2.5, r));
            const double along = random.uniform(0.08, 0.92);
            QPointF p;
            switch (random.below(4)) {
            case 0:
                p = QPointF(inset, along * photo.height());
                break;
            case 1:
                p = QPointF(photo.width() - inset, along * photo.height());
                break;
            case 2:
                p = QPointF(along * photo.width(), inset);
                break;
            default:
                p = QPointF(along * photo.width(), photo.height() - inset);
                break;
            }
            hole.canvas = inverse.map(p);
            // The margin is 1 instead of the usual r + 1, which would reject these points, as
            // their inset is at most r.
            if (accept(hole.canvas, 1.0))
                return hole;
        }
    }
    // Only holes from firstHole on belong to the current sheet; an overlap with a hole of an
    // earlier sheet would not be visible.
    const int existing = static_cast<int>(sequence.holes.size()) - firstHole;
    if (placement == Placement::Overlap && existing > 0) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const HolePlan& old = sequence.holes[static_cast<std::size_t>(firstHole + random.below(existing))];
            const double angle = random.uniform(0, 2 * pi);
            // The distance stays below the sum of the two radii, so the holes overlap but do not
            // coincide. Diameters of 10 and 12 have a radius sum of 11 and end up 4.95 to 9.35
            // apart.
            const double distance = random.uniform(0.45, 0.85) * (hole.diameter + old.diameter) / 2;
            // The offset is added in photo space because the diameters are photo pixels; the
            // result is then mapped back to the canvas for storage.
            const QPointF p = pose.map(old.canvas) + QPointF(std::cos(angle), std::sin(angle)) * distance;
            hole.canvas = inverse.map(p);
            if (accept(hole.canvas, r + 1))
                return hole;
        }
    }
    const std::vector<QPointF> aims = aimPoints(sequence.model, QSizeF(sequence.canvas));
    const QPointF aim = aims[static_cast<std::size_t>(random.below(static_cast<int>(aims.size())))];
    const double spread = shotSpread(sequence.model, QSizeF(sequence.canvas));
    // Shots scatter normally around the one aim point picked above, and those that land off the
    // paper or, where required, out of the frame are drawn again.
    for (int attempt = 0; attempt < 40; ++attempt) {
        hole.canvas = aim + QPointF(random.normal(), random.normal()) * spread;
        if (accept(hole.canvas, r + 1))
            return hole;
    }
    // As a last resort the middle of the picture is tried. If even that is off the paper no hole
    // is returned, which the impact planner treats like a missed shot.
    hole.canvas = inverse.map(QPointF(photo.width() / 2.0, photo.height() / 2.0));
    if (accept(hole.canvas, r + 1))
        return hole;
    return std::nullopt;
}

// The label box of a hole seen through a pose, or nothing when too little of it is in the picture.
std::optional<DemoBox> visibleBox(const HolePlan& hole, const QTransform& pose, QSize photo, double side)
{
    DemoBox box;
    box.holeCentre = pose.map(hole.canvas);
    box.holeDiameter = hole.diameter;
    box.box = QRectF(box.holeCentre - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QRectF frame(QPointF(0, 0), QSizeF(photo));
    // A hole whose centre is in the picture keeps its whole box, even where a side runs past the
    // edge; only holes centred outside are clipped.
    if (frame.contains(box.holeCentre))
        return box;
    const QRectF visible = box.box.intersected(frame);
    // At least 35% of the diameter must show in both directions. With a diameter of 10 and a side
    // of 11.5, a centre 2 pixels outside leaves 3.75 and is kept, while one 3 pixels outside
    // leaves 2.75 and is dropped.
    if (visible.width() < hole.diameter * 0.35 || visible.height() < hole.diameter * 0.35)
        return std::nullopt;
    box.box = visible;
    box.clipped = true;
    return box;
}

QString labelLine(const QRectF& box, QSize photo)
{
    // Class 0, then centre and size as fractions of the picture. A box of side 18 centred at (400,
    // 150) in an 800 x 600 photo gives "0 0.500000 0.250000 0.022500 0.030000".
    return QString::asprintf("0 %.6f %.6f %.6f %.6f\n", box.center().x() / photo.width(),
                             box.center().y() / photo.height(), box.width() / photo.width(),
                             box.height() / photo.height());
}

// Holds the growing plan and the single generator behind it. The order of the draws is part of the
// result: adding, removing or moving one changes what follows for the same seed. The options are
// held by reference and must outlive the planner.
struct Planner {
    const DemoOptions& options;
    DemoRandom random;
    std::vector<SequencePlan> sequences;
    std::vector<DemoPicture> pictures;

    SequencePlan startSequence(const QString& source, const TargetModel& model)
    {
        SequencePlan sequence;
        sequence.source = source;
        sequence.model = model;
        // New-impact samples carry a lossless pre-shot picture each, so large sizes are rarer there.
        sequence.photo = choosePhotoSize(options, source == impactSource ? 3.0 : 2.0, random);
        const bool closeUp = random.chance(0.3);
        // The tallest sheet that still fits whole: an 800 x 600 photo with an aspect of 2 gives
        // min(400, 600) = 400. Close-up factors above 1 push the paper past the frame, the others
        // leave a border around it.
        const double fit =
            std::min(sequence.photo.width() / model.aspect, static_cast<double>(sequence.photo.height()));
        const double paperHeight = fit * (closeUp ? random.uniform(1.05, 1.3) : random.uniform(0.62, 0.95));
        // The canvas is a little finer than the photo, so warping it loses no detail.
        const int canvasHeight = std::max(300, static_cast<int>(std::lround(paperHeight * 1.1)));
        sequence.canvas = QSize(static_cast<int>(std::lround(canvasHeight * model.aspect)), canvasHeight);
        sequence.canvasSeed = random.next();
        sequence.nominalDiameter = random.uniform(7.0, 16.0);
        // Has to come after the canvas size is set, since the pose maps the canvas corners into
        // the photo.
        sequence.basePose = choosePose(sequence.photo, sequence.canvas, paperHeight, closeUp, random);
        const int backer = random.below(3);
        sequence.backer = backer == 0 ? QColor(150, 118, 82) : backer == 1 ? QColor(112, 96, 76) : QColor(70, 72, 70);
        sequence.surround = QColor(random.between(40, 90), random.between(40, 90), random.between(40, 80));
        return sequence;
    }

    // Creates a picture's plan together with its report entry. Callers fill in the holes, boxes
    // and light afterwards, in both where both carry them.
    PicturePlan startPicture(const SequencePlan& sequence, const QDate& day, const QTime& time,
                             const QString& extension)
    {
        PicturePlan picture;
        picture.day = day;
        picture.time = time;
        // Names have a resolution of one second, as in "shot_20250314_100509". Callers move the
        // clock on by at least a second before each picture, which keeps the names within a
        // sequence apart.
        picture.sampleName = QStringLiteral("shot_") + day.toString(QStringLiteral("yyyyMMdd")) + u'_' +
                             time.toString(QStringLiteral("HHmmss"));
        // About 15% of the samples get no created_at in their metadata, which leaves the time in
        // the name as their only date.
        picture.writeCreatedAt = !random.chance(0.15);
        picture.jpegQuality = random.between(74, 92);
        // Read before the push below, so it is the position the new entry will take.
        picture.reportIndex = static_cast<int>(pictures.size());
        DemoPicture report;
        report.dataset = sequence.source;
        report.relativePath = sequence.model.name + u'/' + picture.sampleName + extension;
        report.targetType = sequence.model.targetType;
        report.size = sequence.photo;
        report.datedByNameOnly = !picture.writeCreatedAt;
        report.expectedHoleDiameter = std::round(sequence.nominalDiameter);
        pictures.push_back(report);
        return picture;
    }

    // Plans a run of single shots on one sheet with a nearly fixed camera. Each hit adds one hole,
    // and only that newest hole gets a label box. The clock is passed by reference and runs on
    // into the next sequence of the day.
    void planImpactSequence(const TargetModel& model, const QDate& day, QTime& clock, int spacing)
    {
        SequencePlan sequence = startSequence(impactSource, model);
        const bool visiColor = model.targetType == u"VisiColor";
        // The paper may already carry a few holes from earlier shooting.
        const int earlier = random.below(4);
        // These earlier holes may lie out of frame, and a failed placement merely leaves one
        // fewer. They get no label box.
        for (int i = 0; i < earlier; ++i)
            if (auto hole = placeHole(sequence, sequence.basePose, Placement::Group, 0, false, random))
                sequence.holes.push_back(*hole);
        for (int i = 0; i < options.perDay; ++i) {
            // The lower bound is a quarter of the spacing but at least one second: a spacing of
            // 110 gives steps of 27 to 110 seconds.
            clock = clock.addSecs(random.between(std::max(1, spacing / 4), spacing));
            PicturePlan picture = startPicture(sequence, day, clock, QStringLiteral(".jpg"));
            // Valid only until the next startPicture call, whose push may reallocate the vector.
            DemoPicture& report = pictures.back();
            const QPointF drift(random.uniform(-1.5, 1.5), random.uniform(-1.5, 1.5));
            // The translation is multiplied on the right, so it applies after the base pose and
            // the drift is in photo pixels.
            const QTransform pose = sequence.basePose * QTransform::fromTranslate(drift.x(), drift.y());
            picture.after = chooseLight(pose, sequence, random);
            // Taken before the new hole is added, so the pre-shot picture shows the paper as it
            // was before this shot.
            picture.beforeHoleEnd = static_cast<int>(sequence.holes.size());
            const bool missed = random.chance(options.negativeShare);
            std::optional<HolePlan> hole;
            if (!missed) {
                // One draw decides among three cases: 8% of the hits go to the edge, the next 12%
                // overlap an older hole and the remaining 80% join the group.
                const double pick = random.unit();
                const Placement placement = pick < 0.08  ? Placement::Edge
                                            : pick < 0.2 ? Placement::Overlap
                                                         : Placement::Group;
                hole = placeHole(sequence, pose, placement, 0, true, random);
            }
            // The hole is absent after a deliberate miss and also when no position was found.
            // Either way the sample has no boxes and becomes a negative with a click.
            if (hole) {
                sequence.holes.push_back(*hole);
                const int index = static_cast<int>(sequence.holes.size()) - 1;
                // VisiColor boxes follow the hole's own diameter, the others the rounded nominal
                // one, so they have one size throughout a sequence. A nominal 10.4 rounds to 10
                // and gives a side of 18.
                const double side =
                    visiColor ? hole->diameter * tightBoxFactor : report.expectedHoleDiameter * normalBoxFactor;
                DemoBox box;
                box.holeCentre = pose.map(hole->canvas);
                box.holeDiameter = hole->diameter;
                box.box = QRectF(box.holeCentre - QPointF(side / 2, side / 2), QSizeF(side, side));
                picture.boxHoles.push_back(index);
                picture.boxes.push_back(box);
                // The click misses the true centre by up to one pixel in each direction, as a
                // user's would, and is stored as a fraction of the picture size.
                const QPointF jitter(random.uniform(-1, 1), random.uniform(-1, 1));
                picture.click = QPointF((box.holeCentre.x() + jitter.x()) / sequence.photo.width(),
                                        (box.holeCentre.y() + jitter.y()) / sequence.photo.height());
            } else {
                picture.click = missClick(sequence, pose, 0);
            }
            picture.holeEnd = static_cast<int>(sequence.holes.size());
            picture.preShot = random.chance(options.preShotShare);
            if (picture.preShot) {
                // The pre-shot picture comes from the same camera a moment earlier: shifted by up to
                // three pixels and exposed a little differently.
                const double angle = random.uniform(0, 2 * pi);
                const double shift = random.uniform(0.0, 3.0);
                const QTransform before =
                    pose * QTransform::fromTranslate(std::cos(angle) * shift, std::sin(angle) * shift);
                // Starts as a full copy, so colour cast, gradient, vignette and blur stay equal.
                // Only the pose, the gain, the spot gain and the noise seed are changed below.
                picture.before = picture.after;
                picture.before.pose = before;
                // A change of 3 to 12% in either direction: a gain of 1.0 becomes 0.88 to 0.97 or
                // 1.03 to 1.12.
                const double change = random.uniform(0.03, 0.12) * (random.chance(0.5) ? 1 : -1);
                picture.before.gain = picture.after.gain * (1.0 + change);
                picture.before.spotGain = picture.after.spotGain * random.uniform(0.6, 1.3);
                picture.before.noiseSeed = random.next();
            }
            report.hasPreShot = picture.preShot;
            // The boxes are copied to the report here without their look, which is known only once
            // the target has been painted; rendering fills it in on the report's copy.
            report.boxes = picture.boxes;
            sequence.pictures.push_back(picture);
        }
        sequences.push_back(std::move(sequence));
    }

    // A click on a missed shot: often on an older hole the user mistook for the new one, otherwise
    // anywhere on the paper.
    std::optional<QPointF> missClick(const SequencePlan& sequence, const QTransform& pose, int firstHole)
    {
        const QSize photo = sequence.photo;
        const int existing = static_cast<int>(sequence.holes.size()) - firstHole;
        // An older hole may be out of frame, as those from before the run need not be visible. The
        // click then falls through to the random search below.
        if (existing > 0 && random.chance(0.5)) {
            const HolePlan& old = sequence.holes[static_cast<std::size_t>(firstHole + random.below(existing))];
            const QPointF p = pose.map(old.canvas) + QPointF(random.uniform(-2, 2), random.uniform(-2, 2));
            if (insidePhoto(p, photo, 0))
                return QPointF(p.x() / photo.width(), p.y() / photo.height());
        }
        const QTransform inverse = pose.inverted();
        for (int attempt = 0; attempt < 30; ++attempt) {
            const QPointF p(random.uniform(0.05, 0.95) * photo.width(), random.uniform(0.05, 0.95) * photo.height());
            // The point is drawn in the picture and mapped back, so it is both visible and on the
            // paper. After 30 misses the picture centre is used instead.
            if (onPaper(inverse.map(p), sequence.canvas, 0))
                return QPointF(p.x() / photo.width(), p.y() / photo.height());
        }
        return QPointF(0.5, 0.5);
    }

    // Plans pictures in which each sufficiently visible hole of the sheet is labelled. Several
    // holes can appear between two pictures, and each picture after the first has a pose of its
    // own.
    void planAllHolesSequence(const TargetModel& model, const QDate& day, QTime& clock, int spacing)
    {
        SequencePlan sequence = startSequence(allHolesSource, model);
        // Undoes the factor of 1.1 by which the canvas was made finer: a canvas 550 high stands
        // for paper 500 high in the photo.
        const double paperHeight = sequence.canvas.height() / 1.1;
        // The first hole on the sheet now hanging; it moves forward when a new target is put up.
        int first = 0;
        for (int i = 0; i < options.allHolesPerDay; ++i) {
            clock = clock.addSecs(random.between(std::max(1, spacing / 4), spacing));
            PicturePlan picture = startPicture(sequence, day, clock, QStringLiteral(".jpg"));
            DemoPicture& report = pictures.back();
            // Every picture is framed anew; a sequence often starts on a fresh target, and now and
            // then the shooter hangs a new one.
            const QTransform pose =
                i == 0 ? sequence.basePose
                       : choosePose(sequence.photo, sequence.canvas, paperHeight, random.chance(0.3), random);
            picture.after = chooseLight(pose, sequence, random);
            // A new target leaves the old holes in the list, where earlier pictures still refer to
            // them, and moves the start past them. This picture then shows an unmarked sheet.
            if (i > 0 && random.chance(0.1)) {
                first = static_cast<int>(sequence.holes.size());
            } else if (i > 0 || random.chance(0.6)) {
                const int added = random.between(1, 4);
                for (int k = 0; k < added; ++k) {
                    const Placement placement = random.chance(0.15) ? Placement::Overlap : Placement::Group;
                    // Holes are placed through the base pose rather than this picture's own, so
                    // their canvas size agrees with how rendering computes it. They may therefore
                    // lie outside this picture.
                    if (auto hole = placeHole(sequence, sequence.basePose, placement, first, false, random))
                        sequence.holes.push_back(*hole);
                }
            }
            picture.holeBegin = first;
            picture.holeEnd = static_cast<int>(sequence.holes.size());
            // The whole sheet is tested again for each picture, because a new pose can bring older
            // holes into view or push them out.
            for (int h = picture.holeBegin; h < picture.holeEnd; ++h) {
                const HolePlan& hole = sequence.holes[static_cast<std::size_t>(h)];
                if (auto box = visibleBox(hole, pose, sequence.photo, hole.diameter * tightBoxFactor)) {
                    picture.boxHoles.push_back(h);
                    picture.boxes.push_back(*box);
                }
            }
            report.boxes = picture.boxes;
            sequence.pictures.push_back(picture);
        }
        sequences.push_back(std::move(sequence));
    }

    void plan(const std::vector<TargetModel>& models)
    {
        // The fixed start date, rather than today's, makes a rerun with the same options and seed
        // give the same sample names.
        QDate day(2025, 3, 14);
        // Shooting runs from mid-morning; long runs are spaced more tightly so a day stays a day.
        const int picturesPerDay = static_cast<int>(models.size()) * (options.perDay + options.allHolesPerDay);
        // Spreads about 30000 seconds, a little over eight hours, across the day's pictures. With
        // 1000 pictures that is 30 seconds each; 45 pictures would give 666, which is held to 110.
        const int spacing = std::clamp(30000 / std::max(1, picturesPerDay), 2, 110);
        for (int d = 0; d < options.days; ++d) {
            QTime clock(10, 0);
            clock = clock.addSecs(random.between(0, 600));
            for (const TargetModel& model : models) {
                planImpactSequence(model, day, clock, spacing);
                if (options.allHolesPerDay > 0)
                    planAllHolesSequence(model, day, clock, spacing);
                clock = clock.addSecs(random.between(spacing, spacing * 4));
            }
            // Moves on by at least one day, so each round of the loop has a date of its own and
            // can serve as a separate session.
            day = day.addDays(random.between(1, 6));
        }
    }
};

// Picks distinct pictures for the faults, from those that fit each fault.
void planFaults(Planner& planner)
{
    // These point into the planner's vectors, so no picture or sequence may be added while they
    // are in use. Pictures without boxes are left out, because a faulty label line is built from a
    // picture's first box.
    std::vector<PicturePlan*> impactPositives;
    std::vector<PicturePlan*> allHolesPositives;
    for (SequencePlan& sequence : planner.sequences) {
        for (PicturePlan& picture : sequence.pictures) {
            if (picture.boxes.empty())
                continue;
            (sequence.source == impactSource ? impactPositives : allHolesPositives).push_back(&picture);
        }
    }
    // A chosen picture is removed from its candidates, so no picture gets two faults. An empty
    // list skips the fault, so small datasets may carry fewer of them.
    auto take = [&planner](std::vector<PicturePlan*>& from, DemoFault fault) {
        if (from.empty())
            return;
        const auto index = static_cast<std::size_t>(planner.random.below(static_cast<int>(from.size())));
        from[index]->fault = fault;
        // The report's entry is marked as well, as it is a separate copy that the caller receives.
        planner.pictures[static_cast<std::size_t>(from[index]->reportIndex)].fault = fault;
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    };
    take(impactPositives, DemoFault::MissingLabel);
    take(impactPositives, DemoFault::InvalidLabelLine);
    take(impactPositives, DemoFault::UnreadablePicture);
    take(allHolesPositives, DemoFault::InvalidLabelLine);
}

// An empty result means the encoder failed; the caller checks for it before writing a file.
QByteArray encodeJpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

// Pre-shot pictures are noisy photographs, on which zlib's higher levels cost several times the
// time for a fifth less space.
QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(80); // Qt's PNG writer turns quality 80 into zlib level 1
    if (!writer.write(image))
        return {};
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure. The folder must exist already, since opening a file does
    // not create it.
    return file.write(bytes) == bytes.size();
}

// Turns "Fox/shot_1.jpg" into "Fox/shot_1", the stem from which the label and pre-shot paths are
// built, so related files share folder and name.
QString withoutExtension(const QString& relativePath)
{
    return relativePath.left(relativePath.lastIndexOf(u'.'));
}

struct RootPaths {
    QString root;
    QString images;
    QString labels;
    QString preShot;
};

RootPaths rootPaths(const QString& root)
{
    const QDir dir(root);
    return {root, dir.filePath(QStringLiteral("images/train")), dir.filePath(QStringLiteral("labels/train")),
            dir.filePath(QStringLiteral("pre_shot"))};
}

// Renders and writes the pictures of one sequence. Runs on a worker thread; touches only its own
// sequence, its own report entries and its own files.
bool renderSequence(const SequencePlan& sequence, const RootPaths& paths, std::vector<DemoPicture>& pictures,
                    QString* error)
{
    // Painted once and shared by the sequence's pictures, which differ only in the holes added,
    // the pose and the light.
    const QImage canvas = paintTarget(sequence.model, sequence.canvas, sequence.canvasSeed);
    const bool visiColor = sequence.model.targetType == u"VisiColor";
    std::vector<PaintedHole> painted;
    for (const HolePlan& hole : sequence.holes) {
        PaintedHole p;
        p.canvasCentre = hole.canvas;
        // The base pose sets the canvas radius for all pictures, so a hole keeps one size on the
        // paper. A diameter of 12 at a scale of 0.9 gives a radius of about 6.7 canvas pixels.
        p.canvasRadius = hole.diameter / 2 / std::max(0.05, localScale(sequence.basePose, hole.canvas));
        p.shapeSeed = hole.shapeSeed;
        // The look is taken from the canvas before holes are drawn, so it depends on the printed
        // target and not on neighbouring holes.
        p.look = holeLookAt(canvas, hole.canvas, p.canvasRadius, visiColor);
        painted.push_back(p);
    }
    // Copies a half-open range of the painted holes. The list was built in plan order, so the
    // plan's hole indices fit it directly.
    auto holes = [&painted](int begin, int end) {
        return std::vector<PaintedHole>(painted.begin() + begin, painted.begin() + end);
    };
    for (const PicturePlan& picture : sequence.pictures) {
        DemoPicture& report = pictures[static_cast<std::size_t>(picture.reportIndex)];
        // The report's boxes were copied from this plan, so index b means the same box in both.
        for (std::size_t b = 0; b < picture.boxes.size(); ++b)
            report.boxes[b].look = painted[static_cast<std::size_t>(picture.boxHoles[b])].look;
        const QImage after =
            renderPhoto(canvas, sequence.photo, holes(picture.holeBegin, picture.holeEnd), picture.after);
        QByteArray bytes = encodeJpeg(after, picture.jpegQuality);
        if (picture.fault == DemoFault::UnreadablePicture)
            bytes = bytes.left(100); // an interrupted copy: the header starts, the picture never comes
        const QString imagePath = QDir(paths.images).filePath(report.relativePath);
        // Empty bytes mean encoding failed. The first failure ends the sequence and leaves the
        // files already written in place.
        if (bytes.isEmpty() || !writeFile(imagePath, bytes)) {
            *error = QStringLiteral("Could not write %1").arg(imagePath);
            return false;
        }
        if (picture.preShot) {
            // The same first hole but the earlier end, so the two photographs differ by the new
            // hole as well as by light and position.
            const QImage before =
                renderPhoto(canvas, sequence.photo, holes(picture.holeBegin, picture.beforeHoleEnd), picture.before);
            const QString prePath = QDir(paths.preShot).filePath(withoutExtension(report.relativePath) + "_pre.png");
            const QByteArray png = encodePng(before);
            if (png.isEmpty() || !writeFile(prePath, png)) {
                *error = QStringLiteral("Could not write %1").arg(prePath);
                return false;
            }
        }
    }
    return true;
}

QString labelText(const PicturePlan& picture, QSize photo)
{
    // A picture without boxes yields an empty text, so a negative still gets a label file, only
    // one with no lines.
    QString text;
    for (const DemoBox& box : picture.boxes)
        text += labelLine(box.box, photo);
    // The faulty line is added after the valid ones and needs at least one box, which the fault
    // selection ensures. An even noise seed cuts the line at 24 characters, as in "0 0.500000
    // 0.250000 0.02", which lacks a number. An odd one puts the centre at x = 1.0125, just past
    // the right edge.
    if (picture.fault == DemoFault::InvalidLabelLine) {
        // A line cut short by an interrupted write, or a box whose centre lies past the picture edge.
        const QRectF& box = picture.boxes.front().box;
        text += picture.after.noiseSeed % 2 == 0
                    ? labelLine(box, photo).left(24) + u'\n'
                    : QString::asprintf("0 %.6f %.6f %.6f %.6f\n", 1.0125, box.center().y() / photo.height(),
                                        box.width() / photo.width(), box.height() / photo.height());
    }
    return text;
}

QByteArray metadataLine(const SequencePlan& sequence, const PicturePlan& picture, const DemoPicture& report)
{
    QJsonObject object;
    object.insert(QStringLiteral("sample"), picture.sampleName);
    if (picture.writeCreatedAt)
        object.insert(QStringLiteral("created_at"),
                      isoDay(picture.day) + u'T' + picture.time.toString(QStringLiteral("HH:mm:ss")) + u'Z');
    object.insert(QStringLiteral("target_type"), sequence.model.targetType);
    object.insert(QStringLiteral("expected_hole_diameter_px"), report.expectedHoleDiameter);
    // Only impact samples carry a click; in all-holes metadata these two fields are absent.
    if (picture.click) {
        // Rounded to six decimals, the precision of the label files: 0.12345678 is stored as
        // 0.123457.
        object.insert(QStringLiteral("center_x_roi"), std::round(picture.click->x() * 1e6) / 1e6);
        object.insert(QStringLiteral("center_y_roi"), std::round(picture.click->y() * 1e6) / 1e6);
    }
    // Compact output has no line breaks of its own, so the added newline puts one object on each
    // line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// An AppleDouble companion file as macOS leaves beside copied pictures: hidden, and not a picture.
QByteArray appleDoubleBytes()
{
    QByteArray bytes = QByteArray::fromHex("0005160700020000");
    bytes += QByteArray("Mac OS X        ");
    bytes += QByteArray(58, '\0');
    return bytes;
}

bool isEmptyFolder(const QDir& dir)
{
    // Hidden and system entries count too. Otherwise a folder holding only hidden files would pass
    // as empty.
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

bool prepareRoot(const QString& root, QString* error)
{
    QDir dir(root);
    if (dir.exists()) {
        const bool empty = isEmptyFolder(dir);
        // Has to run before the removal below, which deletes the whole tree. Only an empty folder
        // or one with the marker gets that far.
        if (holdsForeignFiles(root)) {
            *error = QStringLiteral("%1 already holds files that are not a demo dataset; choose another home folder.")
                         .arg(root);
            return false;
        }
        if (!empty && !dir.removeRecursively()) {
            *error = QStringLiteral("Could not remove the earlier demo dataset at %1").arg(root);
            return false;
        }
    }
    // The marker is written before anything else, so a run that stops halfway leaves a root that
    // the next run recognises and may replace.
    if (!QDir().mkpath(root) || !writeFile(dir.filePath(markerName), "Written by scorvane-demo-dataset.\n")) {
        *error = QStringLiteral("Could not create %1").arg(root);
        return false;
    }
    return true;
}

// Adds to the totals instead of setting them, so calling it once for each root gives the sum.
// Hidden files, including the marker, are counted.
void countTree(const QString& root, qint64& files, qint64& bytes)
{
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++files;
        bytes += it.fileInfo().size();
    }
}

bool validate(const DemoOptions& options, std::vector<TargetModel>& models, QString* error)
{
    if (options.days < 1 || options.days > 365) {
        *error = QStringLiteral("The number of days must be 1 to 365.");
        return false;
    }
    if (options.perDay < 1 || options.perDay > 2000 || options.allHolesPerDay < 0 || options.allHolesPerDay > 2000) {
        *error = QStringLiteral("Samples per day must be 1 to 2000, all-holes pictures per day 0 to 2000.");
        return false;
    }
    if (options.minSize.width() < 64 || options.minSize.height() < 64 ||
        options.maxSize.width() < options.minSize.width() || options.maxSize.height() < options.minSize.height() ||
        options.maxSize.width() > 8000 || options.maxSize.height() > 8000) {
        *error = QStringLiteral("The picture size range must lie between 64 x 64 and 8000 x 8000, smallest first.");
        return false;
    }
    // Written as negated range tests so that NaN is refused too: its comparisons are false,
    // whereas a plain "below 0 or above 1" would let it pass.
    if (!(options.negativeShare >= 0 && options.negativeShare <= 1) ||
        !(options.preShotShare >= 0 && options.preShotShare <= 1)) {
        *error = QStringLiteral("Shares must lie between 0 and 1.");
        return false;
    }
    // An empty list of models selects all the known ones.
    const QStringList names = options.targetModels.isEmpty() ? demoTargetModelNames() : options.targetModels;
    for (const QString& name : names) {
        const auto model = findTargetModel(name);
        if (!model) {
            *error = QStringLiteral("Unknown target model \"%1\"; known: %2.")
                         .arg(name, demoTargetModelNames().join(QStringLiteral(", ")));
            return false;
        }
        // A repeated name is dropped and the first position kept: A, B, A gives A, B. A duplicate
        // would plan the same model twice a day.
        if (std::none_of(models.begin(), models.end(), [&](const TargetModel& m) { return m.name == name; }))
            models.push_back(*model);
    }
    return true;
}

} // namespace

bool holdsForeignFiles(const QString& root)
{
    const QFileInfo info(root);
    if (!info.exists())
        return false;
    const QDir dir(root);
    // A plain file at the path is foreign, a folder only when it has content but no marker. A
    // missing path or an empty folder is free to use.
    return !info.isDir() || (!isEmptyFolder(dir) && !QFileInfo::exists(dir.filePath(markerName)));
}

DemoRoots demoDatasetRoots(const QString& home)
{
    // The companion app's data folder, written with "~", placed under the given home folder.
    const QString data = QDir(home).filePath(paths::companionDataFolderTilde().mid(2));
    return {QDir(data).filePath(paths::newImpactDatasetFolderName),
            QDir(data).filePath(paths::allHolesDatasetFolderName)};
}

std::optional<DemoReport> generateDemoDatasets(const DemoOptions& options, const DemoRoots& roots, QString* error)
{
    // Stands in when the caller passes no error string, so the code below can write messages
    // without testing the pointer.
    QString ignored;
    if (!error)
        error = &ignored;
    std::vector<TargetModel> models;
    if (!validate(options, models, error))
        return std::nullopt;

    // Planning and fault selection touch no files, and validation comes before them, so refused
    // options leave existing datasets as they were.
    Planner planner{options, DemoRandom(options.seed), {}, {}};
    planner.plan(models);
    if (options.faults)
        planFaults(planner);

    // The roots are prepared in turn, so a failure at the second comes after the first has already
    // been cleared and marked.
    if (!prepareRoot(roots.newImpact, error) || !prepareRoot(roots.allHoles, error))
        return std::nullopt;
    const RootPaths impactPaths = rootPaths(roots.newImpact);
    const RootPaths allHolesPaths = rootPaths(roots.allHoles);
    for (const TargetModel& model : models) {
        for (const RootPaths* paths : {&impactPaths, &allHolesPaths}) {
            for (const QString& folder : {paths->images, paths->labels, paths->preShot}) {
                // All-holes pictures have no pre-shot counterpart, so that root gets no folder for
                // them.
                if (folder == allHolesPaths.preShot)
                    continue;
                if (!QDir().mkpath(QDir(folder).filePath(model.name))) {
                    *error = QStringLiteral("Could not create %1").arg(QDir(folder).filePath(model.name));
                    return std::nullopt;
                }
            }
        }
    }

    // Render on worker threads, largest sequences first so the threads finish together.
    std::vector<std::size_t> order(planner.sequences.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Cost is the number of pixels to render, with a pre-shot picture counting as a second frame.
    // Ten pictures of 800 x 600, four of them with a pre-shot, make 14 x 480000 = 6720000.
    auto cost = [&](std::size_t i) {
        const SequencePlan& s = planner.sequences[i];
        qint64 frames = 0;
        for (const PicturePlan& p : s.pictures)
            frames += p.preShot ? 2 : 1;
        return frames * s.photo.width() * s.photo.height();
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return cost(a) > cost(b); });
    // Zero or less asks for the machine's ideal count. The result is at least 1 and no more than
    // the number of sequences: 8 threads for 3 sequences become 3.
    const int threads = std::clamp(options.threads > 0 ? options.threads : QThread::idealThreadCount(), 1,
                                   std::max(1, static_cast<int>(order.size())));
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex reportMutex;
    qint64 done = 0;
    auto work = [&]() {
        // The atomic increment hands each sequence to exactly one worker. After a failure no
        // further sequence is started, but those under way run to their end.
        for (std::size_t k = next++; k < order.size() && !failed; k = next++) {
            const SequencePlan& sequence = planner.sequences[order[k]];
            QString message;
            bool rendered = renderSequence(sequence, sequence.source == impactSource ? impactPaths : allHolesPaths,
                                           planner.pictures, &message);
            // Guards the progress count and keeps the callback from running on two threads at
            // once. Rendering is outside the lock, so a slow callback delays only workers that
            // have finished a sequence.
            const std::lock_guard lock(reportMutex);
            if (rendered && options.progress && !options.progress(++done, static_cast<qint64>(order.size()))) {
                rendered = false;
                message = QStringLiteral("Stopped before the demo dataset was complete.");
            }
            // The exchange returns the earlier value, so only the first failure writes its message
            // and later ones cannot overwrite it.
            if (!rendered && !failed.exchange(true))
                *error = message;
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread runs the same work itself and counts as one of the
    // threads.
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    // Checked after the joins, so no worker is still writing to the report entries or the error
    // text.
    if (failed)
        return std::nullopt;

    // Labels, metadata and the faults, in the order the pictures were taken.
    DemoReport report;
    report.roots = roots;
    report.threads = threads;
    QByteArray impactMetadata, allHolesMetadata;
    for (const SequencePlan& sequence : planner.sequences) {
        const bool impact = sequence.source == impactSource;
        const RootPaths& paths = impact ? impactPaths : allHolesPaths;
        DemoDatasetCounts& counts = impact ? report.newImpact : report.allHoles;
        if (!counts.targetModels.contains(sequence.model.name))
            counts.targetModels << sequence.model.name;
        for (const PicturePlan& picture : sequence.pictures) {
            const DemoPicture& picked = planner.pictures[static_cast<std::size_t>(picture.reportIndex)];
            (impact ? impactMetadata : allHolesMetadata) += metadataLine(sequence, picture, picked);
            ++counts.pictures;
            counts.datedByNameOnly += picked.datedByNameOnly ? 1 : 0;
            counts.preShotPictures += picture.preShot ? 1 : 0;
            // Tested before the boxes, since pictures with a label fault do have boxes and would
            // otherwise count as positives. An unreadable picture is not malformed here: it counts
            // as a positive and as unreadable.
            const bool malformed =
                picture.fault == DemoFault::MissingLabel || picture.fault == DemoFault::InvalidLabelLine;
            if (malformed)
                ++counts.malformed;
            else if (picture.boxes.empty())
                ++counts.negatives;
            else
                ++counts.positives;
            // Counts only pre-shot samples whose label can be used, while preShotPictures above
            // counts every pre-shot file written.
            if (picture.preShot && !malformed) {
                ++counts.preShot;
                counts.preShotPositive += picture.boxes.empty() ? 0 : 1;
            }
            if (picture.fault == DemoFault::UnreadablePicture)
                ++counts.unreadablePictures;
            // Skips only the label file; the picture, its metadata line and its counts are already
            // dealt with.
            if (picture.fault == DemoFault::MissingLabel)
                continue;
            const QString labelPath = QDir(paths.labels).filePath(withoutExtension(picked.relativePath) + ".txt");
            if (!writeFile(labelPath, labelText(picture, sequence.photo).toUtf8())) {
                *error = QStringLiteral("Could not write %1").arg(labelPath);
                return std::nullopt;
            }
        }
    }
    if (!writeFile(QDir(roots.newImpact).filePath(QStringLiteral("metadata.jsonl")), impactMetadata) ||
        !writeFile(QDir(roots.allHoles).filePath(QStringLiteral("metadata.jsonl")), allHolesMetadata)) {
        *error = QStringLiteral("Could not write metadata.jsonl");
        return std::nullopt;
    }
    if (options.faults) {
        const std::pair<const RootPaths*, DemoDatasetCounts*> datasets[] = {{&impactPaths, &report.newImpact},
                                                                            {&allHolesPaths, &report.allHoles}};
        for (const auto& [paths, counts] : datasets) {
            const QString model = counts->targetModels.front();
            const QString hidden = QDir(paths->images).filePath(model + QStringLiteral("/._shot_20250314_100000.jpg"));
            if (!writeFile(hidden, appleDoubleBytes())) {
                *error = QStringLiteral("Could not write %1").arg(hidden);
                return std::nullopt;
            }
            ++counts->hiddenFiles;
        }
    }
    // The names were collected in planning order and are put in alphabetical order only now.
    std::sort(report.newImpact.targetModels.begin(), report.newImpact.targetModels.end());
    std::sort(report.allHoles.targetModels.begin(), report.allHoles.targetModels.end());
    // Moved only here, because the label loop above still reads the entries through their indices.
    report.pictures = std::move(planner.pictures);
    // Counted last, so the totals include the labels, metadata and hidden files as well as the
    // pictures.
    countTree(roots.newImpact, report.files, report.bytes);
    countTree(roots.allHoles, report.files, report.bytes);
    return report;
}

} // namespace scorvane::demo
