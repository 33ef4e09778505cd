#pragma once

#include "learning/ModelMetadata.h"
#include "learning/ObjectDetector.h"
#include "learning/coreml/ModelFormat.pb.h"

namespace scorvane::learning::coreml {

// Names of the detector model's features.
inline constexpr const char* detectorImageInputName = "image";
inline constexpr const char* iouThresholdInputName = "iouThreshold";
inline constexpr const char* confidenceThresholdInputName = "confidenceThreshold";
inline constexpr const char* confidenceOutputName = "confidence";
inline constexpr const char* coordinatesOutputName = "coordinates";
inline constexpr const char* rawConfidenceName = "raw_confidence";
inline constexpr const char* rawCoordinatesName = "raw_coordinates";
// The layer that scales the picture's mean log width by Network::pictureSizeWeight ("x" before
// it), which the reader takes the weight from.
inline constexpr const char* pictureLogSizePart = "_picture_log_size_part";
// The layer exp(-sizeMisfitPenalty x ...) whose scale the reader takes the penalty from.
inline constexpr const char* sizeFitName = "size_fit";

// Describes a trained object detector as a Core ML pipeline: a neural network that gives a
// score and a box (normalised centre x, centre y, width, height) for every grid cell of
// its tile-sized input picture, then non-maximum suppression with the detector's
// thresholds as defaults that callers may override. The metadata goes to the pipeline.
Model buildDetectorModel(const ObjectDetector& detector, const ModelMetadata& metadata);

} // namespace scorvane::learning::coreml
