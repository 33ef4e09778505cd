/*
 * Builds the command lines of the kit's three scripts and runs them in order: dataset export,
 * training, conversion, followed by installing the model. The steps are linked by names rather
 * than results: the dataset folder, run name and package path given to one step are given again to
 * the next that needs them. A step that fails or is cancelled throws, so the later ones do not
 * run. Run name and working folder are both made from the instance slot.
 */
#include "rtdetr/RTDETRPipeline.h"

#include "platform/InstanceSlots.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/TrainerError.h"
#include "rtdetr/KitScriptRunner.h"
#include "run/CreateMLJobHandle.h"
#include "run/CreateMLWorkingFolder.h"
#include "run/RunReporter.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>

namespace scorvane {

QString kitRunName(qint64 slot)
{
    return paths::perInstanceName(QStringLiteral("trainer"), slot);
}

QString kitRunName()
{
    return kitRunName(instanceSlot());
}

QString rtdetrWorkingFolderName(qint64 slot)
{
    return paths::perInstanceName(QStringLiteral("RTDETR"), slot);
}

QString rtdetrWorkingFolder()
{
    // absolutePath gives the folder that contains the Create ML working folder, so the RT-DETR
    // folder becomes its sibling.
    const QString parent = QFileInfo(createMLWorkingFolder()).absolutePath();
    const QString folder = QDir(parent).filePath(rtdetrWorkingFolderName(instanceSlot()));
    // mkpath also succeeds when the folder already exists, so repeated calls are fine and earlier
    // contents stay.
    if (!QDir().mkpath(folder))
        throw TrainerError(localizedFormat("The folder %@ could not be created.", {folder}));
    return folder;
}

// Only builds the path; whether the file exists is for the caller to test. Kit folder "/k" and run
// "r" give "/k/work/checkpoints/r/best/config.json". It lies under "work", which syncKitScripts
// leaves alone.
QString lastRunMarker(const QString& kitFolder, const QString& runName)
{
    return QDir(kitFolder).filePath(QStringLiteral("work/checkpoints/") + runName +
                                    QStringLiteral("/best/config.json"));
}

QString precisionLabel(KitPrecision precision)
{
    return precision == KitPrecision::float32 ? QStringLiteral("RTDETR-Float32") : QStringLiteral("RTDETR-Float16");
}

QString rtdetrPackageName(KitPrecision precision)
{
    // With float32 this gives "BulletHoleDetector-RTDETR-Float32.mlpackage". As the name contains
    // the precision, the packages of both precisions can lie side by side in the working folder.
    return QStringLiteral("BulletHoleDetector-") + precisionLabel(precision) + QStringLiteral(".mlpackage");
}

QStringList exportDatasetArguments(const QString& outFolder, const DatasetPreparationOptions& options,
                                   const QString& workingFolder, const std::optional<QString>& targetModel)
{
    // The tight box and new impact options are passed in every case: with tightening off the first
    // is 0, and without an impact folder the second is the path "none" inside the working folder.
    QStringList arguments{QStringLiteral("export_dataset.py"),
                          QStringLiteral("--out"),
                          outFolder,
                          QStringLiteral("--tight-box"),
                          options.tightenNormalBoxes ? QString::number(options.tightenedBoxPixels)
                                                     : QStringLiteral("0"),
                          QStringLiteral("--new-impact"),
                          options.newImpactRoot.value_or(QDir(workingFolder).filePath(QStringLiteral("none")))};
    if (options.allHolesRoot)
        arguments << QStringLiteral("--all-holes") << *options.allHolesRoot;
    else
        arguments << QStringLiteral("--no-all-holes");
    if (targetModel)
        arguments << QStringLiteral("--model") << *targetModel;
    return arguments;
}

QStringList trainArguments(const QString& datasetFolder, const QString& runName, qint64 epochs)
{
    return {QStringLiteral("train.py"), QStringLiteral("--dataset"), datasetFolder, QStringLiteral("--run"), runName,
            QStringLiteral("--epochs"), QString::number(epochs)};
}

QStringList convertArguments(const QString& runName, const QString& packagePath, const QString& datasetFolder,
                             KitPrecision precision)
{
    QStringList arguments{QStringLiteral("export_coreml.py"), QStringLiteral("--run"), runName, QStringLiteral("--out"),
                          packagePath};
    // Looks at the disk when the arguments are built, so this must be called after the dataset
    // export has finished. Without the annotations the script is told to check 0 images.
    if (QFileInfo::exists(QDir(datasetFolder).filePath(QStringLiteral("validation/annotations.json"))))
        arguments << QStringLiteral("--dataset") << datasetFolder;
    else
        arguments << QStringLiteral("--check-images") << QStringLiteral("0");
    if (precision == KitPrecision::float32)
        arguments << QStringLiteral("--fp32");
    return arguments;
}

// Blocks until the model is installed, so it belongs on a worker thread. inputs.job is
// dereferenced for each script and must not be null.
InstalledModel runRTDETRPipeline(RunReporter& reporter, const RTDETRRunInputs& inputs)
{
    const QString workingFolder = rtdetrWorkingFolder();
    // Taken before the dataset export, so the elapsed time passed on with training progress
    // includes that step.
    const auto pipelineStart = std::chrono::steady_clock::now();
    const QString datasetFolder = QDir(workingFolder).filePath(QStringLiteral("Dataset"));
    const QString runName = kitRunName();
    const ConsoleSink console = [&reporter](const QString& text) { reporter.appendConsole(text); };
    auto run = [&](const QStringList& arguments, const KitProgressHandler& onProgress) {
        runKitScript(inputs.kitFolder, inputs.interpreter, arguments, *inputs.job, onProgress, console);
    };

    // With convertOnly, the conversion uses whatever an earlier training left under the same run
    // name, and a dataset folder only if one is still there.
    if (!inputs.convertOnly) {
        reporter.reportStage(localized("Preparing train/validation split"), 0.03, true);
        run(exportDatasetArguments(datasetFolder, inputs.options, workingFolder, inputs.targetModel), ignoreProgress());
        // 0.08 here and 0.90 at the conversion stage are the two ends of the training band that
        // measured progress fills, so they must change together with it.
        reporter.reportStage(localized("Training RT-DETR (Mac GPU)"), 0.08, true);
        run(trainArguments(datasetFolder, runName, inputs.epochs), trainingProgressHandler(reporter, pipelineStart));
    }

    const QString packageName = rtdetrPackageName(inputs.precision);
    const QString packagePath = QDir(workingFolder).filePath(packageName);
    reporter.reportStage(localized("Converting to Core ML"), 0.90, false);
    // The arguments are built only now, after the export, so that the annotations of a fresh
    // dataset are found.
    run(convertArguments(runName, packagePath, datasetFolder, inputs.precision), ignoreProgress());

    reporter.reportStage(localized("Saving and installing the Core ML model"), 0.96, false);
    // packagePath must be the path given to the conversion above. The callback passes the export
    // name on through the reporter.
    return installModelExclusively(
        packagePath, packageName, precisionLabel(inputs.precision),
        [&reporter](const InstalledModel& model) { reporter.rememberExportName(model.lastExportName); });
}

} // namespace scorvane
