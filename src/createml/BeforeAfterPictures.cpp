/*
 * Makes the shot confirmer's training pictures: each shows one spot before the shot on the left
 * and after it on the right, filed as new hole or no new hole. For a sample, the labelled holes
 * give a hole diameter and crop size, a plan lists the points, and each point is cropped, composed
 * and written as a PNG. The plan draws from a generator seeded by split and file name, so the
 * order of the draws is part of the result. For a whole split, threads take groups of samples from
 * a shared counter, and counts and reasons are merged once they have ended.
 */
#include "createml/BeforeAfterPictures.h"

#include "createml/ConfirmerPictureSource.h"
#include "createml/ConfirmerRandom.h"
#include "createml/PngWriting.h"
#include "dataset/DatasetLayout.h"
#include "dataset/LabelText.h"
#include "dataset/SameNameGroups.h"
#include "platform/Localization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

namespace scorvane {
namespace {

// In pixels; used when a sample has neither a diameter of its own nor a labelled hole, or when the
// value is not a number.
constexpr double defaultHoleDiameter = 12.0;
// A share of the hole diameter: for a 20 pixel hole the centre moves by at most 7 pixels each way.
constexpr double shiftRange = 0.35;
constexpr double spotMargin = 0.02;
constexpr int spotCandidates = 25;
constexpr double keepAwayFactor = 1.2;
constexpr int canvasTop = (confirmerPictureSize - confirmerHalfSize) / 2;
// Limits the automatic choice only; a worker count given by the caller may be higher.
constexpr int maximumWorkers = 8;

// A NaN fails both comparisons, so it is rejected along with coordinates outside the picture.
bool inUnitRange(double value) noexcept
{
    return value >= 0.0 && value <= 1.0;
}

QString numberedKind(const char* kind, int index)
{
    return QString::fromLatin1(kind) + QString::number(index);
}

// The spots of a sample: random places at least the keep-away distance from every labelled hole.
void planSpots(QList<PlannedPicture>& plan, ConfirmerRandom& random, int count, bool numbered,
               const QList<ConfirmerHole>& holes, QSize afterSize, double holeDiameter)
{
    const double width = afterSize.width();
    const double height = afterSize.height();
    // Distances are compared in pixels, since equal fractions of width and height are not equal
    // lengths. A 12 pixel hole in a 640 x 480 picture has a crop side of 36, so spots stay more
    // than 43.2 pixels from each hole.
    const double keepAway = keepAwayFactor * confirmerCropSide(afterSize, holeDiameter);
    for (int spot = 0; spot < count; ++spot) {
        // When none of the 25 candidates is clear, as on a crowded target, the spot is left out.
        // The plan is then shorter and the numbering may have a gap, such as spot0 and spot2.
        for (int candidate = 0; candidate < spotCandidates; ++candidate) {
            const double x = random.uniform(spotMargin, 1.0 - spotMargin);
            const double y = random.uniform(spotMargin, 1.0 - spotMargin);
            // Without labelled holes the condition holds at once and the first candidate is taken.
            const bool clear = std::all_of(holes.begin(), holes.end(), [&](const ConfirmerHole& hole) {
                const double dx = (x - hole.cx) * width;
                const double dy = (y - hole.cy) * height;
                const double dx2 = dx * dx;
                const double dy2 = dy * dy;
                return std::sqrt(dx2 + dy2) > keepAway;
            });
            if (clear) {
                plan.append({numbered ? numberedKind("spot", spot) : QStringLiteral("spot"), ConfirmerClass::noNewHole,
                             QPointF(x, y)});
                break;
            }
        }
    }
}

// The before and after squares, each scaled to 160 x 160, side by side on the grey canvas.
QImage composeCanvas(const QImage& before, const QImage& after)
{
    QImage canvas(confirmerPictureSize, confirmerPictureSize, QImage::Format_RGB32);
    if (canvas.isNull())
        return {};
    canvas.fill(QColor(confirmerCanvasGrey, confirmerCanvasGrey, confirmerCanvasGrey));
    const QImage halves[2] = {before, after};
    for (int half = 0; half < 2; ++half) {
        QImage scaled =
            halves[half].scaled(confirmerHalfSize, confirmerHalfSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The row copy below counts four bytes for each pixel, so the scaled half must have the
        // canvas's format.
        scaled.convertTo(QImage::Format_RGB32);
        // A failed scaling or conversion gives an image of another size; copying rows from it
        // would read outside its memory.
        if (scaled.size() != QSize(confirmerHalfSize, confirmerHalfSize))
            return {};
        // Copied row by row because each image has its own row stride. The second half starts
        // confirmerHalfSize pixels to the right, directly beside the first.
        for (int y = 0; y < confirmerHalfSize; ++y)
            std::memcpy(canvas.scanLine(canvasTop + y) + half * confirmerHalfSize * 4, scaled.constScanLine(y),
                        confirmerHalfSize * 4);
    }
    return canvas;
}

bool writePng(const QImage& canvas, const QString& path)
{
    const QByteArray bytes = encodeRgbPng(canvas);
    if (bytes.isEmpty())
        return false;
    // A plain write: the dataset is rebuilt from scratch by every run, so syncing each of
    // thousands of small files to disk would only cost time. A file not written completely is
    // removed again.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The flush brings out write errors that buffering would otherwise hide until after the check.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        file.remove();
        return false;
    }
    return true;
}

// A picture file left out: it cannot be read, is not a picture, or its data is damaged or cut short.
QString undecodablePicture(const QString& path)
{
    return localizedFormat("%@ (cannot be read or decoded as a picture)", {path});
}

// Returns the reason when a picture file cannot be used, and nothing otherwise, even if the sample
// gave no pictures. The counts rise with each file written, so they stay right if an exception
// ends the work halfway.
std::optional<QString> buildSample(const LabeledImage& sample, const QString& splitName, const QString& newHoleFolder,
                                   const QString& noNewHoleFolder, qint64& newHoleCount, qint64& noNewHoleCount)
{
    const std::optional<ConfirmerPictureSource> after = ConfirmerPictureSource::open(sample.image);
    if (!after)
        return undecodablePicture(sample.image);
    std::optional<ConfirmerPictureSource> before;
    // An impact sample without a pre-shot picture is passed over without a reason, because there
    // is nothing to compare it with.
    if (sample.source == layout::impactSource) {
        if (!sample.preShot)
            return std::nullopt;
        before = ConfirmerPictureSource::open(*sample.preShot);
        if (!before)
            return undecodablePicture(*sample.preShot);
    }

    // A label file that cannot be read counts as having no holes; the plan may then still hold
    // spots or a clicked point.
    const QList<ConfirmerHole> holes = parseConfirmerHoles(readLabelFile(sample.label).value_or(QString()));
    const double diameter = confirmerHoleDiameter(sample.holeDiameter, holes, after->size());
    const QList<PlannedPicture> plan = planBeforeAfterPictures(sample, splitName, holes, after->size(), diameter);
    if (plan.isEmpty())
        return std::nullopt;

    // The two pictures may differ in size, so the rectangles are worked out for each from the same
    // fractional points. They follow the plan's order, which lets one index join plan, before crop
    // and after crop below.
    const auto rectsFor = [&](QSize size) {
        const int side = confirmerCropSide(size, diameter);
        QList<QRect> rects;
        for (const PlannedPicture& picture : plan)
            rects.append(confirmerCropRect(size, picture.point, side));
        return rects;
    };
    // Crops for the whole plan are made before anything is written, so a damaged picture leaves no
    // partial set of files.
    const std::optional<QList<QImage>> afterCrops = after->crops(rectsFor(after->size()));
    if (!afterCrops)
        return undecodablePicture(sample.image);
    // An all-holes image is its own before picture: both halves show the same unchanged holes.
    const std::optional<QList<QImage>> beforeCrops = before ? before->crops(rectsFor(before->size())) : afterCrops;
    if (!beforeCrops)
        return undecodablePicture(*sample.preShot);

    const QString base = confirmerBaseName(sample);
    for (qsizetype i = 0; i < plan.size(); ++i) {
        const QImage canvas = composeCanvas(beforeCrops->at(i), afterCrops->at(i));
        if (canvas.isNull())
            continue;
        const bool newHole = plan[i].target == ConfirmerClass::newHole;
        const QString folder = newHole ? newHoleFolder : noNewHoleFolder;
        // The kind keeps the pictures of one sample apart, as in names ending in __hole.png and
        // __shift0.png.
        const QString path = QDir(folder).filePath(base + QStringLiteral("__") + plan[i].kind + QStringLiteral(".png"));
        if (writePng(canvas, path))
            ++(newHole ? newHoleCount : noNewHoleCount);
    }
    return std::nullopt;
}

} // namespace

QList<ConfirmerHole> parseConfirmerHoles(QStringView labelText)
{
    QList<ConfirmerHole> holes;
    for (const QStringView line : splitLabelLines(labelText)) {
        const QList<QStringView> fields = splitLabelFields(line);
        if (fields.size() != 5)
            continue;
        const auto cx = parseFloatingPoint(fields[1]);
        const auto cy = parseFloatingPoint(fields[2]);
        const auto w = parseFloatingPoint(fields[3]);
        const auto h = parseFloatingPoint(fields[4]);
        if (cx && cy && w && h)
            holes.append({*cx, *cy, *w, *h});
    }
    return holes;
}

// The sample's own diameter comes first, then the first hole's longer box side divided by 1.8. A
// box 0.036 wide in a picture 1000 pixels wide is 36 pixels, which gives a diameter of 20.
double confirmerHoleDiameter(std::optional<double> holeDiameter, const QList<ConfirmerHole>& holes, QSize afterSize)
{
    double diameter = defaultHoleDiameter;
    if (holeDiameter)
        diameter = *holeDiameter;
    else if (!holes.isEmpty())
        diameter = std::max(holes.first().w * afterSize.width(), holes.first().h * afterSize.height()) / 1.8;
    // Tested before the clamp, which would let a NaN through.
    if (std::isnan(diameter))
        diameter = defaultHoleDiameter;
    return std::clamp(diameter, 1.0, 4096.0);
}

// Three hole diameters, at least 32 pixels, but no more than the shorter side: 12 gives 36, 5
// gives 32, and a picture 20 pixels high gives 20. An empty picture gives 1, so the side is never
// zero.
int confirmerCropSide(QSize pictureSize, double holeDiameter)
{
    const int shorter = std::min(pictureSize.width(), pictureSize.height());
    if (shorter <= 0)
        return 1;
    // The diameter is at most 4096 here, so three of them fit an int; a NaN counts as 1.
    const double wanted = std::round(3.0 * std::max(holeDiameter, 1.0));
    const int side = std::isnan(wanted) ? 32 : std::max(32, static_cast<int>(std::min(wanted, 1e9)));
    return std::min(shorter, side);
}

QRect confirmerCropRect(QSize pictureSize, QPointF point, int side)
{
    const double px = point.x() * pictureSize.width();
    const double py = point.y() * pictureSize.height();
    const double half = side / 2.0;
    auto left = static_cast<int>(std::round(px - half));
    auto top = static_cast<int>(std::round(py - half));
    left = std::max(0, std::min(pictureSize.width() - side, left));
    top = std::max(0, std::min(pictureSize.height() - side, top));
    return QRect(left, top, side, side);
}

// A slash in the model name would otherwise become a folder in the path. Just the last suffix is
// dropped, so two images that differ only in their extension get the same base name; the split
// build groups such samples.
QString confirmerBaseName(const LabeledImage& sample)
{
    QString model = sample.model;
    model.replace(u'/', u'_');
    return sample.source + QStringLiteral("__") + model + QStringLiteral("__") +
           QFileInfo(sample.image).completeBaseName();
}

QList<PlannedPicture> planBeforeAfterPictures(const LabeledImage& sample, QStringView splitName,
                                              const QList<ConfirmerHole>& holes, QSize afterSize, double holeDiameter)
{
    // The seed depends on names alone, not on threads or sample order, so the same sample in the
    // same split gets the same plan each time.
    ConfirmerRandom random(ConfirmerRandom::seedFor(splitName, QFileInfo(sample.image).fileName()));
    QList<PlannedPicture> plan;
    const double width = afterSize.width();
    const double height = afterSize.height();

    // A positive impact sample gives at most six pictures: the hole, two shifted views of it and
    // three spots elsewhere.
    if (sample.source == layout::impactSource && sample.positive) {
        if (!holes.isEmpty()) {
            const ConfirmerHole& hole = holes.first();
            if (inUnitRange(hole.cx) && inUnitRange(hole.cy))
                plan.append({QStringLiteral("hole"), ConfirmerClass::newHole, QPointF(hole.cx, hole.cy)});
            for (int k = 0; k < 2; ++k) {
                // Both offsets are drawn before the range check, so a shift that falls outside the
                // picture does not alter the draws after it. The division turns pixels into
                // fractions: 0.35 of a 20 pixel hole in a width of 1000 is 0.007.
                const double dx = random.uniform(-shiftRange, shiftRange);
                const double dy = random.uniform(-shiftRange, shiftRange);
                const double x = hole.cx + dx * holeDiameter / width;
                const double y = hole.cy + dy * holeDiameter / height;
                if (inUnitRange(x) && inUnitRange(y))
                    plan.append({numberedKind("shift", k), ConfirmerClass::newHole, QPointF(x, y)});
            }
        }
        planSpots(plan, random, 3, /*numbered=*/true, holes, afterSize, holeDiameter);
    } else if (sample.source == layout::impactSource) {
        // For an impact sample that is not positive, the clicked point itself becomes an example
        // of no new hole, if it lies within the picture.
        if (sample.clickX && sample.clickY && inUnitRange(*sample.clickX) && inUnitRange(*sample.clickY))
            plan.append({QStringLiteral("false"), ConfirmerClass::noNewHole, QPointF(*sample.clickX, *sample.clickY)});
        planSpots(plan, random, 2, /*numbered=*/true, holes, afterSize, holeDiameter);
    } else {
        // Other sources show existing holes: up to four of them and one spot serve as examples of
        // no new hole, teaching that a hole alone is not a new one.
        const qsizetype old = std::min<qsizetype>(4, holes.size());
        for (qsizetype i = 0; i < old; ++i) {
            if (inUnitRange(holes[i].cx) && inUnitRange(holes[i].cy))
                plan.append({numberedKind("old", static_cast<int>(i)), ConfirmerClass::noNewHole,
                             QPointF(holes[i].cx, holes[i].cy)});
        }
        planSpots(plan, random, 1, /*numbered=*/false, holes, afterSize, holeDiameter);
    }
    return plan;
}

// Turns lack of memory into a reason like any other. Without the catch, the exception would leave
// a pool thread's function and end the program.
std::optional<QString> buildBeforeAfterPictures(const LabeledImage& sample, const QString& splitName,
                                                const QString& newHoleFolder, const QString& noNewHoleFolder,
                                                qint64& newHoleCount, qint64& noNewHoleCount)
{
    try {
        return buildSample(sample, splitName, newHoleFolder, noNewHoleFolder, newHoleCount, noNewHoleCount);
    } catch (const std::bad_alloc&) {
        // A picture too large for memory is a picture that cannot be made; the counts already
        // hold exactly the files written.
        return localizedFormat("%@ (too large for memory)", {sample.image});
    }
}

QStringList buildBeforeAfterPicturesForSplit(const QList<LabeledImage>& samples, const QString& splitName,
                                             const QString& newHoleFolder, const QString& noNewHoleFolder,
                                             qint64& newHoleCount, qint64& noNewHoleCount, int workers,
                                             const PreparationStopRequest& stop)
{
    // Samples whose pictures would share file names (the same base name) must overwrite each
    // other in sample order, so they form one group that a single thread builds in order. Groups
    // never share a file.
    const std::vector<std::vector<qsizetype>> groups = sameNameGroups(
        samples.size(), [&](qsizetype i) -> std::optional<QString> { return confirmerBaseName(samples[i]); });

    // Zero or less means automatic: 12 cores give 8 threads, 4 give 4. No more threads are used
    // than there are groups, so an empty split gives zero and takes the path without a pool, where
    // the work finds nothing to do.
    int threads = workers > 0 ? workers : std::min(maximumWorkers, QThread::idealThreadCount());
    threads = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), groups.size()));
    std::atomic<std::size_t> nextGroup{0};
    std::atomic<qint64> newHoles{0};
    std::atomic<qint64> noNewHoles{0};
    std::atomic<bool> stopped{false};
    // Each sample's slot is written by the one thread that builds it.
    std::vector<std::optional<QString>> leftOut(static_cast<std::size_t>(samples.size()));
    const auto work = [&] {
        // Reading and raising the counter is one atomic step, so each group goes to exactly one
        // thread.
        for (std::size_t g = nextGroup++; g < groups.size(); g = nextGroup++) {
            // Plain local counts, since the builder takes ordinary references; they are added to
            // the shared totals once the group is done.
            qint64 newHere = 0;
            qint64 noNewHere = 0;
            for (const qsizetype index : groups[g]) {
                // Checked before each sample. The first thread to see the request sets the flag,
                // and the others leave at their next sample.
                if (stopped || isStopRequested(stop)) {
                    stopped = true;
                    return;
                }
                leftOut[static_cast<std::size_t>(index)] = buildBeforeAfterPictures(
                    samples[index], splitName, newHoleFolder, noNewHoleFolder, newHere, noNewHere);
            }
            newHoles += newHere;
            noNewHoles += noNewHere;
        }
    };
    if (threads <= 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        pool.reserve(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(work);
        for (std::thread& thread : pool)
            thread.join();
    }
    // Thrown after the threads are joined and on the calling thread. The caller's counts are
    // untouched then, while pictures already written remain on disk.
    if (stopped)
        throw PreparationStopped();
    newHoleCount += newHoles;
    noNewHoleCount += noNewHoles;
    // Collected in sample order, so the list does not depend on which thread finished first.
    QStringList reasons;
    for (const std::optional<QString>& reason : leftOut)
        if (reason)
            reasons.append(*reason);
    return reasons;
}

} // namespace scorvane
