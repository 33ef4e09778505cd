/*
 * Turns two kinds of labelled samples into the picture folders a classifier is trained on.
 * New-impact samples and all-holes images are gathered into one list, which is split into training
 * and validation parts, and each part is handed to the picture builder. The sample checks come
 * before the old dataset folder is deleted, while the picture counts can be checked only after
 * writing. Report lines gather in the returned dataset along the way, so a throw loses them.
 */
#include "createml/ConfirmerDataset.h"

#include "createml/BeforeAfterPictures.h"
#include "dataset/DatasetLayout.h"
#include "dataset/LabeledImage.h"
#include "dataset/SessionSplit.h"
#include "platform/Localization.h"
#include "platform/TrainerError.h"
#include "run/CreateMLWorkingFolder.h"

#include <QDir>

#include <algorithm>

namespace scorvane {
namespace {

// The error text thrown below this limit spells out the 5 itself, so both must change together.
constexpr qint64 minimumExamples = 5;

// Decides what counts towards the minimum and is also handed to the session split. All-holes
// images never pass, even though the ones kept are positive.
bool isConfirmerExample(const LabeledImage& sample)
{
    return sample.source == layout::impactSource && sample.positive;
}

// mkpath also creates missing parents and succeeds when the folder already exists, so only a real
// failure throws.
void makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw TrainerError(localizedFormat("The folder %@ could not be created.", {folder}));
}

} // namespace

PreparedDataset prepareConfirmerDataset(const DatasetPreparationOptions& options,
                                        const std::optional<QString>& modelFilter, const QString& workingFolder,
                                        int workers, const PreparationStopRequest& stop)
{
    PreparedDataset prepared;
    QList<LabeledImage> samples;
    qint64 skipped = 0;
    if (options.newImpactRoot) {
        const QList<LabeledImage> loaded =
            loadSamples(*options.newImpactRoot, layout::impactSource.toString(), modelFilter);
        // The label plays no part here: negative samples with a pre-shot picture are kept too,
        // though they don't count as examples.
        for (const LabeledImage& sample : loaded) {
            if (sample.preShot)
                samples.append(sample);
            else
                ++skipped;
        }
        // samples.size() is the new-impact count only until the all-holes images are appended, so
        // this line must stay ahead of that block.
        prepared.report.append(
            localizedFormat("New-impact samples with a pre-shot image: %@ (%@ without one were skipped).",
                            {QString::number(samples.size()), QString::number(skipped)}));
    }
    if (options.allHolesRoot) {
        const QList<LabeledImage> loaded =
            loadSamples(*options.allHolesRoot, layout::allHolesSource.toString(), modelFilter);
        qint64 kept = 0;
        for (const LabeledImage& sample : loaded) {
            // Images passed over here are not added to skipped, which counts only new-impact
            // samples.
            if (sample.positive) {
                samples.append(sample);
                ++kept;
            }
        }
        prepared.report.append(
            localizedFormat("All-holes images used as unchanged-hole examples: %@.", {QString::number(kept)}));
    }

    // All-holes images can't make up a shortage: 4 positive new-impact samples plus 100 all-holes
    // images still throw.
    const qint64 examples = std::count_if(samples.begin(), samples.end(), isConfirmerExample);
    if (examples < minimumExamples)
        throw TrainerError(localized("The shot confirmer needs at least 5 new-impact samples that have a pre-shot "
                                     "image, with no malformed labels. Collect them with AI Training Mode in "
                                     "ScorvaneLive."));

    const SessionSplit split = splitBySession(samples, prepared.report, isConfirmerExample);
    if (split.train.isEmpty() || split.validation.isEmpty() ||
        std::none_of(split.train.begin(), split.train.end(), isConfirmerExample))
        throw TrainerError(localized("Unable to create a train/validation split from this dataset."));

    // Reached only once the split is usable, so a failed check above leaves an earlier dataset in
    // place.
    QDir root(QDir(workingFolder).filePath(QStringLiteral("ConfirmerDataset")));
    root.removeRecursively();
    prepared.train = root.filePath(QStringLiteral("train"));
    prepared.validation = root.filePath(QStringLiteral("validation"));

    // The name is both the folder name and the split name that seeds the random points, so
    // renaming a split changes its pictures.
    const std::pair<QString, const QList<LabeledImage>*> splits[] = {{QStringLiteral("train"), &split.train},
                                                                     {QStringLiteral("validation"), &split.validation}};
    for (const auto& [name, list] : splits) {
        const QString folder = root.filePath(name);
        const QString newHoleFolder = QDir(folder).filePath(QStringLiteral("bullet_hole"));
        const QString noNewHoleFolder = QDir(folder).filePath(QStringLiteral("background"));
        makeFolder(newHoleFolder);
        makeFolder(noNewHoleFolder);
        // The builder adds to these counts, so they start at zero for each split.
        qint64 newHoles = 0;
        qint64 noNewHoles = 0;
        const QStringList leftOut = buildBeforeAfterPicturesForSplit(*list, name, newHoleFolder, noNewHoleFolder,
                                                                     newHoles, noNewHoles, workers, stop);
        if (!leftOut.isEmpty())
            prepared.report.append(
                localizedFormat("The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.",
                                {name, QString::number(leftOut.size()), leftOut.join(u"; ")}));
        // Counts pictures actually written, so a split whose samples all proved unreadable ends
        // here too.
        if (newHoles <= 0 || noNewHoles <= 0)
            throw TrainerError(localizedFormat(
                "The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.",
                {name}));
        const QString title = name.left(1).toUpper() + name.mid(1);
        prepared.report.append(localizedFormat("%@: %@ new-hole pictures, %@ no-new-hole pictures.",
                                               {title, QString::number(newHoles), QString::number(noNewHoles)}));
    }

    QStringList models;
    QList<ModelTrainingInfo::SampleSummary> summaries;
    // Covers both splits, including samples whose pictures were left out, and models gets one
    // entry per sample, duplicates included.
    for (const LabeledImage& sample : samples) {
        models.append(sample.model);
        summaries.append(sampleSummary(sample, isConfirmerExample(sample)));
    }
    prepared.info = makeModelTrainingInfo(samples.size(), examples, skipped, models, summaries, modelFilter, samples);
    return prepared;
}

PreparedDataset prepareConfirmerDataset(const DatasetPreparationOptions& options,
                                        const std::optional<QString>& modelFilter)
{
    return prepareConfirmerDataset(options, modelFilter, createMLWorkingFolder());
}

} // namespace scorvane
