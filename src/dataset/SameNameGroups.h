#pragma once

// Shared by the preparations that write one file per sample on several threads: samples whose
// files would have the same name must be written by one thread, in sample order, so that the
// outcome is the one of writing them one after the other. Any thread.

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace scorvane {

// The indices below count grouped by name, compared without case (for file systems that ignore
// it): each group in ascending order, the groups in the order of their first index. An index whose
// name is absent writes nothing and is in no group.
[[nodiscard]] std::vector<std::vector<qsizetype>>
sameNameGroups(qsizetype count, const std::function<std::optional<QString>(qsizetype)>& nameOf);

} // namespace scorvane
