#pragma once

#include <QString>

namespace scorvane::results {

// The target model a prepared picture belongs to, read from its name ("source__model__file"), or
// empty for a name of another form.
QString targetModelOfPicture(const QString& fileName);

} // namespace scorvane::results
