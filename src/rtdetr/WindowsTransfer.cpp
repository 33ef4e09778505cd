/*
 * Moves a kit training between this trainer and a ZIP file by running the kit's scripts with
 * different argument lists. Both run functions fetch the working folder first, pass the run's job
 * handle to every script and send script output to the reporter's console. They report stages but
 * none of the reporter's endings, so the caller has to end the run.
 */
#include "rtdetr/WindowsTransfer.h"

#include "platform/Localization.h"
#include "rtdetr/KitScriptRunner.h"
#include "rtdetr/RTDETRPipeline.h"
#include "run/RunReporter.h"

#include <QDir>

namespace scorvane {

QString windowsExportFileName(const QDate& today)
{
    return QStringLiteral("Scorvane-RTDETR-Dataset-") + today.toString(Qt::ISODate) + QStringLiteral(".zip");
}

void runWindowsExport(RunReporter& reporter, const WindowsExportInputs& inputs)
{
    const QString workingFolder = rtdetrWorkingFolder();
    const QString staging = QDir(workingFolder).filePath(QStringLiteral("WindowsDataset"));
    const ConsoleSink console = [&reporter](const QString& text) { reporter.appendConsole(text); };

    reporter.reportStage(localized("Preparing train/validation split"), 0.05, true);
    // The first script writes the staging folder that pack-dataset reads below, so the two must
    // run in this order. An exception here skips the packing.
    runKitScript(inputs.kitFolder, inputs.interpreter,
                 exportDatasetArguments(staging, inputs.options, workingFolder, inputs.targetModel), *inputs.job,
                 ignoreProgress(), console);

    // The bar's first half belongs to staging; the packing handler moves it through the second.
    reporter.reportStage(localized("Packing the ZIP file"), 0.5, false);
    runKitScript(inputs.kitFolder, inputs.interpreter,
                 {QStringLiteral("transfer.py"), QStringLiteral("pack-dataset"), QStringLiteral("--dataset"), staging,
                  QStringLiteral("--zip"), inputs.zipPath, QStringLiteral("--epochs"), QString::number(inputs.epochs)},
                 *inputs.job, packingProgressHandler(reporter), console);

    // The ZIP file holds everything now; a staging folder that cannot be removed does no harm.
    QDir(staging).removeRecursively();
}

void runWindowsImport(RunReporter& reporter, const WindowsImportInputs& inputs)
{
    const QString workingFolder = rtdetrWorkingFolder();
    reporter.reportStage(localized("Unpacking the Windows training"), 0.05, false);
    // kitRunName() selects this instance's checkpoint folder, "trainer-2" for slot 2. "Dataset" is
    // a different folder from the export's "WindowsDataset".
    runKitScript(inputs.kitFolder, inputs.interpreter,
                 {QStringLiteral("transfer.py"), QStringLiteral("unpack-training"), QStringLiteral("--zip"),
                  inputs.zipPath, QStringLiteral("--run"), kitRunName(), QStringLiteral("--dataset"),
                  QDir(workingFolder).filePath(QStringLiteral("Dataset"))},
                 *inputs.job, ignoreProgress(), [&reporter](const QString& text) { reporter.appendConsole(text); });
}

} // namespace scorvane
