/*
 * Drives the dataset section with simulated clicks and key presses, then compares what its widgets
 * show with what the controller and the settings hold. A test writes its fixture folders, builds
 * the section through makeSection() and looks widgets up by object name. Folders that should count
 * in the first scan have to exist before makeSection(); changes made later show up only after a
 * rescan. The stepper is also tested on its own, without controller or folders.
 */
#include "UiFixture.h"

#include "platform/SettingsKeys.h"
#include "ui/CountTile.h"
#include "ui/DatasetSection.h"
#include "ui/Stepper.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

using testing::pictures;
using testing::writeDataset;

class DatasetSectionTest : public ::testing::Test {
protected:
    // Builds the controller and the section together, so a test must call this before it uses
    // fixture_.trainer, child() or badge(). The counts of folders already on disk are available
    // when it returns, without a click on a scan button.
    DatasetSection& makeSection()
    {
        section_ = std::make_unique<DatasetSection>(fixture_.makeController());
        section_->resize(700, 600);
        section_->show();
        return *section_;
    }

    // Looks a widget up by object name and type. A miss is recorded as a failure under that name,
    // yet the null pointer is still returned, because a fatal gtest assertion cannot be used in a
    // function that returns a value.
    template <typename T> T* child(const char* name) const
    {
        T* found = section_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Clicks a check box on its indicator; the box itself may be stretched far wider than its text.
    static void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    [[nodiscard]] QString badge() const { return child<QLabel>("readinessBadge")->text(); }

    testing::UiFixture fixture_;
    // Declared after fixture_ so that it is destroyed first, while the controller it refers to
    // still exists.
    std::unique_ptr<DatasetSection> section_;
};

TEST_F(DatasetSectionTest, ShowsTheCountsAndTargetModelsOfTheLastScan)
{
    std::vector<testing::FixturePicture> impact = pictures(QStringLiteral("Fox"), QStringLiteral("p"), 7, true, true);
    for (const auto& p : pictures(QStringLiteral("Deer"), QStringLiteral("n"), 5, false))
        impact.push_back(p);
    // No label at all, unlike the empty labels of the Deer pictures: this one counts as malformed,
    // those count as negative.
    impact.push_back({QStringLiteral("Fox/broken.png"), std::nullopt, false});
    ASSERT_TRUE(writeDataset(testing::newImpactRoot(), impact));
    ASSERT_TRUE(writeDataset(testing::allHolesRoot(), pictures(QStringLiteral("Fox"), QStringLiteral("a"), 3, true)));
    makeSection();

    const QList<CountTile*> tiles = section_->findChildren<CountTile*>();
    ASSERT_EQ(tiles.size(), 4);
    QStringList shown;
    for (const CountTile* tile : tiles)
        shown.append(tile->caption() + u'=' + tile->countText());
    // The tiles add up both datasets: 7 + 5 + 1 new-impact pictures and 3 all-holes pictures give
    // 16 images, and 7 + 3 give 10 positives. The order of the tiles is checked too.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Images=16"), QStringLiteral("Positive=10"),
                                  QStringLiteral("Negative=5"), QStringLiteral("Malformed=1")}));

    EXPECT_FALSE(child<QWidget>("targetModels")->isHidden());
    const QList<QLabel*> modelLabels = child<QWidget>("targetModels")->findChildren<QLabel*>();
    ASSERT_EQ(modelLabels.size(), 2);
    // The second label holds the names, expected in alphabetical order although the Fox pictures
    // were written first.
    EXPECT_EQ(modelLabels[1]->text(), QStringLiteral("Deer, Fox"));
    EXPECT_TRUE(child<QLabel>("allHolesHelp")->text().endsWith(QStringLiteral("3 images found, 3 with holes.")));
    EXPECT_TRUE(child<QLabel>("confirmerHelp")
                    ->text()
                    .startsWith(QStringLiteral(
                        "Shot confirmer: 7 new-impact samples have a pre-shot image, 7 of them with a new hole.")));
}

TEST_F(DatasetSectionTest, TargetModelsRowIsAbsentWithoutTargetModelFolders)
{
    // The picture lies directly in images/train, without a model folder above it, so it is counted
    // as an image but names no target model.
    ASSERT_TRUE(writeDataset(testing::newImpactRoot(), {{QStringLiteral("loose.png"), QStringLiteral(""), false}}));
    makeSection();
    EXPECT_EQ(fixture_.trainer->summary().totalImages, 1);
    EXPECT_TRUE(child<QWidget>("targetModels")->isHidden());
}

TEST_F(DatasetSectionTest, TogglesWriteTheControllerAndSwitchingAllHolesOffDisablesItsFolder)
{
    ASSERT_TRUE(writeDataset(testing::allHolesRoot(), pictures(QStringLiteral("Fox"), QStringLiteral("a"), 4, true)));
    makeSection();
    TrainerController& trainer = *fixture_.trainer;
    auto* field = child<QLineEdit>("allHolesPath");
    auto* scan = child<QPushButton>("scanAllHoles");
    auto* help = child<QLabel>("allHolesHelp");
    EXPECT_TRUE(field->isEnabled());
    EXPECT_TRUE(scan->isEnabled());
    EXPECT_TRUE(help->text().endsWith(QStringLiteral("4 images found, 4 with holes.")));

    // Switches the dataset off, which must reach the controller and the stored setting as well as
    // the folder's own widgets.
    click(child<QCheckBox>("includeAllHoles"));
    EXPECT_FALSE(trainer.includeAllHolesDataset());
    EXPECT_EQ(fixture_.settings->boolean(settings_keys::includeAllHoles), false);
    EXPECT_FALSE(field->isEnabled());
    EXPECT_FALSE(scan->isEnabled());
    // The help text still shows the counts, now those of the rescan the switch triggered.
    EXPECT_TRUE(help->text().endsWith(QStringLiteral("0 images found, 0 with holes.")));

    const struct {
        const char* box;
        bool (TrainerController::*read)() const;
    } toggles[] = {
        {"includeNewImpact", &TrainerController::includeNewImpactSamples},
        {"includeAllHoles", &TrainerController::includeAllHolesDataset},
    };
    // Each box is clicked once from whatever state it is in, so the check is that the value flips
    // and that box and controller agree. includeAllHoles was switched off above, so here it goes
    // back on, which is why its folder field is enabled again after the loop.
    for (const auto& toggle : toggles) {
        auto* box = child<QCheckBox>(toggle.box);
        const bool before = (trainer.*toggle.read)();
        click(box);
        EXPECT_NE((trainer.*toggle.read)(), before) << toggle.box;
        EXPECT_EQ(box->isChecked(), (trainer.*toggle.read)()) << toggle.box;
    }
    EXPECT_TRUE(field->isEnabled());
}

TEST_F(DatasetSectionTest, FolderFieldsEditThePathsWithoutScanning)
{
    makeSection();
    TrainerController& trainer = *fixture_.trainer;
    // Written after makeSection() and under a name one character longer than the default folder,
    // so typing a single 2 at the end of the field points the controller at it.
    ASSERT_TRUE(writeDataset(testing::newImpactRoot() + QStringLiteral("2"),
                             pictures(QStringLiteral("Fox"), QStringLiteral("p"), 2, true)));

    auto* field = child<QLineEdit>("datasetPath");
    EXPECT_EQ(field->text(), trainer.datasetPath());
    field->setFocus();
    // Moves the cursor to the end first, so that the typed character is appended whatever focusing
    // did to the cursor or selection.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("2"));
    EXPECT_TRUE(trainer.datasetPath().endsWith(QStringLiteral("AITrainingDataset2")));
    // The path has already changed, but the count stays at 0 until the scan button is clicked;
    // then the 2 pictures appear.
    EXPECT_EQ(trainer.summary().totalImages, 0);
    QTest::mouseClick(child<QPushButton>("scanDataset"), Qt::LeftButton);
    EXPECT_EQ(trainer.summary().totalImages, 2);

    auto* allHoles = child<QLineEdit>("allHolesPath");
    allHoles->setFocus();
    QTest::keyClick(allHoles, Qt::Key_End);
    QTest::keyClicks(allHoles, QStringLiteral("X"));
    EXPECT_TRUE(trainer.allHolesDatasetPath().endsWith(QStringLiteral("AllHolesTrainingDatasetX")));
    EXPECT_EQ(fixture_.settings->text(settings_keys::allHolesPath), trainer.allHolesDatasetPath());

    QTest::mouseClick(child<QPushButton>("openDatasetFolder"), Qt::LeftButton);
    // The folder opened must be the edited one, not the default the section started with.
    EXPECT_EQ(fixture_.desktop.openedFolders, QStringList{testing::newImpactRoot() + QStringLiteral("2")});
}

TEST_F(DatasetSectionTest, ModelKindChoosesTheTighteningControlsOrTheShotConfirmerCounts)
{
    makeSection();
    TrainerController& trainer = *fixture_.trainer;
    auto* detectorOptions = child<QWidget>("detectorOptions");
    auto* confirmerHelp = child<QLabel>("confirmerHelp");
    auto* stepper = child<Stepper>("boxSize");

    trainer.setModelKind(TrainerModelKind::detector);
    EXPECT_FALSE(detectorOptions->isHidden());
    EXPECT_TRUE(confirmerHelp->isHidden());
    EXPECT_TRUE(stepper->isEnabled());
    EXPECT_EQ(stepper->labelText(), QStringLiteral("Box size: 20 px"));
    // One click moves the size by 2, from 20 to 22, and both the controller and the label have to
    // follow.
    QTest::mouseClick(stepper->upButton(), Qt::LeftButton);
    EXPECT_EQ(trainer.tightenedBoxPixels(), 22);
    EXPECT_EQ(stepper->labelText(), QStringLiteral("Box size: 22 px"));

    click(child<QCheckBox>("tightenBoxes"));
    EXPECT_FALSE(trainer.tightenNormalBoxes());
    // With tightening off the stepper stays visible and is only disabled, so the chosen size can
    // still be read.
    EXPECT_FALSE(stepper->isHidden());
    EXPECT_FALSE(stepper->isEnabled());

    trainer.setModelKind(TrainerModelKind::confirmer);
    EXPECT_TRUE(detectorOptions->isHidden());
    EXPECT_FALSE(confirmerHelp->isHidden());
    // Changing the model kind only hides the detector controls; the size of 22 and the
    // switched-off tightening survive it.
    EXPECT_EQ(trainer.tightenedBoxPixels(), 22);
    EXPECT_FALSE(trainer.tightenNormalBoxes());
}

TEST(StepperTest, StepsWithinItsRangeFromAnyValue)
{
    // The range is 8 to 80 in steps of 2, and a result outside it is cut to the nearer end: 79 up
    // would be 81 and becomes 80, 500 down would be 498 and becomes 80, 2 up would be 4 and
    // becomes 8. At 80 up and 8 down the value cannot change, so nothing is reported.
    const struct {
        qint64 value;
        bool up;
        std::optional<qint64> stepped; // absent: no step is reported
    } cases[] = {
        {20, true, 22},   {20, false, 18}, {80, true, std::nullopt}, {8, false, std::nullopt}, {79, true, 80},
        {500, false, 80}, {2, true, 8},
    };
    for (const auto& c : cases) {
        Stepper stepper(8, 80, 2);
        std::optional<qint64> reported;
        // Connected before setValue(), so the cases that expect no report would also fail if
        // setting a value emitted the signal.
        QObject::connect(&stepper, &Stepper::valueStepped, &stepper, [&](qint64 v) { reported = v; });
        stepper.setValue(c.value);
        c.up ? stepper.stepUp() : stepper.stepDown();
        EXPECT_EQ(reported, c.stepped) << c.value << (c.up ? " up" : " down");
    }
}

TEST_F(DatasetSectionTest, BadgeFollowsCanStartTraining)
{
    // The cases sit on both sides of each limit. A detector is ready with 7 + 5 = 12 pictures but
    // not with 5 + 4 = 9, and one malformed picture blocks it even though there are enough. A
    // confirmer changes between 4 and 5 positives with a pre-shot picture, and 12 positives
    // without one do not help.
    const struct {
        const char* name;
        TrainerModelKind kind;
        int positives;
        int negatives;
        bool preShot;
        bool malformed;
        bool ready;
    } cases[] = {
        {"detector, 12 pictures with 7 positives", TrainerModelKind::detector, 7, 5, false, false, true},
        {"detector with one missing label", TrainerModelKind::detector, 7, 5, false, true, false},
        {"detector with 9 pictures", TrainerModelKind::detector, 5, 4, false, false, false},
        {"confirmer, 4 pre-shot positives", TrainerModelKind::confirmer, 4, 0, true, false, false},
        {"confirmer, 5 pre-shot positives", TrainerModelKind::confirmer, 5, 0, true, false, true},
        {"confirmer without pre-shot pictures", TrainerModelKind::confirmer, 12, 0, false, false, false},
    };
    makeSection();
    TrainerController& trainer = *fixture_.trainer;
    // Leaves the all-holes dataset out, so readiness depends only on the pictures a case writes.
    trainer.setIncludeAllHolesDataset(false);
    for (const auto& c : cases) {
        // Cases reuse the same file names, so leftovers would be counted: without this the
        // 9-picture case would still find p5, p6, n4 and the unlabelled picture of the case before
        // it, 13 in all.
        QDir(testing::newImpactRoot()).removeRecursively();
        auto fixture = pictures(QStringLiteral("Fox"), QStringLiteral("p"), c.positives, true, c.preShot);
        for (const auto& p : pictures(QStringLiteral("Fox"), QStringLiteral("n"), c.negatives, false))
            fixture.push_back(p);
        if (c.malformed)
            fixture.push_back({QStringLiteral("Fox/unlabelled.png"), std::nullopt, false});
        ASSERT_TRUE(writeDataset(testing::newImpactRoot(), fixture));
        trainer.setModelKind(c.kind);
        QTest::mouseClick(child<QPushButton>("scanDataset"), Qt::LeftButton);

        EXPECT_EQ(trainer.canStartTraining(), c.ready) << c.name;
        // The badge is compared with the expected result separately from the controller, so a
        // label that was not refreshed after the scan fails even when canStartTraining() is right.
        EXPECT_EQ(badge(), c.ready ? QStringLiteral("Ready to train") : QStringLiteral("More samples/repairs needed"))
            << c.name;
    }
}

} // namespace
} // namespace scorvane
