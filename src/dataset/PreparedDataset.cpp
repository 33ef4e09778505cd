#include "dataset/PreparedDataset.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace scorvane {

QString withSourcePaths(QString text, const PreparedDataset& dataset)
{
    // Whole paths first, so that their file names are not replaced inside them; longer names
    // before shorter ones, so that a name never replaces part of a longer one.
    std::vector<std::pair<QString, QString>> paths;
    std::vector<std::pair<QString, QString>> names;
    for (auto copy = dataset.sourceOfCopy.cbegin(); copy != dataset.sourceOfCopy.cend(); ++copy) {
        paths.emplace_back(copy.key(), copy.value());
        names.emplace_back(QFileInfo(copy.key()).fileName(), copy.value());
    }
    const auto longerFirst = [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); };
    std::sort(paths.begin(), paths.end(), longerFirst);
    std::sort(names.begin(), names.end(), longerFirst);
    for (const auto* replacements : {&paths, &names})
        for (const auto& [copy, source] : *replacements)
            if (text.contains(copy))
                text.replace(copy, source);
    return text;
}

} // namespace scorvane
