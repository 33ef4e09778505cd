#pragma once

#include <QString>

#include <vector>

namespace scorvane::learning {

// One folder per class, named after the class, each holding that class's pictures.
// Classes are ordered by name; that order is the order of the model's scores.
struct LabeledPictures {
    std::vector<QString> classLabels;
    std::vector<QString> files;
    std::vector<int> labels; // index into classLabels, one per file
};

// Lists the pictures of a "labeled directories" data source without decoding them.
// Throws TrainingError(invalidData) when the folder is missing, has fewer than two class
// folders, or a class folder holds no pictures.
LabeledPictures scanLabeledDirectories(const QString& folder);

} // namespace scorvane::learning
