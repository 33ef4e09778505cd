#pragma once

#include <QString>

#include <map>

namespace scorvane::learning {

// What a written model file says about itself. The additional entries are free text pairs
// stored beside the standard fields.
struct ModelMetadata {
    QString author;
    QString shortDescription;
    QString license;
    QString version;
    std::map<QString, QString> additional;
};

} // namespace scorvane::learning
