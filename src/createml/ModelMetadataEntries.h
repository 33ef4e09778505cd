#pragma once

#include "createml/TrainingFramework.h"
#include "dataset/ModelTrainingInfo.h"

#include <QString>

namespace scorvane {

// The metadata every Create ML model of the trainer carries: author, licence and version, the
// given description, and the "scorvane.training." entries of what it was trained on. The texts
// are stored as they are, whatever the interface language.
[[nodiscard]] createml::ModelMetadata createMLModelMetadata(const QString& shortDescription,
                                                            const ModelTrainingInfo& info);

} // namespace scorvane
