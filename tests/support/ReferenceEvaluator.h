#pragma once

#include "learning/coreml/ModelFormat.pb.h"

#include <QImage>

#include <map>
#include <string>
#include <vector>

namespace scorvane::learning::engine {

// Runs a neural-network classifier model, layer by layer, the way a Core ML runtime
// defines its layers, on one picture. It exists to check written models against the
// trained ones, so it favours plain, literal semantics over speed. Throws
// TrainingError(invalidModel) for a model or layer kind it does not know.
std::map<std::string, double> evaluateClassifier(const coreml::Model& model, const QImage& picture);

// Runs a neural-network model (for example the first part of a detector pipeline) on one
// picture the same way and returns every declared output, flattened row-major.
std::map<std::string, std::vector<double>> evaluateNeuralNetwork(const coreml::Model& model, const QImage& picture);

} // namespace scorvane::learning::engine
