#pragma once

#include "controller/RemainingTimeEstimate.h"
#include "controller/TrainerTypes.h"
#include "controller/TrainingPipelines.h"
#include "dataset/DatasetPreparationOptions.h"
#include "dataset/DatasetSummary.h"
#include "platform/SoundRequest.h"
#include "results/TrainingCurves.h"
#include "run/RunReporter.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

#include <memory>
#include <optional>
#include <thread>

class QTimer;

namespace scorvane::results {
class ValidationEvaluation;
struct TrainedModel;
struct ValidationResults;
} // namespace scorvane::results

namespace scorvane {

namespace testing {
struct RunDriver;
} // namespace testing

class ControllerRunReporter;
class CreateMLJobHandle;
class DemoDatasetCreation;
struct CommandMessage;
class DesktopActions;
class Localization;
class MainThreadHop;
class SettingsStore;
class TrainingConsole;

// The one observable controller of a process: every setting, the dataset summary, the run
// state and the status texts live here, and every window command is one of its operations.
// Any assignment of an observable property emits changed(). Main thread only.
class TrainerController : public QObject {
    Q_OBJECT

public:
    // Where the program's master copy of the RT-DETR kit is, asked whenever the kit folder is
    // refreshed or compared; absent when the program carries none.
    using KitResourcesLookup = std::function<std::optional<QString>()>;

    // kitResources: by default the copy installed beside the program (kit::kitResources).
    TrainerController(SettingsStore& settings, Localization& localization, DesktopActions& desktop,
                      TrainingPipelines pipelines = {}, KitResourcesLookup kitResources = {},
                      QObject* parent = nullptr);
    ~TrainerController() override;

    // The fixed label of the all-target-models choice; it is not translated.
    static const QString allTargetModelsLabel;

    // Dataset choices.
    [[nodiscard]] const QString& datasetPath() const { return datasetPath_; }
    void setDatasetPath(const QString& path);
    [[nodiscard]] const QString& selectedTargetModel() const { return selectedTargetModel_; }
    void setSelectedTargetModel(const QString& model);
    [[nodiscard]] bool includeNewImpactSamples() const { return includeNewImpactSamples_; }
    void setIncludeNewImpactSamples(bool include);
    [[nodiscard]] bool includeAllHolesDataset() const { return includeAllHolesDataset_; }
    void setIncludeAllHolesDataset(bool include);
    [[nodiscard]] const QString& allHolesDatasetPath() const { return allHolesDatasetPath_; }
    void setAllHolesDatasetPath(const QString& path);
    [[nodiscard]] bool tightenNormalBoxes() const { return tightenNormalBoxes_; }
    void setTightenNormalBoxes(bool tighten);
    [[nodiscard]] qint64 tightenedBoxPixels() const { return tightenedBoxPixels_; }
    void setTightenedBoxPixels(qint64 pixels);
    [[nodiscard]] const DatasetSummary& summary() const { return summary_; }

    // Model choices.
    [[nodiscard]] TrainerModelKind modelKind() const { return modelKind_; }
    void setModelKind(TrainerModelKind kind);
    [[nodiscard]] DetectorEngine detectorEngine() const { return detectorEngine_; }
    void setDetectorEngine(DetectorEngine engine);
    [[nodiscard]] qint64 iterations() const { return iterations_; }
    void setIterations(qint64 iterations);
    [[nodiscard]] qint64 confirmerIterations() const { return confirmerIterations_; }
    void setConfirmerIterations(qint64 iterations);
    [[nodiscard]] qint64 rtdetrEpochs() const { return rtdetrEpochs_; }
    void setRtdetrEpochs(qint64 epochs);
    [[nodiscard]] bool isInstallingRTDETRTools() const { return isInstallingRTDETRTools_; }

    // Status block.
    [[nodiscard]] const QString& status() const { return status_; }
    void setStatus(const QString& status);
    [[nodiscard]] const QString& details() const { return details_; }
    void setDetails(const QString& details);

    // Run state.
    [[nodiscard]] bool isTraining() const { return isTraining_; }
    [[nodiscard]] double trainingProgress() const { return trainingProgress_; }
    [[nodiscard]] const QString& trainingStage() const { return trainingStage_; }
    [[nodiscard]] double elapsedTrainingTime() const { return elapsedTrainingTime_; }
    [[nodiscard]] std::optional<double> estimatedRemainingTime() const { return estimatedRemainingTime_; }
    [[nodiscard]] bool progressIsEstimated() const { return progressIsEstimated_; }
    [[nodiscard]] const QString& lastModelPath() const { return lastModelPath_; }
    [[nodiscard]] const std::optional<QDateTime>& lastTrainingDate() const { return lastTrainingDate_; }
    [[nodiscard]] const std::shared_ptr<CreateMLJobHandle>& activeJob() const { return activeJob_; }
    [[nodiscard]] QString progressPercentText() const;
    [[nodiscard]] QString remainingTimeText() const;

    // The training log: the one way any producer writes to it, and what the log view shows.
    void appendConsole(const QString& text);
    [[nodiscard]] TrainingConsole& console() { return *console_; }

    // Derived values.
    [[nodiscard]] bool usesRTDETR() const;
    [[nodiscard]] QStringList targetModelOptions() const;
    [[nodiscard]] DatasetPreparationOptions preparationOptions() const;
    [[nodiscard]] const QString& defaultAllHolesDatasetPath() const { return defaultAllHolesDatasetPath_; }

    // Interface language: the stored code, empty for the system default.
    [[nodiscard]] QString languageCode() const;
    // Stores the choice, tells the window to re-render and rescans so status texts follow.
    void chooseLanguage(const QString& code);

    // Commands.
    void openDatasetFolder();
    void chooseDatasetFolder();
    // Reveals the exported copy of the last installed model for transfer to a phone or tablet.
    void showExportedModel();
    void openInstalledModelFolder();
    void scanDataset();
    // "Create Demo Dataset…": asks for a folder, writes both demo datasets there on a thread of
    // their own and, when done, points both dataset folders at them and scans.
    void createDemoDataset();
    [[nodiscard]] bool isCreatingDemoDataset() const { return demoCreation_ != nullptr; }
    // The fraction of the demo pictures written so far.
    [[nodiscard]] double demoDatasetProgress() const { return demoDatasetProgress_; }
    // Where the folder chooser of createDemoDataset starts.
    [[nodiscard]] static QString defaultDemoDatasetFolder();
    [[nodiscard]] bool canStartTraining() const;
    void startTraining();
    void cancelTraining();

Q_SIGNALS:
    // Any observable property was assigned.
    void changed();
    // The interface language changed; views set their texts again.
    void languageChanged();
    // The application shell plays the sound.
    void soundRequested(scorvane::SoundRequest sound);
    // A message was appended to the training log, as its producer wrote it (escape codes included).
    void consoleAppended(const QString& text);

private:
    // Runs reach the controller only through their reporter, and tests drive it as a run would.
    friend class ControllerRunReporter;
    friend struct testing::RunDriver;

    // Run operations a run carries out through its reporter, on the main thread.
    void beginRun();
    void reportStage(const QString& stage, double progress, bool estimated);
    void finishRun(bool succeeded);
    void applyTrainingProgress(const ProgressBand& band, double fraction, double secondsSinceStart);
    void rememberExportName(const QString& exportName);
    void endRunSucceeded(const std::optional<QString>& installedPath, const QString& status, const QString& details);
    void endRunFailed(const QString& status, const QString& details);
    void endRunCancelled(const QString& status, const QString& details);
    void addTrainingProgress(const std::vector<learning::TrainingProgressEntry>& entries);
    void addValidationPass(qint64 pass, std::optional<double> recall, std::optional<double> falseAcceptRate);
    // Measures the trained model on its validation pictures in the background and writes the results
    // files; a newer model or run replaces the work.
    void evaluateTrainedModel(const results::TrainedModel& model);
    // Packing progress of the Windows export: the bar rises to at least 0.5 + 0.5 x fraction.
    void applyPackingProgress(double fraction);

    void notify();
    // Shows why a command did nothing, with the alert sound.
    void refuseCommand(const CommandMessage& message);
    void finishDemoDataset(const QString& folder, const QString& error);
    void startCreateMLRun(const CreateMLPipeline& pipeline, const QString& details, qint64 iterations,
                          qint64 minimumIterations, qint64 maximumIterations);
    // Marks a run as started with its status texts (beginRun) and returns its new job handle,
    // which becomes activeJob.
    std::shared_ptr<CreateMLJobHandle> openRun(const QString& status, const QString& details);
    // Runs body on the run's worker thread (after the previous worker has ended) with the reporter
    // the run reports through; nothing runs once the controller is gone.
    void startWorker(std::function<void(ControllerRunReporter& reporter)> body);
    void joinWorker();
    // Refreshes the shared RT-DETR kit folder from the program's copy; the kit subsystem supplies it.
    void prepareKit();
    // The kit's master copy, when the lookup names a folder that exists.
    [[nodiscard]] std::optional<QString> kitResourcesFolder() const;

    SettingsStore& settings_;
    Localization& localization_;
    DesktopActions& desktop_;

    QString datasetPath_;
    QString selectedTargetModel_;
    qint64 iterations_ = 2000;
    DatasetSummary summary_;
    TrainerModelKind modelKind_ = TrainerModelKind::confirmer;
    DetectorEngine detectorEngine_ = DetectorEngine::createML;
    bool isInstallingRTDETRTools_ = false;
    qint64 rtdetrEpochs_ = 60;
    qint64 confirmerIterations_ = 50;
    QString status_;
    QString details_;
    bool isTraining_ = false;
    QString lastModelPath_;
    std::optional<QDateTime> lastTrainingDate_;
    double trainingProgress_ = 0;
    QString trainingStage_;
    double elapsedTrainingTime_ = 0;
    std::optional<double> estimatedRemainingTime_;
    RemainingTimeEstimate remainingTime_;
    bool progressIsEstimated_ = true;
    std::optional<QDateTime> overallTrainingStartedAt_;
    std::shared_ptr<CreateMLJobHandle> activeJob_;
    bool includeNewImpactSamples_ = true;
    bool includeAllHolesDataset_ = true;
    QString defaultAllHolesDatasetPath_;
    QString allHolesDatasetPath_;
    bool tightenNormalBoxes_ = true;
    qint64 tightenedBoxPixels_ = 20;

    std::unique_ptr<DemoDatasetCreation> demoCreation_;
    double demoDatasetProgress_ = 0;

    std::unique_ptr<TrainingConsole> console_;
    QTimer* progressTimer_ = nullptr;
    TrainingPipelines pipelines_;
    KitResourcesLookup kitResources_;
    std::shared_ptr<MainThreadHop> hop_;
    std::thread worker_;

    // Training curves and validation results (TrainerControllerResults.cpp).
public:
    // What the current (or last) run reported while it trained; emptied by beginRun.
    [[nodiscard]] const results::TrainingCurves& trainingCurves() const { return trainingCurves_; }
    // The last trained model's results once they are made; null before.
    [[nodiscard]] const std::shared_ptr<const results::ValidationResults>& validationResults() const
    {
        return validationResults_;
    }
    // While the validation pictures are checked: how many of how many are done.
    [[nodiscard]] bool isCheckingValidation() const { return evaluations_.contains(evaluationNumber_); }
    [[nodiscard]] std::pair<qint64, qint64> validationCheckProgress() const { return validationCheckProgress_; }
    // Why the last results could not be made or written, empty when they could.
    [[nodiscard]] const QString& validationResultsError() const { return validationResultsError_; }

private:
    // Clears the curves and the validation results; a running evaluation is cancelled.
    void resetTrainingResults();
    void resetTrainingValidation();

    results::TrainingCurves trainingCurves_;
    // The running evaluations by number: the current one, and replaced ones finishing their picture
    // in the background, so that replacing one never waits on this thread.
    std::map<quint64, std::unique_ptr<results::ValidationEvaluation>> evaluations_;
    quint64 evaluationNumber_ = 0;
    std::pair<qint64, qint64> validationCheckProgress_{0, 0};
    std::shared_ptr<const results::ValidationResults> validationResults_;
    QString validationResultsError_;
    // End of the results block.

    // RT-DETR kit commands and their run endings (TrainerControllerKit.cpp).
public:
    // Trains an RT-DETR detector with the kit, or with convertOnly converts and installs the last
    // finished training again, at the precision the engine picker shows.
    void startRTDETRTraining(bool convertOnly);
    // True when this instance's kit checkpoints hold a finished training.
    [[nodiscard]] bool lastRTDETRRunExists() const;
    void installRTDETRTools();
    void openRTDETRFolder();
    void exportDatasetForWindows();
    void importWindowsTraining();
    // True when the kit folder holds an identical copy of every file of the program's kit.
    [[nodiscard]] bool kitScriptsMatch() const;
    // True when the kit folder holds an interpreter and the training scripts.
    [[nodiscard]] bool rtdetrToolsInstalled() const;
    // The licence texts of the program's kit copy (see kit::licenceText), empty when it has none.
    [[nodiscard]] QString rtdetrLicenceText() const;

private:
    class KitSetupTask;
    // Called on the main thread when the kit's installer has ended.
    void finishToolInstallation(bool succeeded);
    // Refreshes the kit folder; false, with the mismatch reported, when its scripts still differ.
    [[nodiscard]] bool kitScriptsReady();
    void reportKitScriptsMismatch();
    // The stored RT-DETR passes within the range a kit training accepts.
    [[nodiscard]] qint64 kitEpochs() const;
    void refuseKitCommand(const QString& status, const QString& details);
    void reportRTDETRSuccess(const QString& installedPath, DetectorEngine precision);
    void reportRTDETRFailure(const QString& description, const CreateMLJobHandle& job);
    void reportWindowsExportSuccess(const QString& zipPath);
    void reportTransferFailure(const QString& description, const CreateMLJobHandle& job, const QString& failureText);

    // The running or last tool installation; stopped and joined when the controller goes.
    std::shared_ptr<KitSetupTask> setupTask_;
    // End of the RT-DETR kit block.
};

} // namespace scorvane
