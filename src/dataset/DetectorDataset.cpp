#include "dataset/DetectorDataset.h"

#include "dataset/DatasetLayout.h"
#include "dataset/FileReading.h"
#include "dataset/FolderRemoval.h"
#include "dataset/LabelBoxes.h"
#include "dataset/LabelText.h"
#include "dataset/LabeledImage.h"
#include "dataset/PictureHeader.h"
#include "dataset/SessionSplit.h"
#include "platform/Localization.h"
#include "platform/TrainerError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace scorvane {
namespace {

QString copiedName(const LabeledImage& sample)
{
    QString model = sample.model;
    model.replace(u'/', u'_');
    return detectorCopyPrefix(sample.source) + model + QStringLiteral("__") + QFileInfo(sample.image).fileName();
}

// Copies a picture to its new name; the target must not exist yet. Opening the source follows
// every symbolic link in its path, so the copy holds the linked picture, not a link.
void copyPicture(const QString& source, const QString& target)
{
    const int failure =
        fileio::copyNewFile(QFile::encodeName(source).constData(), QFile::encodeName(target).constData());
    if (failure == EEXIST)
        throw TrainerError(
            localizedFormat("“%@” could not be copied because an item with the same name already exists.",
                            {QFileInfo(target).fileName()}));
    if (failure != 0)
        throw TrainerError(
            localizedFormat("“%@” could not be copied: %@",
                            {QFileInfo(source).fileName(), QString::fromLocal8Bit(std::strerror(failure))}));
}

void writeAnnotations(const QString& path, const QJsonArray& entries)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(entries).toJson(QJsonDocument::Indented)) < 0 ||
        !file.commit())
        throw TrainerError(localizedFormat("“%@” could not be written: %@", {path, file.errorString()}));
}

} // namespace

QString detectorCopyPrefix(QStringView source)
{
    return source.toString() + QStringLiteral("__");
}

ConvertedBoxes convertLabelFile(const QString& label, std::optional<double> limit, QSizeF pictureSize)
{
    return convertLabelBoxes(readLabelFile(label).value_or(QString()), limit, pictureSize.width(),
                             pictureSize.height());
}

std::optional<QSizeF> imagePixelSize(const QString& picture)
{
    if (const std::optional<QSize> stored = pictureheader::readStoredSize(QFile::encodeName(picture).constData()))
        return QSizeF(*stored);
    QImageReader reader(picture);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.width() <= 0 || size.height() <= 0)
        return std::nullopt;
    return QSizeF(size);
}

void waitForPreviousOutputRemoval()
{
    folderremoval::waitForRemovals();
}

PreparedDataset prepareDetectorDataset(const DatasetPreparationOptions& options,
                                       const std::optional<QString>& modelFilter, const QString& workingFolder,
                                       const PreparationStopRequest& stop)
{
    PreparedDataset prepared;
    QList<LabeledImage> samples;
    if (options.newImpactRoot) {
        const QList<LabeledImage> loaded =
            loadSamples(*options.newImpactRoot, layout::impactSource.toString(), modelFilter);
        samples += loaded;
        prepared.report.append(
            localizedFormat("New-impact samples: %@ (newest hole labelled only).", {QString::number(loaded.size())}));
    }
    if (options.allHolesRoot) {
        const QList<LabeledImage> loaded =
            loadSamples(*options.allHolesRoot, layout::allHolesSource.toString(), modelFilter);
        samples += loaded;
        prepared.report.append(
            localizedFormat("All-holes samples: %@ (every visible hole labelled).", {QString::number(loaded.size())}));
    }

    const qint64 positives =
        std::count_if(samples.begin(), samples.end(), [](const LabeledImage& s) { return s.positive; });
    if (samples.size() < 10 || positives < 5)
        throw TrainerError(localized("The selected target model does not yet have enough examples. Collect at least 10 "
                                     "images including at least 5 positive bullet-hole samples."));

    const SessionSplit split =
        splitBySession(samples, prepared.report, [](const LabeledImage& sample) { return sample.positive; });
    const bool trainHasPositive =
        std::any_of(split.train.begin(), split.train.end(), [](const LabeledImage& s) { return s.positive; });
    if (split.train.isEmpty() || split.validation.isEmpty() || !trainHasPositive)
        throw TrainerError(localized("Unable to create a train/validation split from this dataset."));

    // The previous output is moved aside at once and removed in the background once the new one
    // is written: removing takes about as long as writing, and both at once slow each other down.
    const QDir dataset(QDir(workingFolder).filePath(QStringLiteral("Dataset")));
    const folderremoval::SetAside previousOutput(dataset.path());

    qint64 malformed = 0;
    qint64 tightened = 0;
    const std::pair<QString, const QList<LabeledImage>*> splits[] = {{QStringLiteral("train"), &split.train},
                                                                     {QStringLiteral("validation"), &split.validation}};
    for (const auto& [name, list] : splits) {
        const QString folder = dataset.filePath(name);
        if (!QDir().mkpath(folder))
            throw TrainerError(localizedFormat("The folder %@ could not be created.", {folder}));
        QJsonArray entries;
        qint64 holes = 0;
        qint64 background = 0;
        for (const LabeledImage& sample : *list) {
            throwIfStopRequested(stop);
            if (!sample.positive) {
                ++background;
                continue;
            }
            const std::optional<QSizeF> size = imagePixelSize(sample.image);
            if (!size) {
                ++malformed;
                continue;
            }
            const ConvertedBoxes converted = convertLabelFile(sample.label, tighteningLimit(options, sample), *size);
            if (converted.boxes.isEmpty()) {
                ++malformed;
                continue;
            }
            tightened += converted.tightened;
            const QString target = QDir(folder).filePath(copiedName(sample));
            copyPicture(sample.image, target);
            prepared.sourceOfCopy.insert(target, sample.image);
            QJsonArray annotations;
            for (const PixelBox& box : converted.boxes)
                annotations.append(QJsonObject{{QStringLiteral("label"), QStringLiteral("bullet_hole")},
                                               {QStringLiteral("coordinates"), pixelBoxJson(box)}});
            entries.append(QJsonObject{{QStringLiteral("image"), QFileInfo(target).fileName()},
                                       {QStringLiteral("annotations"), annotations}});
            holes += converted.boxes.size();
        }
        if (entries.isEmpty())
            throw TrainerError(localizedFormat(
                "The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.",
                {name}));
        writeAnnotations(QDir(folder).filePath(QStringLiteral("annotations.json")), entries);
        const QString title = name.left(1).toUpper() + name.mid(1);
        prepared.report.append(localizedFormat(
            "%@: %@ images, %@ holes (%@ background-only images left out).",
            {title, QString::number(entries.size()), QString::number(holes), QString::number(background)}));
    }
    if (options.tightenNormalBoxes)
        prepared.report.append(
            localizedFormat("Tightened %@ oversized Normal-target new-impact boxes to %@ px.",
                            {QString::number(tightened), QString::number(options.tightenedBoxPixels)}));

    QStringList datasetNames;
    QList<ModelTrainingInfo::SampleSummary> summaries;
    for (const LabeledImage& sample : samples) {
        datasetNames.append(sample.model);
        summaries.append(sampleSummary(sample, sample.positive));
    }
    prepared.info =
        makeModelTrainingInfo(samples.size(), positives, malformed, datasetNames, summaries, modelFilter, samples);
    prepared.train = dataset.filePath(QStringLiteral("train"));
    prepared.validation = dataset.filePath(QStringLiteral("validation"));
    return prepared;
}

} // namespace scorvane
