/*
 * Holds the trainer's settings, dataset choices and status texts, and turns the chosen folders
 * into the counts that decide whether training may start. Setters change a member, write through
 * to the settings store where the choice is to outlast the session, and then announce it with
 * changed(). The scan combines both dataset sources into one summary, from which the model picker,
 * the readiness status and the start check are derived. The constructor restores the stored
 * choices and scans once, so a summary exists before any view asks for it. The destructor ends
 * background work in a fixed order.
 */
#include "controller/TrainerController.h"

#include "controller/AllHolesDatasetPath.h"
#include "controller/DemoDatasetCreation.h"
#include "controller/MainThreadHop.h"
#include "dataset/DatasetScan.h"
#include "install/ExportedModel.h"
#include "log/TrainingConsole.h"
#include "platform/DesktopActions.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "results/ValidationEvaluation.h"
#include "rtdetr/ChildProcesses.h"
#include "rtdetr/KitLocations.h"
#include "run/CreateMLJobHandle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace scorvane {

// Doubles as the value compared in selectedTargetModel_, so it stays the same in each language; a
// translated label would no longer match the selection after a language switch.
const QString TrainerController::allTargetModelsLabel = QStringLiteral("All Target Models");

// Choices without a stored value fall back to the defaults given here, for example 2000 iterations
// and 60 epochs. The new-impact folder is not read from the settings: it starts at the companion
// data folder each time. defaultAllHolesDatasetPath_ is declared before allHolesDatasetPath_ in
// the class, which lets the second be copied from the first.
TrainerController::TrainerController(SettingsStore& settings, Localization& localization, DesktopActions& desktop,
                                     TrainingPipelines pipelines, KitResourcesLookup kitResources, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , localization_(localization)
    , desktop_(desktop)
    , datasetPath_(paths::companionDataFolderTilde() + u'/' + paths::newImpactDatasetFolderName)
    , selectedTargetModel_(allTargetModelsLabel)
    , iterations_(settings.integer(settings_keys::createMLIterations).value_or(2000))
    , modelKind_(modelKindFromRawValue(settings.text(settings_keys::modelKind).value_or(QString())))
    , detectorEngine_(detectorEngineFromRawValue(settings.text(settings_keys::detectorEngine).value_or(QString())))
    , rtdetrEpochs_(settings.integer(settings_keys::rtdetrEpochs).value_or(60))
    , confirmerIterations_(settings.integer(settings_keys::confirmerIterations).value_or(50))
    , status_(localized("Ready. Scan the ScorvaneLive training dataset."))
    , trainingStage_(localized("Idle"))
    , includeNewImpactSamples_(settings.boolean(settings_keys::includeNewImpact).value_or(true))
    , includeAllHolesDataset_(settings.boolean(settings_keys::includeAllHoles).value_or(true))
    , defaultAllHolesDatasetPath_(resolveAllHolesDatasetPath(settings.text(settings_keys::allHolesPath)))
    , allHolesDatasetPath_(defaultAllHolesDatasetPath_)
    , tightenNormalBoxes_(settings.boolean(settings_keys::tightenBoxes).value_or(true))
    , tightenedBoxPixels_(settings.integer(settings_keys::tightenedBoxPixels).value_or(20))
    , console_(std::make_unique<TrainingConsole>())
    , pipelines_(std::move(pipelines))
    , kitResources_(std::move(kitResources))
{
    // Quitting stops every kit process that is still running; nothing else needs saving then.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(
            application, &QCoreApplication::aboutToQuit, this, [] { ChildProcesses::shared().stopAll(); },
            Qt::DirectConnection);
    prepareKit();
    // Scanning comes last because it overwrites status_ and details_; the texts a view first shows
    // are therefore the scan's result.
    scanDataset();
}

TrainerController::~TrainerController()
{
    // A worker still running must not wait for this thread: close its hop, stop its preparation
    // and its job, then wait.
    if (hop_)
        hop_->close();
    if (activeJob_) {
        activeJob_->requestStop();
        activeJob_->cancel();
    }
    // Has to come before the members are destroyed: a std::thread that is still joinable at
    // destruction ends the program.
    joinWorker();
    // Emptied by hand because members are destroyed in reverse order of declaration:
    // validationResults_ and its neighbours, declared after this map, would otherwise be gone
    // while evaluations were still being torn down.
    evaluations_.clear();
}

// Emits even when the assigned value equals the old one, so a receiver that answers changed() by
// calling a setter unconditionally would recurse. Assign all related members before calling it, as
// directly connected receivers read them during the emit.
void TrainerController::notify()
{
    Q_EMIT changed();
}

// Neither stored nor scanned: summary_ keeps describing the earlier folder until scanDataset runs.
void TrainerController::setDatasetPath(const QString& path)
{
    datasetPath_ = path;
    notify();
}

void TrainerController::setSelectedTargetModel(const QString& model)
{
    selectedTargetModel_ = model;
    notify();
}

// Emits changed() twice: first with the new switch and the old counts, then from the scan with
// matching counts.
void TrainerController::setIncludeNewImpactSamples(bool include)
{
    includeNewImpactSamples_ = include;
    settings_.setValue(settings_keys::includeNewImpact, include);
    notify();
    scanDataset();
}

void TrainerController::setIncludeAllHolesDataset(bool include)
{
    includeAllHolesDataset_ = include;
    settings_.setValue(settings_keys::includeAllHoles, include);
    notify();
    scanDataset();
}

// Does not scan by itself, which lets finishDemoDataset set both folders and then scan once.
void TrainerController::setAllHolesDatasetPath(const QString& path)
{
    allHolesDatasetPath_ = path;
    settings_.setValue(settings_keys::allHolesPath, path);
    notify();
}

void TrainerController::setTightenNormalBoxes(bool tighten)
{
    tightenNormalBoxes_ = tighten;
    settings_.setValue(settings_keys::tightenBoxes, tighten);
    notify();
}

// Keeps and stores the number as entered; preparationOptions limits it when a run needs it.
void TrainerController::setTightenedBoxPixels(qint64 pixels)
{
    tightenedBoxPixels_ = pixels;
    settings_.setValue(settings_keys::tightenedBoxPixels, pixels);
    notify();
}

void TrainerController::setModelKind(TrainerModelKind kind)
{
    modelKind_ = kind;
    settings_.setValue(settings_keys::modelKind, rawValue(kind));
    notify();
}

// Stored even while the confirmer is selected, where it has no effect, so the choice is still
// there on returning to the detector.
void TrainerController::setDetectorEngine(DetectorEngine engine)
{
    detectorEngine_ = engine;
    settings_.setValue(settings_keys::detectorEngine, rawValue(engine));
    notify();
}

void TrainerController::setIterations(qint64 iterations)
{
    iterations_ = iterations;
    settings_.setValue(settings_keys::createMLIterations, iterations);
    notify();
}

void TrainerController::setConfirmerIterations(qint64 iterations)
{
    confirmerIterations_ = iterations;
    settings_.setValue(settings_keys::confirmerIterations, iterations);
    notify();
}

void TrainerController::setRtdetrEpochs(qint64 epochs)
{
    rtdetrEpochs_ = epochs;
    settings_.setValue(settings_keys::rtdetrEpochs, epochs);
    notify();
}

void TrainerController::setStatus(const QString& status)
{
    status_ = status;
    notify();
}

void TrainerController::setDetails(const QString& details)
{
    details_ = details;
    notify();
}

// An engine other than createML counts as RT-DETR, so a new DetectorEngine value lands on the kit
// path unless this test changes. The confirmer gives false whatever engine is stored.
bool TrainerController::usesRTDETR() const
{
    return modelKind_ == TrainerModelKind::detector && detectorEngine_ != DetectorEngine::createML;
}

// The all-models label is always first, which is why scanDataset can fall back to it even when no
// models were found.
QStringList TrainerController::targetModelOptions() const
{
    QStringList options{allTargetModelsLabel};
    options.append(summary_.targetModels);
    return options;
}

// A source that is switched off leaves its root unset. Paths are kept in tilde form and expanded
// only here and at other points of use.
DatasetPreparationOptions TrainerController::preparationOptions() const
{
    DatasetPreparationOptions options;
    if (includeNewImpactSamples_)
        options.newImpactRoot = paths::expandTilde(datasetPath_);
    if (includeAllHolesDataset_)
        options.allHolesRoot = paths::expandTilde(allHolesDatasetPath_);
    options.tightenNormalBoxes = tightenNormalBoxes_;
    // Limits the box size to 6 to 120 pixels: 3 becomes 6, 200 becomes 120, and the default 20
    // passes unchanged.
    options.tightenedBoxPixels = std::clamp<qint64>(tightenedBoxPixels_, 6, 120);
    return options;
}

QString TrainerController::languageCode() const
{
    return localization_.languageCode();
}

// The new code must be set before the signal, since views fetch their texts again while it is
// emitted. status_ and details_ hold text already translated, so only building them again changes
// their language.
void TrainerController::chooseLanguage(const QString& code)
{
    localization_.setLanguageCode(code);
    Q_EMIT languageChanged();
    scanDataset();
}

void TrainerController::openDatasetFolder()
{
    // A missing folder is not reported: the file viewer simply has nothing to show.
    const QString folder = paths::expandTilde(datasetPath_);
    if (QFileInfo(folder).isDir() && !desktop_.openFolder(folder))
        refuseCommand(notShownInFileManagerMessage(folder));
}

void TrainerController::chooseDatasetFolder()
{
    const std::optional<QString> folder = desktop_.chooseFolder(localized("Select Scorvane AI Training Dataset"),
                                                                paths::nearestExistingFolder(datasetPath_));
    if (!folder)
        return;
    // Reached only when a folder was chosen; cancelling changes nothing. The model selection is
    // reset because it belonged to the previous folder's models.
    datasetPath_ = paths::abbreviateTilde(*folder);
    selectedTargetModel_ = allTargetModelsLabel;
    notify();
    scanDataset();
}

void TrainerController::showExportedModel()
{
    // The scorvane:: prefix is required: inside the class the plain name finds this method and
    // hides the free function. The message is shown without the alert sound, unlike in
    // refuseCommand.
    if (const std::optional<CommandMessage> message = scorvane::showExportedModel(settings_, desktop_)) {
        status_ = message->status;
        details_ = message->details;
        notify();
    }
}

void TrainerController::openInstalledModelFolder()
{
    if (const std::optional<CommandMessage> message = scorvane::openInstalledModelFolder(desktop_))
        refuseCommand(*message);
}

// Sets both texts before a single changed(), so views never pair a new status with old details, as
// they could through setStatus and setDetails.
void TrainerController::refuseCommand(const CommandMessage& message)
{
    status_ = message.status;
    details_ = message.details;
    notify();
    Q_EMIT soundRequested(SoundRequest::alert);
}

void TrainerController::rememberExportName(const QString& exportName)
{
    settings_.setValue(settings_keys::lastExportName, exportName);
}

// Counts into a fresh local summary and assigns it in one step, so a source that is off or missing
// contributes zero instead of its earlier numbers. A missing folder adds a note but does not stop
// the other source from being scanned.
void TrainerController::scanDataset()
{
    QStringList notes;
    DatasetSummary summary;
    QSet<QString> models;

    if (includeNewImpactSamples_) {
        if (const auto counts = scanDatasetRoot(paths::expandTilde(datasetPath_))) {
            summary.totalImages = counts->total;
            summary.positiveImages = counts->positive;
            summary.negativeImages = counts->negative;
            summary.malformedImages = counts->malformed;
            summary.preShotImages = counts->preShot;
            summary.preShotPositiveImages = counts->preShotPositive;
            models.unite(counts->targetModels);
        } else {
            notes.append(localized("New-impact dataset not found (expected images/train and labels/train)."));
        }
    }
    if (includeAllHolesDataset_) {
        if (const auto counts = scanDatasetRoot(paths::expandTilde(allHolesDatasetPath_))) {
            // Added to the first source's counts: 40 new-impact and 60 all-holes images give
            // totalImages 100 and allHolesImages 60. Pre-shot counts are not taken from here, so
            // the confirmer's samples come from the new-impact source alone.
            summary.totalImages += counts->total;
            summary.positiveImages += counts->positive;
            summary.negativeImages += counts->negative;
            summary.malformedImages += counts->malformed;
            summary.allHolesImages = counts->total;
            summary.allHolesPositiveImages = counts->positive;
            models.unite(counts->targetModels);
        } else {
            notes.append(localized(
                "All-holes dataset not found yet. Create it in ScorvaneLive: Training Model > All visible holes."));
        }
    }
    // The set merges model names found in both sources but has no stable order, hence the sort.
    summary.targetModels = QStringList(models.begin(), models.end());
    std::sort(summary.targetModels.begin(), summary.targetModels.end());
    summary_ = summary;

    // Must follow the assignment of summary_, which targetModelOptions reads. A selection missing
    // from the new scan would otherwise remain without an entry in the options.
    if (!targetModelOptions().contains(selectedTargetModel_))
        selectedTargetModel_ = allTargetModelsLabel;

    QStringList lines;
    if (summary.totalImages < 1) {
        status_ = localized("Dataset not found or empty.");
        lines.append(localized("Enable at least one dataset source and check its folder."));
    } else {
        // Uses the same thresholds as canStartTraining; change both together. For the detector, 12
        // images with 4 positives are not enough, and one malformed label in either source blocks
        // both model kinds.
        const bool ready =
            modelKind_ == TrainerModelKind::detector
                ? summary.malformedImages == 0 && summary.totalImages >= 10 && summary.positiveImages >= 5
                : summary.malformedImages == 0 && summary.preShotPositiveImages >= 5;
        status_ = ready ? localized("Dataset is ready for Create ML training.")
                        : localized("Dataset scanned; more valid samples may be needed.");
        lines.append(localizedFormat("Found %@ images: %@ positive bullet-hole samples, %@ negative/background "
                                     "samples, %@ malformed or missing labels. All-holes dataset: %@ images.",
                                     {QString::number(summary.totalImages), QString::number(summary.positiveImages),
                                      QString::number(summary.negativeImages), QString::number(summary.malformedImages),
                                      QString::number(summary.allHolesImages)}));
        lines.append(
            localizedFormat("Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).",
                            {QString::number(summary.preShotImages), QString::number(summary.preShotPositiveImages)}));
    }
    details_ = (notes + lines).join(u' ');
    notify();
}

// Judges the last scan's summary against the current model kind, without reading the dataset
// again. The confirmer needs 5 positive pre-shot samples and has no minimum for the total.
bool TrainerController::canStartTraining() const
{
    const bool enough = modelKind_ == TrainerModelKind::confirmer
                            ? summary_.preShotPositiveImages >= 5
                            : summary_.positiveImages >= 5 && summary_.totalImages >= 10;
    if (!enough || summary_.malformedImages != 0)
        return false;
    // The kit is looked for only when RT-DETR is selected, so Create ML runs never depend on it.
    return !usesRTDETR() || rtdetrToolsInstalled();
}

bool TrainerController::rtdetrToolsInstalled() const
{
    // Asked afresh on each call, so a finished installation counts at once. Without kit:: the name
    // would resolve to this method and recurse endlessly.
    return kit::rtdetrToolsInstalled();
}

} // namespace scorvane
