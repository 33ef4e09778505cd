#pragma once

#include "results/ConfirmerValidation.h"
#include "results/DetectorValidation.h"
#include "results/TrainingCurves.h"

#include <QString>

#include <variant>

namespace scorvane::results {

// Everything the results view and the results files show of one trained model: how it did on
// the validation pictures and the curves of its training. Immutable once made, so it can be
// shared between threads.
struct ValidationResults {
    std::variant<DetectorValidation, ConfirmerValidation> validation;
    TrainingCurves curves;
    // The run's working folder, where the results files are written.
    QString folder;

    [[nodiscard]] const DetectorValidation* detector() const { return std::get_if<DetectorValidation>(&validation); }
    [[nodiscard]] const ConfirmerValidation* confirmer() const { return std::get_if<ConfirmerValidation>(&validation); }
};

} // namespace scorvane::results
