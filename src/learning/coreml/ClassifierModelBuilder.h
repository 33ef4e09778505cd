#pragma once

#include "learning/ImageClassifier.h"
#include "learning/ModelMetadata.h"
#include "learning/coreml/ModelFormat.pb.h"

namespace scorvane::learning::coreml {

// Names of the classifier model's features.
inline constexpr const char* classifierInputName = "image";
inline constexpr const char* classLabelOutputName = "classLabel";
inline constexpr const char* classProbabilitiesOutputName = "classLabelProbs";

// Describes a trained image classifier as a Core ML neural-network classifier: the fixed
// feature extractor as layers, the head as an inner product and a softmax, the input
// picture, the two classifier outputs, the class labels and the metadata.
Model buildClassifierModel(const ImageClassifier& classifier, const ModelMetadata& metadata);

} // namespace scorvane::learning::coreml
