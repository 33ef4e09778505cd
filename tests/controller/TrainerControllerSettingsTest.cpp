/*
 * Runs a TrainerController against a throwaway home folder and checks what it reads from the
 * settings store, what it writes back and which texts and folders come out of it. The fixture owns
 * the store, the English string table and a recorder that stands in for the desktop, and
 * makeController hands these same objects to every controller. A second controller in one test
 * therefore sees what the first one stored, which is how a restart is imitated. Dataset files have
 * to be on disk before the scan that should count them.
 */
#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

// A controller in a sandbox home with its own settings store and string tables.
class ControllerTest : public ::testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse: the home comes first so that
    // openUserStore runs with it in place, and the store precedes the localization that is
    // constructed from it.
    testing::TemporaryHome home;
    std::unique_ptr<SettingsStore> settings = SettingsStore::openUserStore();
    // The language list is fixed to English here, so the status texts compared below do not depend
    // on the machine that runs the tests.
    Localization localization{*settings, [] { return QStringList{QStringLiteral("en")}; }};
    testing::RecordingDesktopActions desktop;

    // setCurrent receives the address of a fixture member, so TearDown resets it to null before
    // that member is destroyed.
    void SetUp() override { Localization::setCurrent(&localization); }
    void TearDown() override { Localization::setCurrent(nullptr); }

    // The controller is constructed from the fixture's own objects, so it must be released before
    // the fixture goes away.
    std::unique_ptr<TrainerController> makeController()
    {
        return std::make_unique<TrainerController>(*settings, localization, desktop);
    }

    // A dataset root with n pictures, each with an empty (negative) label.
    QString makeRoot(const QString& relative, int pictures)
    {
        const QDir root(home.filePath(relative));
        EXPECT_TRUE(root.mkpath(QStringLiteral("images/train/Fox")));
        EXPECT_TRUE(root.mkpath(QStringLiteral("labels/train/Fox")));
        for (int i = 0; i < pictures; ++i) {
            // Opening for writing is enough to create a file of zero bytes. The scans are expected
            // to count these pictures although none of them could be decoded.
            QFile picture(root.filePath(QStringLiteral("images/train/Fox/p%1.png").arg(i)));
            EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
            QFile label(root.filePath(QStringLiteral("labels/train/Fox/p%1.txt").arg(i)));
            EXPECT_TRUE(label.open(QIODevice::WriteOnly));
        }
        return root.path();
    }
};

TEST_F(ControllerTest, FirstLaunchHasTheDefaults)
{
    const auto trainer = makeController();
    EXPECT_EQ(trainer->iterations(), 2000);
    EXPECT_EQ(trainer->confirmerIterations(), 50);
    EXPECT_EQ(trainer->rtdetrEpochs(), 60);
    EXPECT_EQ(trainer->tightenedBoxPixels(), 20);
    EXPECT_TRUE(trainer->includeNewImpactSamples());
    EXPECT_TRUE(trainer->includeAllHolesDataset());
    EXPECT_TRUE(trainer->tightenNormalBoxes());
    EXPECT_EQ(trainer->modelKind(), TrainerModelKind::confirmer);
    EXPECT_EQ(trainer->detectorEngine(), DetectorEngine::createML);
    EXPECT_EQ(trainer->trainingStage(), QStringLiteral("Idle"));
    EXPECT_TRUE(trainer->progressIsEstimated());
    EXPECT_FALSE(trainer->isTraining());
    EXPECT_EQ(trainer->trainingProgress(), 0.0);
    EXPECT_EQ(trainer->selectedTargetModel(), QStringLiteral("All Target Models"));
    // The path is expected in its short form with a tilde, not expanded to the sandbox home.
    EXPECT_EQ(trainer->datasetPath(),
              QStringLiteral("~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application "
                             "Support/Scorvane/AITrainingDataset"));
    EXPECT_EQ(trainer->allHolesDatasetPath(),
              QStringLiteral("~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application "
                             "Support/Scorvane/AllHolesTrainingDataset"));
    // The starting all-holes path is not written back until it is assigned.
    EXPECT_FALSE(settings->contains(settings_keys::allHolesPath));
    // The construction scan found nothing in the empty home.
    EXPECT_EQ(trainer->status(), QStringLiteral("Dataset not found or empty."));
    EXPECT_EQ(trainer->targetModelOptions(), QStringList{TrainerController::allTargetModelsLabel});
}

TEST_F(ControllerTest, StoredValuesOfTheWrongFormFallBackToDefaults)
{
    struct Case {
        QString key;
        QVariant stored;
    };
    // Each row is close to a usable value but has the wrong spelling or type: a capital letter, an
    // engine name without its precision, digits as text, a fraction for a whole number, and a
    // boolean as text. The text "false" must not switch the source off, so the default of true
    // stays.
    const Case cases[] = {
        {settings_keys::modelKind, QStringLiteral("Detector")},
        {settings_keys::detectorEngine, QStringLiteral("rtdetr")},
        {settings_keys::createMLIterations, QStringLiteral("3000")},
        {settings_keys::confirmerIterations, 12.5},
        {settings_keys::includeAllHoles, QStringLiteral("false")},
    };
    for (const Case& c : cases)
        settings->setValue(c.key, c.stored);
    auto trainer = makeController();
    EXPECT_EQ(trainer->modelKind(), TrainerModelKind::confirmer);
    EXPECT_EQ(trainer->detectorEngine(), DetectorEngine::createML);
    EXPECT_EQ(trainer->iterations(), 2000);
    EXPECT_EQ(trainer->confirmerIterations(), 50);
    EXPECT_TRUE(trainer->includeAllHolesDataset());

    // The kind ends up as confirmer, which is also the default, while the engine and the 7000
    // iterations differ from their defaults and so prove that well-formed values are taken from
    // the store.
    settings->setValue(settings_keys::modelKind, QStringLiteral("classifier"));
    settings->setValue(settings_keys::detectorEngine, QStringLiteral("rtdetrFloat32"));
    settings->setValue(settings_keys::createMLIterations, qint64(7000));
    trainer = makeController();
    EXPECT_EQ(trainer->modelKind(), TrainerModelKind::confirmer);
    EXPECT_EQ(trainer->detectorEngine(), DetectorEngine::rtdetrFloat32);
    EXPECT_EQ(trainer->iterations(), 7000);
}

TEST_F(ControllerTest, AssignmentsAreStoredUnclampedAndSurviveARestart)
{
    {
        // The inner block destroys this controller before the next one is made, so the later
        // expectations can be met from the store alone.
        auto trainer = makeController();
        trainer->setModelKind(TrainerModelKind::detector);
        trainer->setDetectorEngine(DetectorEngine::rtdetrFloat16);
        // The numbers lie far from the defaults, and the setters keep them as given. Limits are
        // applied later, in preparationOptions.
        trainer->setIterations(50);
        trainer->setConfirmerIterations(800);
        trainer->setRtdetrEpochs(1);
        trainer->setTightenedBoxPixels(500);
        trainer->setTightenNormalBoxes(false);
        trainer->setAllHolesDatasetPath(QStringLiteral("~/holes"));
        // True for the detector kind combined with an RT-DETR engine, as both were set above.
        EXPECT_TRUE(trainer->usesRTDETR());
    }
    EXPECT_EQ(settings->text(settings_keys::modelKind), QStringLiteral("detector"));
    EXPECT_EQ(settings->text(settings_keys::detectorEngine), QStringLiteral("rtdetrFloat16"));
    EXPECT_EQ(settings->integer(settings_keys::createMLIterations), 50);
    auto trainer = makeController();
    EXPECT_EQ(trainer->modelKind(), TrainerModelKind::detector);
    EXPECT_EQ(trainer->detectorEngine(), DetectorEngine::rtdetrFloat16);
    EXPECT_EQ(trainer->iterations(), 50);
    EXPECT_EQ(trainer->confirmerIterations(), 800);
    EXPECT_EQ(trainer->rtdetrEpochs(), 1);
    EXPECT_EQ(trainer->tightenedBoxPixels(), 500);
    EXPECT_FALSE(trainer->tightenNormalBoxes());
    EXPECT_EQ(trainer->allHolesDatasetPath(), QStringLiteral("~/holes"));
}

TEST_F(ControllerTest, PreparationOptionsClampTheBoxSizeAndFollowTheSources)
{
    auto trainer = makeController();
    trainer->setDatasetPath(QStringLiteral("~/impact"));
    trainer->setAllHolesDatasetPath(QStringLiteral("/data/holes"));
    trainer->setTightenedBoxPixels(500);
    // Options are a snapshot with the limits applied: 500 becomes 120 here while the property
    // still reads 500, and 2 becomes 6 further down. A tilde path is expanded to the home, and an
    // absolute path passes through unchanged.
    DatasetPreparationOptions options = trainer->preparationOptions();
    EXPECT_EQ(trainer->tightenedBoxPixels(), 500);
    EXPECT_EQ(options.tightenedBoxPixels, 120);
    EXPECT_EQ(options.newImpactRoot, home.filePath(QStringLiteral("impact")));
    EXPECT_EQ(options.allHolesRoot, QStringLiteral("/data/holes"));
    EXPECT_TRUE(options.tightenNormalBoxes);

    trainer->setTightenedBoxPixels(2);
    trainer->setIncludeNewImpactSamples(false);
    trainer->setIncludeAllHolesDataset(false);
    options = trainer->preparationOptions();
    EXPECT_EQ(options.tightenedBoxPixels, 6);
    // A source that is switched off is passed on as an absent root, not as an empty path.
    EXPECT_FALSE(options.newImpactRoot.has_value());
    EXPECT_FALSE(options.allHolesRoot.has_value());
}

TEST_F(ControllerTest, TogglingASourceStoresItAndRescans)
{
    makeRoot(QStringLiteral("impact"), 3);
    const QString holes = makeRoot(QStringLiteral("holes"), 4);
    // Stored before the controller exists, so its constructor picks the path up without a setter
    // call.
    settings->setValue(settings_keys::allHolesPath, holes);
    auto trainer = makeController();
    trainer->setDatasetPath(QStringLiteral("~/impact"));
    trainer->scanDataset();
    // 3 pictures from the impact root plus 4 from the all-holes root.
    EXPECT_EQ(trainer->summary().totalImages, 7);
    EXPECT_EQ(trainer->summary().allHolesImages, 4);

    QSignalSpy changed(trainer.get(), &TrainerController::changed);
    // No scan is requested after this call. The totals drop from 7 to 3 because the setter rescans
    // by itself.
    trainer->setIncludeAllHolesDataset(false);
    EXPECT_EQ(settings->boolean(settings_keys::includeAllHoles), false);
    EXPECT_EQ(trainer->summary().totalImages, 3);
    EXPECT_EQ(trainer->summary().allHolesImages, 0);
    // The number of signals per rescan is left open, so at least one is enough.
    EXPECT_GE(changed.count(), 1);

    trainer->setIncludeNewImpactSamples(false);
    EXPECT_EQ(trainer->summary().totalImages, 0);
    EXPECT_EQ(trainer->status(), QStringLiteral("Dataset not found or empty."));
    EXPECT_EQ(trainer->details(), QStringLiteral("Enable at least one dataset source and check its folder."));
}

TEST_F(ControllerTest, ChoosingADatasetFolderAbbreviatesHomeAndRescans)
{
    const QString root = makeRoot(QStringLiteral("chosen"), 2);
    auto trainer = makeController();
    trainer->setSelectedTargetModel(QStringLiteral("Fox"));

    // An empty reply stands for a cancelled chooser, which must leave the selected target model
    // alone.
    desktop.folderReply.reset();
    trainer->chooseDatasetFolder();
    EXPECT_EQ(trainer->selectedTargetModel(), QStringLiteral("Fox"));
    ASSERT_EQ(desktop.chooserTitles.size(), 1);
    EXPECT_EQ(desktop.chooserTitles.first(), QStringLiteral("Select Scorvane AI Training Dataset"));
    // The companion app's container does not exist in the sandbox: the chooser starts at home.
    EXPECT_EQ(desktop.chooserStartFolders.first(), home.path());

    desktop.folderReply = root;
    trainer->chooseDatasetFolder();
    EXPECT_EQ(trainer->datasetPath(), QStringLiteral("~/chosen"));
    // Accepting a folder resets the selection to the entry for all models, even though the new
    // folder also contains Fox.
    EXPECT_EQ(trainer->selectedTargetModel(), QStringLiteral("All Target Models"));
    EXPECT_EQ(trainer->summary().totalImages, 2);
    EXPECT_EQ(trainer->targetModelOptions(), (QStringList{QStringLiteral("All Target Models"), QStringLiteral("Fox")}));

    trainer->openDatasetFolder();
    // The stored path is "~/chosen", but the desktop must be given the expanded absolute folder.
    EXPECT_EQ(desktop.openedFolders, QStringList{root});

    // The next chooser starts in the folder chosen now.
    desktop.folderReply.reset();
    trainer->chooseDatasetFolder();
    EXPECT_EQ(desktop.chooserStartFolders.last(), root);
}

TEST_F(ControllerTest, FolderCommandsExplainWhenNoFileViewerAnswers)
{
    const QString root = makeRoot(QStringLiteral("chosen"), 2);
    auto trainer = makeController();
    trainer->setDatasetPath(QStringLiteral("~/chosen"));
    // The recorder now reports failure but still notes the requested folder, which the loop below
    // compares.
    desktop.opens = false;
    QSignalSpy sounds(trainer.get(), &TrainerController::soundRequested);

    // Each command is paired with the folder it must ask for, so one loop can check that the three
    // share the same failure report.
    const std::pair<std::function<void()>, QString> commands[] = {
        {[&] { trainer->openDatasetFolder(); }, root},
        {[&] { trainer->openInstalledModelFolder(); },
         home.filePath(QStringLiteral(
             "Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel"))},
        {[&] { trainer->openRTDETRFolder(); },
         home.filePath(QStringLiteral(".local/share/Scorvane/AITrainer/RTDETRKit"))},
    };
    for (const auto& [command, folder] : commands) {
        // Status and recorded sounds are cleared first, otherwise the report of the previous
        // command could satisfy the checks for this one.
        trainer->setStatus(QString());
        sounds.clear();
        command();
        EXPECT_EQ(desktop.openedFolders.last(), folder);
        EXPECT_EQ(trainer->status(), QStringLiteral("The folder could not be opened."));
        EXPECT_EQ(trainer->details(), QStringLiteral("No file manager answered. Open it by hand: ") + folder);
        // Stops the test here if there is no sound, because the next line reads the first entry.
        ASSERT_EQ(sounds.count(), 1);
        EXPECT_EQ(sounds.first().first().value<SoundRequest>(), SoundRequest::alert);
    }

    // A dataset folder that does not exist is not reported: there is nothing to show.
    trainer->setDatasetPath(QStringLiteral("~/missing"));
    trainer->setStatus(QStringLiteral("unchanged"));
    // The count is taken before the call, since earlier commands have already left entries in the
    // list.
    const qsizetype asked = desktop.openedFolders.size();
    trainer->openDatasetFolder();
    EXPECT_EQ(desktop.openedFolders.size(), asked);
    EXPECT_EQ(trainer->status(), QStringLiteral("unchanged"));
}

TEST_F(ControllerTest, ChoosingALanguageRewritesTheStatusInIt)
{
    auto trainer = makeController();
    QSignalSpy languageChanged(trainer.get(), &TrainerController::languageChanged);
    // The status text dates from the scan at construction and must appear in German afterwards, so
    // it is rendered anew on a language change.
    trainer->chooseLanguage(QStringLiteral("de"));
    EXPECT_EQ(languageChanged.count(), 1);
    EXPECT_EQ(trainer->languageCode(), QStringLiteral("de"));
    EXPECT_EQ(settings->textList(settings_keys::appleLanguages), QStringList{QStringLiteral("de")});
    EXPECT_EQ(trainer->status(), QStringLiteral("Datensatz nicht gefunden oder leer."));

    // An empty code removes the stored choice instead of storing an empty one, and the language
    // falls back to the fixture's list, which is English.
    trainer->chooseLanguage(QString());
    EXPECT_FALSE(settings->contains(settings_keys::appleLanguages));
    EXPECT_EQ(trainer->status(), QStringLiteral("Dataset not found or empty."));
}

} // namespace
} // namespace scorvane
