/*
 * Builds a TrainerController that needs no window and puts the command line's dataset choices on
 * it. The constructor claims the instance slot, makes the localization from the settings copy and
 * last the controller, which uses both. applyDatasetChoices sets folders and switches first, then
 * scans, and checks the target model only after that, because the scan finds out which models
 * exist.
 */
#include "cli/HeadlessTrainer.h"

#include "controller/TrainerController.h"
#include "platform/InstanceSlots.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace scorvane::cli {

namespace {

QString existingFolder(const QString& option, const QString& folder)
{
    // The error quotes the folder as it was typed, while the returned path is expanded and
    // absolute.
    const QString expanded = paths::expandTilde(folder);
    if (!QFileInfo(expanded).isDir())
        throw UsageError(QStringLiteral("%1: the folder “%2” does not exist.").arg(option, folder));
    return QDir(expanded).absolutePath();
}

} // namespace

HeadlessTrainer::HeadlessTrainer(TrainingPipelines pipelines)
{
    // Like the window, a command-line run takes an instance slot, so its working folders are its own.
    claimInstanceSlot();
    localization_ = std::make_unique<Localization>(settings_.store());
    Localization::setCurrent(localization_.get());
    controller_ =
        std::make_unique<TrainerController>(settings_.store(), *localization_, desktop_, std::move(pipelines));
}

HeadlessTrainer::~HeadlessTrainer()
{
    // Destroyed by hand so that the controller is gone before the current localization is taken
    // away.
    controller_.reset();
    Localization::setCurrent(nullptr);
}

void HeadlessTrainer::applyDatasetChoices(const DatasetChoices& choices)
{
    TrainerController& c = *controller_;
    if (choices.newImpactFolder)
        c.setDatasetPath(existingFolder(QStringLiteral("--new-impact"), *choices.newImpactFolder));
    if (choices.allHolesFolder)
        c.setAllHolesDatasetPath(existingFolder(QStringLiteral("--all-holes"), *choices.allHolesFolder));
    // Naming a folder also switches its source on, even if the stored settings have it off; with
    // neither choice the stored switch stays.
    if (choices.newImpactFolder || choices.noNewImpact)
        c.setIncludeNewImpactSamples(!choices.noNewImpact);
    if (choices.allHolesFolder || choices.noAllHoles)
        c.setIncludeAllHolesDataset(!choices.noAllHoles);
    if (choices.tightBoxPixels) {
        c.setTightenNormalBoxes(true);
        c.setTightenedBoxPixels(*choices.tightBoxPixels);
    }
    if (choices.noTightBox)
        c.setTightenNormalBoxes(false);
    c.scanDataset();
    if (choices.targetModel) {
        if (!c.targetModelOptions().contains(*choices.targetModel)) {
            const QStringList& known = c.summary().targetModels;
            throw UsageError(QStringLiteral("The dataset has no target model “%1”; it has %2.")
                                 .arg(*choices.targetModel,
                                      known.isEmpty() ? QStringLiteral("none") : known.join(QStringLiteral(", "))));
        }
        c.setSelectedTargetModel(*choices.targetModel);
    }
}

} // namespace scorvane::cli
