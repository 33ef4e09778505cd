#pragma once

#include "dataset/DatasetPreparationOptions.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

// The exchange with the trainer's Windows edition: the dataset packed into a ZIP file for a
// training there, and the finished training unpacked here for conversion.
namespace scorvane {

class CreateMLJobHandle;
class RunReporter;

// "Scorvane-RTDETR-Dataset-" + the date as yyyy-MM-dd + ".zip".
[[nodiscard]] QString windowsExportFileName(const QDate& today);

// What an export captures on the main thread when it starts.
struct WindowsExportInputs {
    DatasetPreparationOptions options;
    std::optional<QString> targetModel;
    qint64 epochs = 60; // already clamped to 5 to 300
    QString kitFolder;
    QString interpreter;
    QString zipPath;
    std::shared_ptr<CreateMLJobHandle> job;
};

// What an import captures on the main thread when it starts.
struct WindowsImportInputs {
    QString kitFolder;
    QString interpreter;
    QString zipPath;
    std::shared_ptr<CreateMLJobHandle> job;
};

// Stages the split dataset in the working folder's "WindowsDataset" and packs it with the epochs
// into zipPath; the staging folder is removed after success. Worker thread; throws on failure.
void runWindowsExport(RunReporter& reporter, const WindowsExportInputs& inputs);
// Unpacks a finished Windows training into the kit's checkpoints of this instance and the
// working folder's "Dataset". Worker thread; throws on failure.
void runWindowsImport(RunReporter& reporter, const WindowsImportInputs& inputs);

} // namespace scorvane
