// The "Create Demo Dataset…" command: both demo datasets written into a folder the user chooses,
// then both dataset folders pointed at them and scanned.
#include "controller/TrainerController.h"

#include "controller/DemoDatasetCreation.h"
#include "platform/CommandMessage.h"
#include "platform/DesktopActions.h"
#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace scorvane {
namespace {

demo::DemoRoots demoRootsIn(const QString& folder)
{
    return {QDir(folder).filePath(paths::newImpactDatasetFolderName),
            QDir(folder).filePath(paths::allHolesDatasetFolderName)};
}

// The chosen folder may be empty or hold the two dataset folders of an earlier demo, nothing
// else: the generator never writes beside, or over, files it did not write.
bool holdsOnlyDemoFiles(const QString& folder)
{
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry != paths::newImpactDatasetFolderName && entry != paths::allHolesDatasetFolderName)
            return false;
    }
    const demo::DemoRoots roots = demoRootsIn(folder);
    return !demo::holdsForeignFiles(roots.newImpact) && !demo::holdsForeignFiles(roots.allHoles);
}

} // namespace

QString TrainerController::defaultDemoDatasetFolder()
{
    return QDir::home().filePath(QStringLiteral("Scorvane Demo Dataset"));
}

void TrainerController::createDemoDataset()
{
    if (demoCreation_ || isTraining_)
        return;
    // The chooser starts inside the suggested folder, made for it if need be and removed again
    // when the user goes elsewhere and leaves it empty.
    const QString suggested = defaultDemoDatasetFolder();
    const bool madeSuggested = !QFileInfo::exists(suggested) && QDir().mkpath(suggested);
    const std::optional<QString> chosen = desktop_.chooseFolder(localized("Choose a Folder for the Demo Dataset"),
                                                                paths::nearestExistingFolder(suggested));
    if (madeSuggested && (!chosen || QDir(*chosen) != QDir(suggested)))
        QDir().rmdir(suggested);
    if (!chosen)
        return;

    const QString folder = QDir::cleanPath(*chosen);
    if (!holdsOnlyDemoFiles(folder)) {
        refuseCommand({localized("The demo dataset was not created."),
                       localizedFormat("%@ already holds other files. Choose an empty folder, so that nothing of "
                                       "yours is overwritten.",
                                       {folder})});
        return;
    }

    demoDatasetProgress_ = 0;
    status_ = localized("Creating the demo dataset…");
    details_ = localizedFormat("Writing pictures of five targets over three shooting days into %@.", {folder});
    demoCreation_ = std::make_unique<DemoDatasetCreation>(demo::DemoOptions{}, demoRootsIn(folder));
    connect(demoCreation_.get(), &DemoDatasetCreation::progress, this, [this](double fraction) {
        demoDatasetProgress_ = std::max(demoDatasetProgress_, fraction);
        notify();
    });
    connect(demoCreation_.get(), &DemoDatasetCreation::finished, this,
            [this, folder](const QString& error) { finishDemoDataset(folder, error); });
    notify();
}

void TrainerController::finishDemoDataset(const QString& folder, const QString& error)
{
    // The creation object is the sender of this call; it goes once the call has returned.
    demoCreation_.release()->deleteLater();
    if (!error.isEmpty()) {
        refuseCommand({localized("The demo dataset could not be created."), error});
        return;
    }
    const demo::DemoRoots roots = demoRootsIn(folder);
    datasetPath_ = paths::abbreviateTilde(roots.newImpact);
    setAllHolesDatasetPath(paths::abbreviateTilde(roots.allHoles));
    selectedTargetModel_ = allTargetModelsLabel;
    scanDataset();
    status_ = localized("Demo dataset created.");
    notify();
}

} // namespace scorvane
