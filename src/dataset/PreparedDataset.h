#pragma once

#include "dataset/ModelTrainingInfo.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace scorvane {

// A prepared training and validation set: the two folders, the report lines for the training
// log (in order) and the record of what the model is trained on.
struct PreparedDataset {
    QString train;
    QString validation;
    QStringList report;
    ModelTrainingInfo info;
    // The dataset file each picture copied into the two folders came from, by the copy's path;
    // empty when the pictures are not copies.
    QHash<QString, QString> sourceOfCopy;
};

// The text with every copy's path, and every copy's bare file name, replaced by the dataset file
// it came from, so that a message about a copy names the user's own file.
[[nodiscard]] QString withSourcePaths(QString text, const PreparedDataset& dataset);

} // namespace scorvane
