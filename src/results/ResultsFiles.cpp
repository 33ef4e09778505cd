/*
 * Turns one set of validation results into a JSON report and a contact sheet, then saves both.
 * Detector and confirmer results take separate branches, with the detector checked first, but
 * share the sheet layout and the training curves. Each branch works at the stored threshold
 * throughout, so the report's counts, the sheet's captions and the mark colours agree. Writing
 * stops at the first failure and returns its text.
 */
#include "results/ResultsFiles.h"

#include "platform/Localization.h"
#include "results/PictureMarks.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace scorvane::results {
namespace {

// Sizes are in sheet pixels. A cell's full height is cellSide plus captionHeight, here 382, with
// the caption below the picture area.
constexpr int cellSide = 360;
constexpr int captionHeight = 22;
constexpr int sheetColumns = 4;

// NaN (no labelled holes) is written as null.
QJsonValue number(double value)
{
    // JSON has no form for NaN or infinity, so both become null and a reader must accept null for
    // the figures passed through here.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QJsonObject detectorJson(const DetectorValidation& validation)
{
    const double threshold = validation.storedThreshold();
    const DetectionRates rates = validation.ratesAt(threshold);
    // The picture and hole totals and both average precisions come from the run's log, while the
    // found, missed and false alarm counts and the per-model rows are measured from the pictures'
    // detections. The two sources need not add up to the same totals.
    const learning::DetectorMetrics metrics = validation.loggedMetrics();
    QJsonArray targets;
    for (const auto& row : validation.targetFigures())
        targets.append(QJsonObject{{QStringLiteral("targetModel"), row.targetModel},
                                   {QStringLiteral("pictures"), static_cast<qint64>(row.pictures)},
                                   {QStringLiteral("holes"), static_cast<qint64>(row.holes)},
                                   {QStringLiteral("averagePrecision50"), number(row.averagePrecision50)}});
    QJsonArray worst;
    const auto order = validation.worstFirst(threshold);
    // The list is cut at worstPictureCount but not at the first faultless picture, so with few
    // mistakes it also holds pictures with zero missed and zero false alarms.
    for (std::size_t i = 0; i < order.size() && i < static_cast<std::size_t>(worstPictureCount); ++i) {
        const auto& picture = validation.pictures()[order[i]];
        const MarkCounts counts = DetectorValidation::countsAt(picture, threshold);
        worst.append(QJsonObject{{QStringLiteral("image"), QFileInfo(picture.path).fileName()},
                                 {QStringLiteral("found"), static_cast<qint64>(counts.found)},
                                 {QStringLiteral("missed"), static_cast<qint64>(counts.missed)},
                                 {QStringLiteral("falseAlarms"), static_cast<qint64>(counts.falseAlarms)}});
    }
    return QJsonObject{
        {QStringLiteral("model"), QStringLiteral("detector")},
        {QStringLiteral("storedThreshold"), threshold},
        {QStringLiteral("pictures"), static_cast<qint64>(metrics.pictureCount)},
        {QStringLiteral("holes"), static_cast<qint64>(metrics.boxCount)},
        {QStringLiteral("averagePrecision50"), number(metrics.averagePrecision50)},
        {QStringLiteral("averagePrecision50to95"), number(metrics.averagePrecision50to95)},
        {QStringLiteral("found"), static_cast<qint64>(rates.counts.found)},
        {QStringLiteral("missed"), static_cast<qint64>(rates.counts.missed)},
        {QStringLiteral("falseAlarms"), static_cast<qint64>(rates.counts.falseAlarms)},
        {QStringLiteral("recall"), rates.recall},
        {QStringLiteral("precision"), rates.precision},
        {QStringLiteral("targetModels"), targets},
        {QStringLiteral("worstPictures"), worst},
    };
}

QJsonObject confirmerJson(const ConfirmerValidation& validation)
{
    const ConfirmerRates rates = validation.ratesAt(ConfirmerValidation::storedThreshold);
    QJsonArray targets;
    for (const auto& row : validation.targetFigures())
        targets.append(QJsonObject{{QStringLiteral("targetModel"), row.targetModel},
                                   {QStringLiteral("pictures"), static_cast<qint64>(row.pictures)},
                                   {QStringLiteral("newHoles"), static_cast<qint64>(row.newHoles)},
                                   {QStringLiteral("accuracy"), row.accuracy}});
    QJsonArray mistakes;
    // Every mistake is listed here, without the limit that the contact sheet applies.
    for (const std::size_t index : validation.mistakesAt(ConfirmerValidation::storedThreshold)) {
        const auto& picture = validation.pictures()[index];
        mistakes.append(QJsonObject{{QStringLiteral("image"), QFileInfo(picture.path).fileName()},
                                    {QStringLiteral("newHole"), picture.showsNewHole},
                                    {QStringLiteral("newHoleProbability"), picture.newHoleProbability}});
    }
    // loggedAccuracy is the complement of the logged error, so 0.03 becomes 0.97. It stands beside
    // the accuracy measured from the pictures, and the two may differ.
    return QJsonObject{
        {QStringLiteral("model"), QStringLiteral("confirmer")},
        {QStringLiteral("storedThreshold"), ConfirmerValidation::storedThreshold},
        {QStringLiteral("pictures"), static_cast<qint64>(rates.pictures)},
        {QStringLiteral("loggedAccuracy"), number(1.0 - validation.loggedClassificationError())},
        {QStringLiteral("accuracy"), rates.accuracy},
        {QStringLiteral("recall"), rates.recall},
        {QStringLiteral("precision"), rates.precision},
        {QStringLiteral("targetModels"), targets},
        {QStringLiteral("mistakes"), mistakes},
    };
}

// One cell of the sheet: the picture scaled into the cell, its marks and a caption.
struct SheetCell {
    // Null when the picture could not be read; the cell then keeps its place and shows the caption
    // alone.
    QImage picture;
    QString caption;
    // Points into the results' own pictures, so the results must outlive the cell. Null for
    // confirmer cells, which get no boxes.
    const DetectorPictureResult* marks = nullptr;
};

// Picks the pictures worth showing, the worst first, and loads each one already scaled to fit a
// cell. Without a single mistake the list is empty.
std::vector<SheetCell> sheetCells(const ValidationResults& results)
{
    std::vector<SheetCell> cells;
    const QSize bound(cellSide, cellSide);
    if (const DetectorValidation* detector = results.detector()) {
        const double threshold = detector->storedThreshold();
        const auto order = detector->worstFirst(threshold);
        for (std::size_t i = 0; i < order.size() && cells.size() < static_cast<std::size_t>(worstPictureCount); ++i) {
            const auto& picture = detector->pictures()[order[i]];
            const MarkCounts counts = DetectorValidation::countsAt(picture, threshold);
            // The order puts most mistakes first, so after one faultless picture all the rest are
            // faultless too.
            if (counts.mistakes() == 0)
                break;
            cells.push_back({loadScaledPicture(picture.path, bound).value_or(QImage()),
                             localizedFormat("%@ found, %@ missed, %@ false alarms",
                                             {QString::number(counts.found), QString::number(counts.missed),
                                              QString::number(counts.falseAlarms)}),
                             &picture});
        }
    } else if (const ConfirmerValidation* confirmer = results.confirmer()) {
        for (const std::size_t index : confirmer->mistakesAt(ConfirmerValidation::storedThreshold)) {
            if (cells.size() >= static_cast<std::size_t>(worstPictureCount))
                break;
            const auto& picture = confirmer->pictures()[index];
            // Rounded to a whole percent: 0.873 reads as "87%". A probability just under the
            // threshold can therefore show as 50%.
            const QString probability = QString::asprintf("%.0f%%", picture.newHoleProbability * 100.0);
            cells.push_back({loadScaledPicture(picture.path, bound).value_or(QImage()),
                             picture.showsNewHole ? localizedFormat("New hole, scored %@", {probability})
                                                  : localizedFormat("No new hole, scored %@", {probability}),
                             nullptr});
        }
    }
    return cells;
}

// Gives the marks the same threshold that sheetCells() counted with; another value would colour
// boxes in conflict with the caption.
double thresholdOf(const ValidationResults& results)
{
    const DetectorValidation* detector = results.detector();
    return detector ? detector->storedThreshold() : ConfirmerValidation::storedThreshold;
}

} // namespace

QJsonObject resultsJson(const ValidationResults& results)
{
    // Without a detector the confirmer is dereferenced unchecked, so the results must hold one of
    // the two.
    QJsonObject object = results.detector() ? detectorJson(*results.detector()) : confirmerJson(*results.confirmer());
    object.insert(QStringLiteral("curves"), results.curves.toJson());
    return object;
}

QImage makeContactSheet(const ValidationResults& results)
{
    const std::vector<SheetCell> cells = sheetCells(results);
    // Fewer than four cells make a narrower sheet, and the lower limit of one keeps the width
    // above zero and the division below valid.
    const int columns = std::clamp(static_cast<int>(cells.size()), 1, sheetColumns);
    // Rounds up to whole rows: 5 cells in 4 columns give (5 + 3) / 4 = 2 rows, a sheet of 1440 by
    // 764 pixels. With no cells the sheet is a single blank cell.
    const int rows = std::max(1, (static_cast<int>(cells.size()) + columns - 1) / columns);
    QImage sheet(columns * cellSide, rows * (cellSide + captionHeight), QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x30));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells fill from left to right, then downwards, so the worst picture is at the top left.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const QRect cell(column * cellSide, row * (cellSide + captionHeight), cellSide, cellSide);
        const SheetCell& content = cells[i];
        if (!content.picture.isNull()) {
            const QPoint origin = cell.center() - QPoint(content.picture.width() / 2, content.picture.height() / 2);
            painter.drawImage(origin, content.picture);
            // The marks are in full-size picture pixels, so their scale is the loaded width over
            // the original width: 360 / 4000 = 0.09. Width alone is enough because loading keeps
            // the aspect ratio, and the check for a positive width prevents a division by zero.
            if (content.marks && content.marks->size.width() > 0)
                drawDetectorMarks(painter, *content.marks, thresholdOf(results),
                                  static_cast<double>(content.picture.width()) / content.marks->size.width(),
                                  QPointF(origin));
        }
        painter.setPen(Qt::white);
        // QRect::bottom() is the last row inside the cell, so one more is the first row of the
        // caption strip. The text is inset by 4 pixels on either side.
        painter.drawText(QRect(cell.left() + 4, cell.bottom() + 1, cellSide - 8, captionHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, content.caption);
    }
    return sheet;
}

std::optional<QString> writeResultsFiles(const ValidationResults& results)
{
    const QDir folder(results.folder);
    // mkpath also succeeds when the folder already exists, so results can be written again over
    // earlier ones.
    if (!QDir().mkpath(results.folder))
        return localizedFormat("The folder %@ could not be created.", {results.folder});
    QSaveFile json(folder.filePath(QString::fromLatin1(resultsFileName)));
    // The steps run in order and stop at the first that fails. Until commit() succeeds, an
    // existing file stays as it was, and a QSaveFile destroyed without a commit discards what it
    // wrote.
    if (!json.open(QIODevice::WriteOnly) || json.write(QJsonDocument(resultsJson(results)).toJson()) < 0 ||
        !json.commit())
        return json.errorString();
    // The JSON is already in place by now, so a failure from here on leaves the new report beside
    // the old sheet or none.
    QSaveFile png(folder.filePath(QString::fromLatin1(contactSheetFileName)));
    QImageWriter writer(&png, "png");
    // The writer's error stays UnknownError if it was never used or did its part, and then the
    // failure lies in opening or committing the file, whose own text is returned.
    if (!png.open(QIODevice::WriteOnly) || !writer.write(makeContactSheet(results)) || !png.commit())
        return writer.error() != QImageWriter::UnknownError ? writer.errorString() : png.errorString();
    return std::nullopt;
}

} // namespace scorvane::results
