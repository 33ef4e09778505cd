#pragma once

#include "dataset/DatasetPreparationOptions.h"
#include "install/ModelInstaller.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The RT-DETR training and conversion pipeline: the kit's three scripts run one after another,
// then the converted package is installed for the companion app.
namespace scorvane {

class CreateMLJobHandle;
class RunReporter;

enum class KitPrecision { float16, float32 };

// "trainer" for instance slot 1, else "trainer-" + slot: the kit's checkpoint folder of this instance.
[[nodiscard]] QString kitRunName(qint64 slot);
[[nodiscard]] QString kitRunName();
// "RTDETR" for slot 1, else "RTDETR-" + slot.
[[nodiscard]] QString rtdetrWorkingFolderName(qint64 slot);
// The parent of the Create ML working folder + rtdetrWorkingFolderName, created with its parents.
// Throws TrainerError when it cannot be created.
[[nodiscard]] QString rtdetrWorkingFolder();
// kitFolder + "work/checkpoints/" + runName + "/best/config.json": written by a finished training.
[[nodiscard]] QString lastRunMarker(const QString& kitFolder, const QString& runName);

// "RTDETR-Float16" or "RTDETR-Float32".
[[nodiscard]] QString precisionLabel(KitPrecision precision);
// "BulletHoleDetector-" + precisionLabel + ".mlpackage".
[[nodiscard]] QString rtdetrPackageName(KitPrecision precision);

// The arguments of "export_dataset.py" writing the training and validation sets to outFolder.
// A switched-off new-impact source is passed as workingFolder + "none", a folder that does not exist.
[[nodiscard]] QStringList exportDatasetArguments(const QString& outFolder, const DatasetPreparationOptions& options,
                                                 const QString& workingFolder,
                                                 const std::optional<QString>& targetModel);
[[nodiscard]] QStringList trainArguments(const QString& datasetFolder, const QString& runName, qint64 epochs);
// The arguments of "export_coreml.py"; the converted model is checked against datasetFolder's
// pictures when it holds "validation/annotations.json" now.
[[nodiscard]] QStringList convertArguments(const QString& runName, const QString& packagePath,
                                           const QString& datasetFolder, KitPrecision precision);

// What an RT-DETR run captures on the main thread when it starts.
struct RTDETRRunInputs {
    bool convertOnly = false;
    KitPrecision precision = KitPrecision::float16;
    DatasetPreparationOptions options;
    std::optional<QString> targetModel;
    qint64 epochs = 60; // already clamped to 5 to 300
    QString kitFolder;
    QString interpreter;
    std::shared_ptr<CreateMLJobHandle> job;
};

// The body of an RT-DETR run, on the run's worker thread: export, train, convert (only convert
// when convertOnly) and install. Returns the installed model; throws on failure and on cancel.
InstalledModel runRTDETRPipeline(RunReporter& reporter, const RTDETRRunInputs& inputs);

} // namespace scorvane
