#pragma once

#include "learning/coreml/ModelFormat.pb.h"

#include <QString>

namespace scorvane::learning::coreml {

// Writes one model as a Core ML model file (the serialised message and nothing else),
// atomically. Throws TrainingError(fileSystem) with the file system's reason.
void writeModelFile(const Model& model, const QString& path);

// Reads a model file written by writeModelFile (or any Core ML file using the messages this
// framework knows). Throws TrainingError(fileSystem or invalidModel).
Model readModelFile(const QString& path);

} // namespace scorvane::learning::coreml
