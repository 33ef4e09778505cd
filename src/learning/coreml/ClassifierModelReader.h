#pragma once

#include "learning/ImageClassifier.h"

#include <QString>

namespace scorvane::learning::coreml {

// Reads a shot confirmer back from the Core ML file ImageClassifier::write made: the class
// labels and the trained head (the fixed feature layers are the same in every such file). The
// metrics are not stored in the file, so both read back empty. Throws TrainingError(fileSystem)
// when the file cannot be read and TrainingError(invalidModel) when it holds another kind of
// model.
ImageClassifier readClassifierModel(const QString& path);

} // namespace scorvane::learning::coreml
