#pragma once

#include "dataset/DatasetPreparationOptions.h"
#include "dataset/LabelBoxes.h"
#include "dataset/PreparationStop.h"
#include "dataset/PreparedDataset.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace scorvane {

// The pixel size stored in a picture file's header, read without decoding the picture; absent
// when it cannot be read or is not positive. No orientation is applied.
[[nodiscard]] std::optional<QSizeF> imagePixelSize(const QString& picture);

// The pixel boxes of a label file read under the label-file rules (at most maximumLabelFileBytes,
// strict UTF-8); a file that cannot be read that way gives no boxes.
[[nodiscard]] ConvertedBoxes convertLabelFile(const QString& label, std::optional<double> limit, QSizeF pictureSize);

// The start of the file names that prepareDetectorDataset gives the copies of one source's
// pictures ("allholes__" for the all-holes dataset).
[[nodiscard]] QString detectorCopyPrefix(QStringView source);

// Builds the object detector's dataset in workingFolder + "Dataset": the positive pictures of the
// enabled roots copied into "train" and "validation" as "source__model__file", each split with
// an "annotations.json" of pixel boxes (centre, width, height; origin top left). The previous
// "Dataset" is moved aside at once and removed in the background. The dataset folders themselves
// are only read. Throws TrainerError for too few examples, an impossible split or a split without
// labelled holes, and TrainerError with the file system's reason when a folder, a copy or a file
// cannot be written. Asks stop before each sample and throws PreparationStopped at its first
// yes. Runs on a worker thread.
[[nodiscard]] PreparedDataset prepareDetectorDataset(const DatasetPreparationOptions& options,
                                                     const std::optional<QString>& modelFilter,
                                                     const QString& workingFolder,
                                                     const PreparationStopRequest& stop = {});

// Waits until the previous outputs that preparations moved aside are removed (the process also
// waits for them when it exits).
void waitForPreviousOutputRemoval();

} // namespace scorvane
