#pragma once

#include "dataset/ModelTrainingInfo.h"
#include "learning/ModelMetadata.h"

#include <QString>

namespace scorvane {

// The metadata every Create ML model of the trainer carries: author, licence and version, the
// given description, and the "scorvane.training." entries of what it was trained on. The texts
// are stored as they are, whatever the interface language.
[[nodiscard]] learning::ModelMetadata createMLModelMetadata(const QString& shortDescription,
                                                            const ModelTrainingInfo& info);

} // namespace scorvane
