#pragma once

#include "learning/ObjectDetector.h"

#include <QString>

namespace scorvane::learning::coreml {

// Reads a hole detector back from the Core ML file ObjectDetector::write made: the network's
// layers, the class label and the suppression thresholds. The metrics are not stored in
// the file, so both read back empty. Throws TrainingError(fileSystem) when the file cannot be
// read and TrainingError(invalidModel) when it holds another kind of model.
ObjectDetector readDetectorModel(const QString& path);

} // namespace scorvane::learning::coreml
