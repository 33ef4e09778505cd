/*
 * Builds the Create ML folder's path from the support folder and the instance slot and creates it
 * on every call; mkpath() also succeeds when the folder already exists.
 */
#include "run/CreateMLWorkingFolder.h"

#include "platform/InstanceSlots.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/TrainerError.h"

#include <QDir>

namespace scorvane {

QString createMLWorkingFolder()
{
    const QString folder = QDir(paths::trainerSupportFolder())
                               .filePath(paths::perInstanceName(QStringLiteral("CreateML"), instanceSlot()));
    if (!QDir().mkpath(folder))
        throw TrainerError(localizedFormat("The folder %@ could not be created.", {folder}));
    return folder;
}

} // namespace scorvane
