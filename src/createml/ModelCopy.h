#pragma once

#include <QString>

namespace scorvane {

// Copies a written model (a file or a package folder) to path, replacing what is there. The copy
// is made beside path first and then renamed, so an existing model is only ever replaced by a
// complete one. Throws TrainerError with the file system's reason. Callable from any thread.
void saveModelCopy(const QString& written, const QString& path);

} // namespace scorvane
