/*
 * Scans the dataset with the command line's choices and reports its picture counts, its target
 * models and whether each model kind could be trained. HeadlessTrainer runs the scan; runScan then
 * switches the model kind on the controller to ask about readiness, puts it back, and builds the
 * text and the JSON from the same summary. A dataset that is not ready is a result and no failure,
 * so the status is success all the same.
 */
#include "cli/CommandOutput.h"
#include "cli/Commands.h"
#include "cli/HeadlessTrainer.h"
#include "controller/TrainerController.h"

#include <QJsonArray>
#include <QJsonObject>

namespace scorvane::cli {

ExitStatus runScan(const CommandLineRequest& request)
{
    HeadlessTrainer trainer;
    trainer.applyDatasetChoices(request.dataset);
    TrainerController& c = trainer.controller();

    // Readiness for both kinds, the detector as the Create ML engine trains it; the status texts
    // stay those of the stored model kind, as the window shows them.
    const TrainerModelKind storedKind = c.modelKind();
    // The engine is not put back afterwards; the change reaches only this run's private copy of
    // the settings.
    c.setDetectorEngine(DetectorEngine::createML);
    // canStartTraining answers for the kind that is set at that moment, so each question needs its
    // own setModelKind before it.
    c.setModelKind(TrainerModelKind::confirmer);
    const bool confirmerReady = c.canStartTraining();
    c.setModelKind(TrainerModelKind::detector);
    const bool detectorReady = c.canStartTraining();
    // Has to happen before status() and details() are read below.
    c.setModelKind(storedKind);

    const DatasetSummary& s = c.summary();
    QJsonObject summary{{QStringLiteral("totalImages"), s.totalImages},
                        {QStringLiteral("positiveImages"), s.positiveImages},
                        {QStringLiteral("negativeImages"), s.negativeImages},
                        {QStringLiteral("malformedImages"), s.malformedImages},
                        {QStringLiteral("targetModels"), QJsonArray::fromStringList(s.targetModels)},
                        {QStringLiteral("allHolesImages"), s.allHolesImages},
                        {QStringLiteral("allHolesPositiveImages"), s.allHolesPositiveImages},
                        {QStringLiteral("preShotImages"), s.preShotImages},
                        {QStringLiteral("preShotPositiveImages"), s.preShotPositiveImages}};
    const QJsonObject json{{QStringLiteral("command"), QStringLiteral("scan")},
                           {QStringLiteral("summary"), summary},
                           {QStringLiteral("ready"), QJsonObject{{QStringLiteral("confirmer"), confirmerReady},
                                                                 {QStringLiteral("detector"), detectorReady}}},
                           {QStringLiteral("status"), c.status()},
                           {QStringLiteral("details"), c.details()}};
    const auto yesNo = [](bool ready) { return ready ? QStringLiteral("ready") : QStringLiteral("not ready"); };
    // The empty entry becomes a blank line between the status texts and the figures when
    // printResult joins the lines. Without target models the text says "none", while the JSON has
    // an empty array.
    const QStringList lines{
        c.status(),
        c.details(),
        QString(),
        QStringLiteral("Pictures: %1 (%2 positive, %3 negative, %4 malformed)")
            .arg(s.totalImages)
            .arg(s.positiveImages)
            .arg(s.negativeImages)
            .arg(s.malformedImages),
        QStringLiteral("All-holes pictures: %1 (%2 positive)").arg(s.allHolesImages).arg(s.allHolesPositiveImages),
        QStringLiteral("Pre-shot samples: %1 (%2 positive)").arg(s.preShotImages).arg(s.preShotPositiveImages),
        QStringLiteral("Target models: %1")
            .arg(s.targetModels.isEmpty() ? QStringLiteral("none") : s.targetModels.join(QStringLiteral(", "))),
        QStringLiteral("Shot confirmer: %1").arg(yesNo(confirmerReady)),
        QStringLiteral("Hole detector (Create ML): %1").arg(yesNo(detectorReady))};
    printResult(request, json, lines);
    return ExitStatus::success;
}

} // namespace scorvane::cli
