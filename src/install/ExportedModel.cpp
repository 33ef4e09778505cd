/*
 * Picks an exported model by name and asks the desktop to reveal it, or creates and opens the
 * folder that holds the installed one. The stored name becomes a short candidate list, and the
 * first path that exists is revealed. Both commands return nullopt on success and otherwise a
 * message for the window. Folders are looked up again on each call, so nothing is remembered in
 * between.
 */
#include "install/ExportedModel.h"

#include "install/ModelInstaller.h"
#include "platform/DesktopActions.h"
#include "platform/Localization.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace scorvane {

QStringList exportedModelCandidates(const std::optional<QString>& lastExportName)
{
    // An empty stored name would make the export folder itself the "model".
    const QString preferred = lastExportName && !lastExportName->isEmpty() ? *lastExportName : defaultExportName;
    // With nothing stored the list is BulletHoleDetector.mlmodel, BulletHoleConfirmer.mlmodel.
    // With the confirmer's name stored the two change places, and a different name gives three
    // entries.
    QStringList candidates{preferred};
    for (const QString& name : {confirmerModelFileName, defaultExportName}) {
        if (name != preferred)
            candidates.append(name);
    }
    return candidates;
}

std::optional<QString> findExportedModel(const QString& exportFolder, const std::optional<QString>& lastExportName)
{
    const QDir folder(exportFolder);
    for (const QString& name : exportedModelCandidates(lastExportName)) {
        const QString path = folder.filePath(name);
        if (QFileInfo::exists(path))
            return path;
    }
    return std::nullopt;
}

CommandMessage noExportedModelMessage()
{
    return {
        .status = localized("No exported model yet."),
        .details = localized("Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on "
                             "Mac, iPhone and iPad."),
    };
}

std::optional<CommandMessage> showExportedModel(const SettingsStore& settings, DesktopActions& desktop)
{
    const std::optional<QString> found =
        findExportedModel(InstallLocations::standard().exportFolder, settings.text(settings_keys::lastExportName));
    if (!found)
        return noExportedModelMessage();
    if (!desktop.revealFile(*found))
        return notShownInFileManagerMessage(*found);
    return std::nullopt;
}

std::optional<CommandMessage> openInstalledModelFolder(DesktopActions& desktop)
{
    const QString folder = InstallLocations::standard().modelFolder;
    // Before the first install the folder may be missing, and there would be nothing to open.
    QDir().mkpath(folder);
    if (!desktop.openFolder(folder))
        return notShownInFileManagerMessage(folder);
    return std::nullopt;
}

} // namespace scorvane
