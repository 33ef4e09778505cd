#pragma once

#include <QString>

namespace scorvane {

// The About panel's version text: the version, then a blank and "(build N)" when the build
// text is not empty. Version 1.4 and build 27 give "1.4 (build 27)".
[[nodiscard]] QString aboutVersionText(const QString& version, const QString& build);

} // namespace scorvane
