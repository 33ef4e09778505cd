#pragma once

#include "dataset/ModelTrainingInfo.h"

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
};

} // namespace scorvane
