#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace scorvane::testing {

// One picture of a fixture dataset: where it lies below images/train, its label text (absent:
// no label file) and whether a pre-shot picture exists.
struct FixturePicture {
    QString relativePath;
    std::optional<QString> label;
    bool preShot = false;
};

// Writes a dataset root in the companion app's layout; false when a file could not be written.
// Pictures are empty files: the scan lists them and never decodes them.
[[nodiscard]] bool writeDataset(const QString& root, const std::vector<FixturePicture>& pictures);

// n pictures of target model model, named prefix0.png and so on, each with one valid box line
// (positive) or an empty label (negative).
std::vector<FixturePicture> pictures(const QString& model, const QString& prefix, int n, bool positive,
                                     bool preShot = false);

// The default locations of the two datasets inside the sandbox home.
[[nodiscard]] QString newImpactRoot();
[[nodiscard]] QString allHolesRoot();

} // namespace scorvane::testing
