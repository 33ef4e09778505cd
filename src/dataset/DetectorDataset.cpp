#include "dataset/DetectorDataset.h"

#include "dataset/DatasetLayout.h"
#include "dataset/FileReading.h"
#include "dataset/FolderRemoval.h"
#include "dataset/LabelBoxes.h"
#include "dataset/LabelText.h"
#include "dataset/LabeledImage.h"
#include "dataset/PictureHeader.h"
#include "dataset/SameNameGroups.h"
#include "dataset/SessionSplit.h"
#include "platform/FileCopy.h"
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
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace scorvane {
namespace {

// The copies are made by the kernel; a few threads keep it busy on more than one core, and more
// only crowd the split folder, whose entries are created one at a time.
constexpr int maximumCopyThreads = 4;

QString copiedName(const LabeledImage& sample)
{
    QString model = sample.model;
    model.replace(u'/', u'_');
    return detectorCopyPrefix(sample.source) + model + QStringLiteral("__") + QFileInfo(sample.image).fileName();
}

// What preparing one positive sample came to. Made on a copying thread, read in split order.
struct CopiedPicture {
    bool copied = false; // false: left out (size unreadable or no usable box), unless failed
    ConvertedBoxes converted;
    QString name;                 // the copy's file name
    int copyFailure = 0;          // errno of a copy that did not succeed
    std::exception_ptr exception; // anything else that went wrong
};

using StreamPointer = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::optional<QSizeF> sizeFromImageReader(const QString& picture)
{
    QImageReader reader(picture);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.width() <= 0 || size.height() <= 0)
        return std::nullopt;
    return QSizeF(size);
}

// Reads the picture's size and its boxes and copies it to folder under its copied name, opening
// the picture once for both. Opening it follows every symbolic link in its path, so the copy holds
// the linked picture, not a link; the target must not exist yet.
CopiedPicture copyPositive(const LabeledImage& sample, const DatasetPreparationOptions& options, const QString& folder)
{
    CopiedPicture picture;
    const QByteArray source = QFile::encodeName(sample.image);
    const StreamPointer stream(std::fopen(source.constData(), "rbe"), &std::fclose);
    const int openFailure = stream ? 0 : errno;
    std::optional<QSizeF> size;
    if (stream) {
        if (const std::optional<QSize> stored = pictureheader::readStoredSize(stream.get()))
            size = QSizeF(*stored);
    }
    if (!size)
        size = sizeFromImageReader(sample.image);
    if (!size)
        return picture;
    picture.converted = convertLabelFile(sample.label, tighteningLimit(options, sample), *size);
    if (picture.converted.boxes.isEmpty())
        return picture;
    picture.name = copiedName(sample);
    const QByteArray target = QFile::encodeName(QDir(folder).filePath(picture.name));
    picture.copyFailure = stream ? copyToNewFile(fileno(stream.get()), target.constData(), 0644, CopySync::none)
                                 : (openFailure != 0 ? openFailure : EIO);
    picture.copied = picture.copyFailure == 0;
    return picture;
}

// Prepares the positive samples of one split on a few threads, each sample inside its own scope.
// Samples whose copies would share a name are taken by one thread in split order, so the later one
// meets the earlier one's file as when copying one after the other. After a failure no later
// sample is started, and a stop request ends the work at the next sample.
std::vector<CopiedPicture> copyPositives(const QList<LabeledImage>& samples, const DatasetPreparationOptions& options,
                                         const QString& folder, const PreparationStopRequest& stop)
{
    std::vector<CopiedPicture> pictures(static_cast<std::size_t>(samples.size()));
    const std::vector<std::vector<qsizetype>> groups =
        sameNameGroups(samples.size(), [&](qsizetype i) -> std::optional<QString> {
            if (!samples[i].positive)
                return std::nullopt;
            return copiedName(samples[i]);
        });

    std::atomic<std::size_t> nextGroup{0};
    std::atomic<qsizetype> firstFailure{samples.size()};
    const auto work = [&] {
        for (std::size_t g = nextGroup++; g < groups.size(); g = nextGroup++) {
            for (const qsizetype i : groups[g]) {
                if (i > firstFailure)
                    break;
                CopiedPicture& picture = pictures[static_cast<std::size_t>(i)];
                try {
                    throwIfStopRequested(stop);
                    picture = copyPositive(samples[i], options, folder);
                } catch (...) {
                    picture.exception = std::current_exception();
                }
                if (picture.copyFailure != 0 || picture.exception) {
                    qsizetype known = firstFailure;
                    while (i < known && !firstFailure.compare_exchange_weak(known, i)) {
                    }
                    break;
                }
            }
        }
    };
    const auto threads = std::min<std::size_t>(
        static_cast<std::size_t>(std::min(QThread::idealThreadCount(), maximumCopyThreads)), groups.size());
    std::vector<std::thread> pool;
    try {
        for (std::size_t t = 1; t < threads; ++t)
            pool.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads than hoped for: the others take their share.
    }
    work();
    for (std::thread& thread : pool)
        thread.join();
    return pictures;
}

// Throws what went wrong with a picture, in the words of a copy that failed.
[[noreturn]] void throwFailure(const LabeledImage& sample, const CopiedPicture& picture)
{
    if (picture.exception)
        std::rethrow_exception(picture.exception);
    if (picture.copyFailure == EEXIST)
        throw TrainerError(localizedFormat(
            "“%@” could not be copied because an item with the same name already exists.", {picture.name}));
    throw TrainerError(
        localizedFormat("“%@” could not be copied: %@", {QFileInfo(sample.image).fileName(),
                                                         QString::fromLocal8Bit(std::strerror(picture.copyFailure))}));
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
    return sizeFromImageReader(picture);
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
        const std::vector<CopiedPicture> pictures = copyPositives(*list, options, folder, stop);
        QJsonArray entries;
        qint64 holes = 0;
        qint64 background = 0;
        for (qsizetype i = 0; i < list->size(); ++i) {
            const LabeledImage& sample = list->at(i);
            const CopiedPicture& picture = pictures[static_cast<std::size_t>(i)];
            if (!sample.positive) {
                ++background;
                continue;
            }
            if (picture.copyFailure != 0 || picture.exception)
                throwFailure(sample, picture);
            if (!picture.copied) {
                ++malformed;
                continue;
            }
            tightened += picture.converted.tightened;
            prepared.sourceOfCopy.insert(QDir(folder).filePath(picture.name), sample.image);
            QJsonArray annotations;
            for (const PixelBox& box : picture.converted.boxes)
                annotations.append(QJsonObject{{QStringLiteral("label"), QStringLiteral("bullet_hole")},
                                               {QStringLiteral("coordinates"), pixelBoxJson(box)}});
            entries.append(
                QJsonObject{{QStringLiteral("image"), picture.name}, {QStringLiteral("annotations"), annotations}});
            holes += picture.converted.boxes.size();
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
