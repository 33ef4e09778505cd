// The RT-DETR kit commands of TrainerController: kit preparation, tool installation, the RT-DETR
// training and conversion run, and the Windows export and import, with their run endings.
#include "controller/TrainerController.h"

#include "controller/ControllerRunReporter.h"
#include "controller/MainThreadHop.h"
#include "platform/CommandMessage.h"
#include "platform/DesktopActions.h"
#include "platform/InstanceSlots.h"
#include "platform/Localization.h"
#include "platform/TrainerError.h"
#include "rtdetr/KitFolder.h"
#include "rtdetr/KitLocations.h"
#include "rtdetr/KitScriptRunner.h"
#include "rtdetr/RTDETRPipeline.h"
#include "rtdetr/WindowsTransfer.h"
#include "run/CreateMLJobHandle.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>

namespace scorvane {
namespace {

// The passes a kit training may be given, whatever the setting holds.
constexpr qint64 minimumKitEpochs = 5;
constexpr qint64 maximumKitEpochs = 300;

// The name of the Python project's download site, shown where Python must be installed.
const QString pythonDownloadSite = QStringLiteral("python.org");

QString zipFilter()
{
    return localized("ZIP archives") + QStringLiteral(" (*.zip)");
}

QString toolsMissingText()
{
    return localized("The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).");
}

} // namespace

// The thread that runs the kit's installer. The user cannot cancel it; when the controller goes,
// the destructor drops its reports, stops the installer and waits for the thread.
class TrainerController::KitSetupTask {
public:
    // The thread is started last, once the hop and the stop handle exist, and it holds its own
    // shared references to both. The controller is passed as a bare pointer, so it is used only
    // inside closures given to the hop, which the destructor closes before the controller's memory
    // can go.
    KitSetupTask(TrainerController& controller, const QString& kitFolder)
        : hop_(std::make_shared<MainThreadHop>(&controller))
        , stop_(std::make_shared<CreateMLJobHandle>())
    {
        thread_ = std::thread([hop = hop_, stop = stop_, kitFolder, controller = &controller] {
            // The task may be destroyed before the new thread gets its first turn; then the
            // installer is not started at all.
            if (!hop->isOpen())
                return;
            // The closures capture the text and the result by reference, so they rely on the hop
            // not keeping them after its call has returned.
            const bool succeeded = runSetupScript(
                kitFolder, [&](const QString& text) { hop->run([&] { controller->appendConsole(text); }); },
                stop.get());
            hop->run([&] { controller->finishToolInstallation(succeeded); });
        });
    }
    // The order matters. Closing the hop first keeps a pending report from holding the thread
    // while this one waits in the join, and cancelling before the join keeps that wait from
    // lasting as long as a whole download.
    ~KitSetupTask()
    {
        hop_->close();
        stop_->cancel();
        if (thread_.joinable())
            thread_.join();
    }
    KitSetupTask(const KitSetupTask&) = delete;
    KitSetupTask& operator=(const KitSetupTask&) = delete;

private:
    // Shared with the thread's closure, so neither object depends on which side lets go first.
    std::shared_ptr<MainThreadHop> hop_;
    std::shared_ptr<CreateMLJobHandle> stop_;
    std::thread thread_;
};

// A lookup function set on the controller takes precedence over the kit's own search. A path that
// is not an existing folder counts as none, so callers have a single case to handle.
std::optional<QString> TrainerController::kitResourcesFolder() const
{
    const std::optional<QString> folder = kitResources_ ? kitResources_() : kit::kitResources();
    return folder && QFileInfo(*folder).isDir() ? folder : std::nullopt;
}

// Failure is not returned: without resources nothing happens, and an exception ends as a line in
// the console. A caller that needs working scripts must compare them afterwards, as
// kitScriptsReady does.
void TrainerController::prepareKit()
{
    const std::optional<QString> resources = kitResourcesFolder();
    if (!resources)
        return;
    try {
        // Another trainer instance may be refreshing the same folder; wait for it.
        withInstanceLock(QStringLiteral("rtdetr-kit"), [&] { kit::syncKitScripts(*resources, kit::kitFolder()); });
    } catch (const std::exception& error) {
        appendConsole(
            localizedFormat("[ScorvaneLive] Could not prepare the RT-DETR tools: %@", {errorDescription(error)}));
    }
}

// Missing resources count as a mismatch, because there is then nothing to compare the folder with,
// and the kit commands refuse to run.
bool TrainerController::kitScriptsMatch() const
{
    const std::optional<QString> resources = kitResourcesFolder();
    return resources && kit::kitScriptsMatch(*resources, kit::kitFolder());
}

void TrainerController::reportKitScriptsMismatch()
{
    refuseKitCommand(localized("The RT-DETR tools were not run."),
                     localized("The scripts in the RT-DETR folder do not match the ones inside the trainer and could "
                               "not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then "
                               "try again."));
}

// Changes the two texts and nothing else, so it fits refusals made before openRun, when no run has
// to be ended. The texts are announced before the sound, so the display already explains the
// alert.
void TrainerController::refuseKitCommand(const QString& status, const QString& details)
{
    status_ = status;
    details_ = details;
    notify();
    Q_EMIT soundRequested(SoundRequest::alert);
}

// Without the resources folder the text is empty rather than an error.
QString TrainerController::rtdetrLicenceText() const
{
    const std::optional<QString> resources = kitResourcesFolder();
    return resources ? kit::licenceText(*resources) : QString();
}

// Tests just that the marker exists, not what it holds. startRTDETRTraining asks this before a
// conversion without training.
bool TrainerController::lastRTDETRRunExists() const
{
    return QFileInfo::exists(lastRunMarker(kit::kitFolder(), kitRunName()));
}

// The flag goes up before the thread starts, because the thread's last report lowers it again
// through finishToolInstallation. While it is up, training, export, import and a second
// installation return at once.
void TrainerController::installRTDETRTools()
{
    if (isTraining_ || isInstallingRTDETRTools_)
        return;
    if (!kitScriptsReady())
        return;
    isInstallingRTDETRTools_ = true;
    status_ = localized("Installing the RT-DETR tools…");
    details_ = localized("Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the "
                         "trainer’s own folder. This takes a few minutes, once.");
    notify();
    // Replacing an earlier task runs its destructor once nothing else holds it, which joins the
    // earlier thread.
    setupTask_ = std::make_shared<KitSetupTask>(*this, kit::kitFolder());
}

// Called through the hop when the setup script has ended. The script's own success is not enough:
// the tools must also be found installed. The task object is left in place, since destroying it
// here would join the very thread whose report is being handled.
void TrainerController::finishToolInstallation(bool succeeded)
{
    isInstallingRTDETRTools_ = false;
    if (succeeded && rtdetrToolsInstalled()) {
        status_ = localized("RT-DETR tools installed.");
        details_ = localized("You can now train RT-DETR Float16 and Float32 detectors.");
        notify();
        Q_EMIT soundRequested(SoundRequest::glass);
        return;
    }
    refuseKitCommand(localized("The RT-DETR tools could not be installed."),
                     localizedFormat("See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and "
                                     "an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.",
                                     {pythonDownloadSite}));
}

// A refresh that fails does not keep the folder from being opened; this is also where the mismatch
// message sends the user to check write access.
void TrainerController::openRTDETRFolder()
{
    // While a kit process runs, its folder is shown as it is.
    if (!isTraining_ && !isInstallingRTDETRTools_)
        prepareKit();
    if (!desktop_.openFolder(kit::kitFolder()))
        refuseCommand(notShownInFileManagerMessage(kit::kitFolder()));
}

// Packing fills the second half of the bar: a fraction of 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The
// bar does not move back, so a later fraction of 0.2, which would give 0.6, leaves it at 0.75.
void TrainerController::applyPackingProgress(double fraction)
{
    // The fraction comes from a script; keep the bar within its range whatever it prints.
    trainingProgress_ = std::max(trainingProgress_, 0.5 + 0.5 * std::clamp(fraction, 0.0, 1.0));
    notify();
}

// The comparison decides, not the refresh. A refresh that failed on a folder whose scripts already
// match still lets the command go on, while one that silently did nothing is caught here.
bool TrainerController::kitScriptsReady()
{
    prepareKit();
    if (kitScriptsMatch())
        return true;
    reportKitScriptsMismatch();
    return false;
}

// A setting of 1 gives 5 passes, 50 stays 50, and 1000 gives 300.
qint64 TrainerController::kitEpochs() const
{
    return std::clamp<qint64>(rtdetrEpochs_, minimumKitEpochs, maximumKitEpochs);
}

// With convertOnly the last training is converted again without a new one. All refusals come
// before openRun, so they leave no open run behind; after openRun the worker must report one of
// the endings.
void TrainerController::startRTDETRTraining(bool convertOnly)
{
    if (isTraining_ || isInstallingRTDETRTools_)
        return;
    if (!rtdetrToolsInstalled()) {
        refuseKitCommand(localized("Training cannot start yet."), toolsMissingText());
        return;
    }
    // The conversion queued by importWindowsTraining passes through here too, so an import that
    // left no run marker ends with this refusal.
    if (convertOnly && !lastRTDETRRunExists()) {
        refuseKitCommand(localized("No RT-DETR training to convert yet."),
                         localized("Train an RT-DETR detector once; afterwards it can be converted to the other "
                                   "precision in a minute."));
        return;
    }
    if (!kitScriptsReady())
        return;

    // Whatever is not Float32 becomes Float16, createML included. That case can occur, because the
    // conversion after a Windows import starts without looking at the selected engine.
    const DetectorEngine precision = detectorEngine_ == DetectorEngine::rtdetrFloat32 ? DetectorEngine::rtdetrFloat32
                                                                                      : DetectorEngine::rtdetrFloat16;
    RTDETRRunInputs inputs;
    inputs.job = openRun(
        convertOnly ? localized("Converting the last RT-DETR training…") : localized("Training the RT-DETR detector…"),
        localized("Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. "
                  "Licence notes: NOTICE.md in the RT-DETR folder."));
    inputs.convertOnly = convertOnly;
    inputs.precision = precision == DetectorEngine::rtdetrFloat32 ? KitPrecision::float32 : KitPrecision::float16;
    inputs.options = preparationOptions();
    // An unset target model stands for all of them; the label is a display text and must not reach
    // the pipeline as a model name.
    if (selectedTargetModel_ != allTargetModelsLabel)
        inputs.targetModel = selectedTargetModel_;
    inputs.epochs = kitEpochs();
    inputs.kitFolder = kit::kitFolder();
    inputs.interpreter = kit::kitInterpreter();

    // The inputs are copied into the closure, so the worker does not read controller fields that
    // may change during the run. The outcome goes back through onMain, where the controller's
    // state may be touched.
    startWorker([inputs, precision](ControllerRunReporter& reporter) {
        try {
            const InstalledModel installed = runRTDETRPipeline(reporter, inputs);
            reporter.onMain([&](TrainerController& c) { c.reportRTDETRSuccess(installed.path, precision); });
        } catch (const std::exception& error) {
            const QString description = errorDescription(error);
            reporter.onMain([&](TrainerController& c) { c.reportRTDETRFailure(description, *inputs.job); });
        }
    });
}

// The precision is the one fixed when the run started. Reading detectorEngine_ here could name the
// wrong one if the selection has changed since.
void TrainerController::reportRTDETRSuccess(const QString& installedPath, DetectorEngine precision)
{
    endRunSucceeded(installedPath,
                    precision == DetectorEngine::rtdetrFloat32 ? localized("RT-DETR detector (Float32) installed.")
                                                               : localized("RT-DETR detector (Float16) installed."),
                    localized("ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model "
                              "Library next to your other models: press Refresh Core ML Model there, then Use to "
                              "switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import "
                              "the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later."));
}

// The handle decides, not the error text, since a stopped script also surfaces as an exception.
// After a cancel request any such exception therefore counts as a cancellation, and its
// description is not shown.
void TrainerController::reportRTDETRFailure(const QString& description, const CreateMLJobHandle& job)
{
    if (job.isCancelled())
        endRunCancelled(localized("Training cancelled."), localized("No new model was installed."));
    else
        endRunFailed(localized("Training failed."), description);
}

// Needs neither the installed RT-DETR tools nor their interpreter, since the training itself takes
// place on another computer. Ten images with five positive ones are enough; a single malformed
// label refuses the export.
void TrainerController::exportDatasetForWindows()
{
    if (isTraining_ || isInstallingRTDETRTools_)
        return;
    if (summary_.totalImages < 10 || summary_.positiveImages < 5 || summary_.malformedImages != 0) {
        refuseKitCommand(localized("Training cannot start yet."), localized("More samples/repairs needed"));
        return;
    }
    const std::optional<QString> zipPath = desktop_.chooseSaveFile(
        localized("Export Dataset for Windows"), windowsExportFileName(QDate::currentDate()), zipFilter());
    // Closing the dialog is not an error: the command ends with the status as it was.
    if (!zipPath || zipPath->isEmpty())
        return;
    if (!kitScriptsReady())
        return;
    // Any suitable Python found on the Mac will do, which is why this does not ask for the kit's
    // own interpreter as training and import do.
    const std::optional<QString> python = kit::findPython();
    if (!python) {
        refuseKitCommand(
            localized("The dataset could not be exported."),
            localizedFormat("No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.",
                            {pythonDownloadSite}));
        return;
    }

    WindowsExportInputs inputs;
    inputs.job = openRun(localized("Exporting the dataset for Windows…"), QString());
    inputs.options = preparationOptions();
    if (selectedTargetModel_ != allTargetModelsLabel)
        inputs.targetModel = selectedTargetModel_;
    inputs.epochs = kitEpochs();
    inputs.kitFolder = kit::kitFolder();
    inputs.interpreter = *python;
    inputs.zipPath = *zipPath;

    // The job handle travels inside the inputs, so it can still be asked about a cancellation
    // after the controller has dropped its own reference.
    startWorker([inputs](ControllerRunReporter& reporter) {
        try {
            runWindowsExport(reporter, inputs);
            reporter.onMain([&](TrainerController& c) { c.reportWindowsExportSuccess(inputs.zipPath); });
        } catch (const std::exception& error) {
            const QString description = errorDescription(error);
            reporter.onMain([&](TrainerController& c) {
                c.reportTransferFailure(description, *inputs.job, localized("The dataset could not be exported."));
            });
        }
    });
}

// The run ends without a model, so the last model path and training date stay as they were. The
// texts are set after finishRun, as in the other endings.
void TrainerController::reportWindowsExportSuccess(const QString& zipPath)
{
    isTraining_ = false;
    finishRun(true);
    status_ = localized("Dataset exported for Windows.");
    details_ = localized("Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When "
                         "the training there is done, bring its ZIP file back and press Import Windows Training…");
    notify();
    // The user has just chosen where the file goes, so a file viewer that cannot show it is no loss.
    static_cast<void>(desktop_.revealFile(zipPath));
    Q_EMIT soundRequested(SoundRequest::glass);
}

// Serves both export and import, which differ in the failure text alone. As with training, the
// handle tells a cancellation from a failure.
void TrainerController::reportTransferFailure(const QString& description, const CreateMLJobHandle& job,
                                              const QString& failureText)
{
    if (job.isCancelled())
        endRunCancelled(localized("Cancelled"), QString());
    else
        endRunFailed(failureText, description);
}

// Import is the first of two runs: it brings the training into the kit folder, then a conversion
// run makes the model from it. That second run is why the tools must be installed already, unlike
// for the export.
void TrainerController::importWindowsTraining()
{
    if (isTraining_ || isInstallingRTDETRTools_)
        return;
    if (!rtdetrToolsInstalled()) {
        refuseKitCommand(localized("Training cannot start yet."), toolsMissingText());
        return;
    }
    const std::optional<QString> zipPath = desktop_.chooseOpenFile(localized("Import Windows Training"), zipFilter());
    if (!zipPath || zipPath->isEmpty())
        return;
    if (!kitScriptsReady())
        return;

    WindowsImportInputs inputs;
    inputs.job = openRun(localized("Importing the Windows training…"), QString());
    inputs.kitFolder = kit::kitFolder();
    inputs.interpreter = kit::kitInterpreter();
    inputs.zipPath = *zipPath;

    startWorker([inputs](ControllerRunReporter& reporter) {
        try {
            runWindowsImport(reporter, inputs);
            reporter.onMain([](TrainerController& c) {
                // Must be lowered before the queued call arrives, because startRTDETRTraining
                // returns at once while it is set. No sound is played here; the conversion's own
                // ending gives it.
                c.isTraining_ = false;
                c.finishRun(true);
                // The conversion is a run of its own. It starts once this worker has ended,
                // because starting a run waits for the previous worker.
                QMetaObject::invokeMethod(
                    &c, [&c] { c.startRTDETRTraining(true); }, Qt::QueuedConnection);
            });
        } catch (const std::exception& error) {
            const QString description = errorDescription(error);
            reporter.onMain([&](TrainerController& c) {
                c.reportTransferFailure(description, *inputs.job,
                                        localized("The Windows training could not be imported."));
            });
        }
    });
}

} // namespace scorvane
