/*
 * Copies a written model to the path the user chose, going through a temporary sibling so that a
 * failed copy leaves an existing model there untouched.
 */
#include "createml/ModelCopy.h"

#include "install/FileOperations.h"
#include "platform/Localization.h"
#include "platform/TrainerError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace scorvane {

void saveModelCopy(const QString& written, const QString& path)
{
    // Lies beside the target, so the final step is a rename within one folder; a leftover from an
    // interrupted save is cleared first.
    const QString temporary = path + QStringLiteral(".saving");
    install_files::removeItem(temporary);
    std::error_code error = install_files::copyItem(written, temporary);
    if (!error) {
        // A package folder cannot be renamed over an existing one, so the old copy goes first.
        if (QFileInfo(path).isDir())
            install_files::removeItem(path);
        std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(path).toStdString(),
                                error);
    }
    // Reached by a failed copy as well as a failed rename.
    if (error) {
        install_files::removeItem(temporary);
        throw TrainerError(localizedFormat("The model could not be copied to %@: %@",
                                           {QDir::toNativeSeparators(path), QString::fromStdString(error.message())}));
    }
}

} // namespace scorvane
