/*
 * Builds a fresh metadata value from fixed texts, the caller's description and the key/value pairs
 * trainingMetadataEntries derives from info; attaching it to a model is left to the caller.
 */
#include "createml/ModelMetadataEntries.h"

#include "dataset/ModelTrainingInfoEncoding.h"

namespace scorvane {

createml::ModelMetadata createMLModelMetadata(const QString& shortDescription, const ModelTrainingInfo& info)
{
    createml::ModelMetadata metadata;
    metadata.author = QStringLiteral("Scorvane AI Trainer (Apple Create ML)");
    metadata.shortDescription = shortDescription;
    metadata.license =
        QStringLiteral("Owned by the model creator. Trained with Apple Create ML; no third-party licence.");
    metadata.version = QStringLiteral("1.0");
    // Held in a named map because begin() and end() must come from the same object.
    const QMap<QString, QString> entries = trainingMetadataEntries(info);
    for (auto it = entries.begin(); it != entries.end(); ++it)
        metadata.additional.emplace(it.key(), it.value());
    return metadata;
}

} // namespace scorvane
