// "Create Demo Dataset…" from the window's File menu, in a sandbox home: the empty state names
// the command, a folder with files of the user's is refused untouched, and the default folder
// ends with both demo datasets written, pointed at and scanned as ready.
#include "UiFixture.h"

#include "support/EventLoopWait.h"
#include "ui/ContentView.h"
#include "ui/DatasetSection.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

// Holds a controller and a shown main window for each test. The command is triggered through its
// menu action, and the answer of the folder chooser is set beforehand in
// fixture.desktop.folderReply, so no dialog waits for a user.
class DemoDatasetCommandTest : public ::testing::Test {
protected:
    DemoDatasetCommandTest()
        : trainer(fixture.makeController())
        , window(trainer, *fixture.settings, 1)
    {
        window.show();
    }

    QAction& command() { return *window.findChild<QAction*>(QStringLiteral("createDemoDataset")); }
    QLabel& emptyHint() { return *window.findChild<QLabel*>(QStringLiteral("emptyDatasetHint")); }

    // The order of these three members matters: trainer is bound to the controller that fixture
    // makes, and window is built from both. Destruction runs the other way, so the window goes
    // before the controller it uses.
    testing::UiFixture fixture;
    TrainerController& trainer;
    MainWindow window;
};

TEST_F(DemoDatasetCommandTest, EmptyStateNamesTheCommand)
{
    EXPECT_EQ(command().text(), QStringLiteral("Create Demo Dataset…"));
    EXPECT_TRUE(emptyHint().isVisible());
    EXPECT_TRUE(emptyHint().text().contains(QStringLiteral("File > Create Demo Dataset…")));
}

TEST_F(DemoDatasetCommandTest, RefusesAFolderWithFilesOfTheUsers)
{
    const QDir mine(fixture.home.filePath(QStringLiteral("Pictures")));
    ASSERT_TRUE(mine.mkpath(QStringLiteral("AITrainingDataset")));
    QFile file(mine.filePath(QStringLiteral("AITrainingDataset/holiday.jpg")));
    // Four bytes are the whole content, so a short write stops the test here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
    file.close();
    QSignalSpy sounds(&trainer, &TrainerController::soundRequested);
    // The dataset folder of a real dataset, and a folder beside such files.
    for (const QString& chosen : {mine.filePath(QStringLiteral("AITrainingDataset")), mine.path()}) {
        // The refusal is complete when trigger() returns, so the status can be read without
        // processing events.
        fixture.desktop.folderReply = chosen;
        command().trigger();
        EXPECT_FALSE(trainer.isCreatingDemoDataset());
        EXPECT_EQ(trainer.status(), QStringLiteral("The demo dataset was not created."));
        EXPECT_TRUE(trainer.details().startsWith(chosen + QStringLiteral(" already holds other files.")))
            << trainer.details().toStdString();
    }
    // One sound for each of the two refused folders.
    EXPECT_EQ(sounds.count(), 2);
    // Hidden entries are listed too, so even a leftover marker or temporary file would fail the
    // test.
    EXPECT_EQ(mine.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("AITrainingDataset")});
    EXPECT_EQ(QDir(mine.filePath(QStringLiteral("AITrainingDataset")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("holiday.jpg")});
    // A refused folder must not become the dataset path; it still points at the default place.
    EXPECT_TRUE(trainer.datasetPath().startsWith(QStringLiteral("~/Library/Containers/")));
}

TEST_F(DemoDatasetCommandTest, WritesBothDatasetsIntoTheDefaultFolderAndScansThemReady)
{
    const QString folder = TrainerController::defaultDemoDatasetFolder();
    EXPECT_EQ(folder, fixture.home.filePath(QStringLiteral("Scorvane Demo Dataset")));

    // Cancelling the chooser leaves no trace of the suggested folder.
    command().trigger();
    EXPECT_EQ(fixture.desktop.chooserStartFolders.last(), folder);
    EXPECT_FALSE(QFileInfo::exists(folder));

    fixture.desktop.folderReply = folder;
    command().trigger();
    // Creation goes on after trigger() has returned, which is why the command is disabled
    // meanwhile and the test has to process events until the flag clears.
    ASSERT_TRUE(trainer.isCreatingDemoDataset());
    EXPECT_FALSE(command().isEnabled());
    EXPECT_EQ(trainer.status(), QStringLiteral("Creating the demo dataset…"));
    auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("demoDatasetProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    int shownValues = 0;
    // Starts below any real progress value, so that a first value of 0 counts as a change.
    int lastValue = -1;
    ASSERT_TRUE(testing::processEventsUntil(
        [&] {
            // The dialog is looked up again on every pass and may be gone by then, so the earlier
            // pointer is not reused. Only changed values are counted, which shows movement and not
            // just the number of passes.
            if (auto* shown = window.findChild<QProgressDialog*>(QStringLiteral("demoDatasetProgress"));
                shown && shown->value() != lastValue) {
                lastValue = shown->value();
                ++shownValues;
            }
            return !trainer.isCreatingDemoDataset();
        },
        240000));
    EXPECT_GT(shownValues, 2) << "the bar moves while the pictures are written";

    EXPECT_EQ(trainer.status(), QStringLiteral("Demo dataset created.")) << trainer.details().toStdString();
    EXPECT_EQ(trainer.datasetPath(), QStringLiteral("~/Scorvane Demo Dataset/AITrainingDataset"));
    EXPECT_EQ(trainer.allHolesDatasetPath(), QStringLiteral("~/Scorvane Demo Dataset/AllHolesTrainingDataset"));
    const DatasetSummary& summary = trainer.summary();
    EXPECT_GT(summary.allHolesImages, 0);
    // totalImages covers both datasets, so it exceeds allHolesImages only if the new-impact folder
    // was scanned as well.
    EXPECT_GT(summary.totalImages, summary.allHolesImages) << "both datasets were scanned";
    EXPECT_EQ(summary.malformedImages, 0);
    EXPECT_EQ(summary.targetModels.size(), 5);
    EXPECT_TRUE(trainer.canStartTraining()) << "shot confirmer";
    // The demo has to be sufficient for both model kinds. The kind selected so far was the
    // confirmer, so only the detector needs switching to.
    trainer.setModelKind(TrainerModelKind::detector);
    EXPECT_TRUE(trainer.canStartTraining()) << "hole detector";
    EXPECT_TRUE(command().isEnabled());
    EXPECT_FALSE(emptyHint().isVisible());
    // The dialog may outlive the end of the creation by a few events, so its removal is awaited
    // separately.
    ASSERT_TRUE(testing::processEventsUntil(
        [&] { return window.findChild<QProgressDialog*>(QStringLiteral("demoDatasetProgress")) == nullptr; }, 2000));
    EXPECT_EQ(window.contentView()->findChild<QLabel*>(QStringLiteral("readinessBadge"))->text(),
              QStringLiteral("Ready to train"));

    // The same folder again replaces the earlier demo, which is the generator's own.
    command().trigger();
    // Being accepted at all is the point here: the folder is no longer empty, yet it is not
    // refused like the one holding the user's picture.
    EXPECT_TRUE(trainer.isCreatingDemoDataset());
    ASSERT_TRUE(testing::processEventsUntil([&] { return !trainer.isCreatingDemoDataset(); }, 240000));
    EXPECT_EQ(trainer.status(), QStringLiteral("Demo dataset created."));
}

} // namespace
} // namespace scorvane
