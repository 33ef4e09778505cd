#pragma once

#include "learning/DetectionAnnotations.h"
#include "learning/DetectionMetrics.h"

#include <QString>

#include <vector>

namespace scorvane::peer {

// Reads a peer detector's predictions file: a JSON object mapping a picture's file name to a
// list of {"x", "y", "width", "height", "confidence"} boxes in pixels of the stored picture,
// centred like annotations.json. Returns one list per picture of truth, in its order; a picture
// the file does not name gets no detections. Throws std::runtime_error naming the fault for
// unreadable JSON, a name that is not one of truth's pictures, or a box with a missing,
// non-finite or negative number.
[[nodiscard]] std::vector<std::vector<learning::ScoredBox>>
readPeerPredictions(const QString& path, const learning::AnnotatedPictures& truth);

} // namespace scorvane::peer
