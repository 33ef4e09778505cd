/*
 * Sorts indices into groups in one pass: a hash maps each case-folded name to a group's position,
 * so later indices join the group that the first one opened.
 */
#include "dataset/SameNameGroups.h"

#include <QHash>

namespace scorvane {

std::vector<std::vector<qsizetype>> sameNameGroups(qsizetype count,
                                                   const std::function<std::optional<QString>(qsizetype)>& nameOf)
{
    std::vector<std::vector<qsizetype>> groups;
    QHash<QString, std::size_t> groupOfName;
    for (qsizetype i = 0; i < count; ++i) {
        const std::optional<QString> name = nameOf(i);
        if (!name)
            continue;
        const QString key = name->toCaseFolded();
        const auto found = groupOfName.constFind(key);
        if (found != groupOfName.cend()) {
            groups[*found].push_back(i);
        } else {
            // The size is read before the push, so it is the new group's position.
            groupOfName.insert(key, groups.size());
            groups.push_back({i});
        }
    }
    return groups;
}

} // namespace scorvane
