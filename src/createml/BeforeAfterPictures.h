#pragma once

#include "dataset/LabeledImage.h"
#include "dataset/PreparationStop.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace scorvane {

// The shot confirmer's training pictures: a 320 x 320 canvas showing the same small square of
// the target before the shot (left) and after it (right). Everything here is reentrant: different
// samples may be built on different threads at the same time.

// The class folders a picture goes to.
enum class ConfirmerClass { newHole, noNewHole };

// One labelled hole of a label file: centre and size as fractions of the picture, y downwards.
struct ConfirmerHole {
    double cx = 0;
    double cy = 0;
    double w = 0;
    double h = 0;

    friend bool operator==(const ConfirmerHole&, const ConfirmerHole&) = default;
};

// One picture a sample asks for: its kind ("hole", "shift0", "spot2", "old1", ...), its class and
// the normalised point it is centred on.
struct PlannedPicture {
    QString kind;
    ConfirmerClass target = ConfirmerClass::noNewHole;
    QPointF point;

    friend bool operator==(const PlannedPicture&, const PlannedPicture&) = default;
};

inline constexpr int confirmerPictureSize = 320;
inline constexpr int confirmerHalfSize = 160;

// The holes of a label text: lines of exactly five fields whose last four are numbers. The class
// field is not looked at.
[[nodiscard]] QList<ConfirmerHole> parseConfirmerHoles(QStringView labelText);

// The hole diameter in after-picture pixels: the sample's own value, else the larger side of the
// first hole divided by 1.8, else 12; clamped to 1...4096. A value that is not a number (a label
// with "nan" sizes) falls back to 12, so that it cannot poison the crop arithmetic.
[[nodiscard]] double confirmerHoleDiameter(std::optional<double> holeDiameter, const QList<ConfirmerHole>& holes,
                                           QSize afterSize);

// The side of the square cropped from a picture of this size: three hole diameters, at least 32,
// at most the picture's shorter side.
[[nodiscard]] int confirmerCropSide(QSize pictureSize, double holeDiameter);

// The side x side square centred on the normalised point, slid inwards at the picture's borders.
[[nodiscard]] QRect confirmerCropRect(QSize pictureSize, QPointF point, int side);

// Base name of a sample's pictures: source, model ("/" as "_") and image stem joined by "__".
[[nodiscard]] QString confirmerBaseName(const LabeledImage& sample);

// The pictures a sample yields, in the order they are composed, with the points drawn from the
// sample's generator (seeded by split name and image file name). Pure: reads no files.
[[nodiscard]] QList<PlannedPicture> planBeforeAfterPictures(const LabeledImage& sample, QStringView splitName,
                                                            const QList<ConfirmerHole>& holes, QSize afterSize,
                                                            double holeDiameter);

// Writes up to six before/after pictures of one sample into the class folders and adds one to
// the matching count for each picture written completely. Never fails: a picture that cannot be
// made (an unreadable image, a missing pre-shot picture of a new-impact sample, a failed write)
// is simply not written and not counted. An existing file of the same name is replaced. Returns,
// when the sample was left out because one of its picture files cannot be read or decoded, that
// file's path with the reason.
std::optional<QString> buildBeforeAfterPictures(const LabeledImage& sample, const QString& splitName,
                                                const QString& newHoleFolder, const QString& noNewHoleFolder,
                                                qint64& newHoleCount, qint64& noNewHoleCount);

// buildBeforeAfterPictures for every sample of a split, on up to workers threads (0: one per core,
// at most 8). The files and counts are exactly those of calling it for the samples one after the
// other in order: samples whose pictures share a file name are built in order on one thread.
// Returns the left-out picture files with their reasons, in sample order. Each thread asks stop
// before each sample and ends at its first yes; the call then throws PreparationStopped.
QStringList buildBeforeAfterPicturesForSplit(const QList<LabeledImage>& samples, const QString& splitName,
                                             const QString& newHoleFolder, const QString& noNewHoleFolder,
                                             qint64& newHoleCount, qint64& noNewHoleCount, int workers = 0,
                                             const PreparationStopRequest& stop = {});

} // namespace scorvane
