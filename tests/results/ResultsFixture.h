#pragma once

#include "results/ValidationResults.h"

#include <QString>

namespace scorvane::testing {

// Validation results small enough to check by hand, with real picture files in folder:
//
// Detector (stored threshold 0.5, three 400 x 300 pictures):
//   Fox "a": two holes; boxes 0.9 on the first hole, 0.6 on nothing, 0.3 on the second hole.
//   Fox "b": one hole, no box.
//   B9  "c": no hole; one box 0.8.
// At threshold 0 that is 2 found, 1 missed, 2 false alarms; at 0.5 1 found, 2 missed, 2 false
// alarms; at 1 nothing found, 3 missed.
//
// Confirmer: four before/after pictures: new holes scored 0.9 and 0.2, no new holes scored 0.7
// and 0.1.
results::ValidationResults detectorResultsFixture(const QString& folder);
results::ValidationResults confirmerResultsFixture(const QString& folder);

} // namespace scorvane::testing
