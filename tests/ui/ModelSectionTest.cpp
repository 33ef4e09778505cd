/*
 * Checks the model and integration sections of the window against a real controller: which
 * controls are enabled or visible, which texts they show and what they store. Most tests build the
 * sections through the fixture, act on a widget or on the controller, and then compare both sides.
 * No model is trained: a started run stays open until the test reports its progress and ending
 * through RunDriver. One test measures EngineOutputRows alone, and the last builds a whole
 * ContentView to switch its language.
 */
#include "UiFixture.h"

#include "platform/SettingsKeys.h"
#include "run/RunReporter.h"
#include "support/RunDriver.h"
#include "ui/ContentView.h"
#include "ui/EngineOutputRows.h"
#include "ui/IconLabel.h"
#include "ui/IntegrationSection.h"
#include "ui/ModelSection.h"
#include "ui/ProgressBlock.h"
#include "ui/Stepper.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

using testing::pictures;
using testing::writeDataset;

// A model and integration section on a controller whose pipelines return at once without ending
// the run, so that the test drives the run's operations itself on the main thread.
class ModelSectionTest : public ::testing::Test {
protected:
    void makeSections()
    {
        const CreateMLPipeline leaveRunOpen = [](RunReporter&, const CreateMLRunInputs&) {};
        // The controller has to exist before the sections, which are constructed on it. Both
        // pipelines are replaced, so neither model kind starts real work.
        fixture_.trainer =
            std::make_unique<TrainerController>(*fixture_.settings, *fixture_.localization, fixture_.desktop,
                                                TrainingPipelines{leaveRunOpen, leaveRunOpen});
        model_ = std::make_unique<ModelSection>(trainer());
        model_->resize(760, 1000);
        // isVisible() is true only when a widget and its ancestors are shown, so the visibility
        // checks in the tests need this call.
        model_->show();
        integration_ = std::make_unique<IntegrationSection>(trainer());
        integration_->resize(760, 300);
        integration_->show();
    }

    // Enough for either model kind: 6 positives with pre-shot pictures and 5 negatives.
    static void writeReadyDataset()
    {
        std::vector<testing::FixturePicture> impact =
            pictures(QStringLiteral("Fox"), QStringLiteral("p"), 6, true, true);
        for (const auto& p : pictures(QStringLiteral("Fox"), QStringLiteral("n"), 5, false))
            impact.push_back(p);
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void. A failure here ends the helper, not the test that called it.
        ASSERT_TRUE(writeDataset(testing::newImpactRoot(), impact));
    }

    TrainerController& trainer() { return *fixture_.trainer; }

    template <typename T> T* child(const char* name) const
    {
        // Widgets are looked up by type and object name at any depth, so renaming an object in the
        // sections breaks these tests even when the window looks the same.
        T* found = model_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    [[nodiscard]] QString text(const char* name) const { return child<QLabel>(name)->text(); }
    [[nodiscard]] IconLabel* iconLabel(const char* name) const { return child<IconLabel>(name); }

    // Members are destroyed in reverse order, so both sections go before the fixture that owns
    // their controller. Keep this one first.
    testing::UiFixture fixture_;
    std::unique_ptr<ModelSection> model_;
    std::unique_ptr<IntegrationSection> integration_;
};

TEST_F(ModelSectionTest, TrainIsEnabledOnlyWhenReadyAndIdleAndCancelOnlyWhileTraining)
{
    makeSections();
    auto* train = child<QPushButton>("trainAndInstall");
    auto* cancel = child<QPushButton>("cancelTraining");
    auto* confirmer = child<QRadioButton>("confirmerOption");
    EXPECT_FALSE(train->isEnabled()) << "an empty dataset is not ready";
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_GE(train->width(), ModelSection::trainButtonMinimumWidth);
    EXPECT_TRUE(train->isDefault());
    EXPECT_EQ(train->text(), QStringLiteral("Train && Install")) << "the ampersand is shown, not a mnemonic";

    writeReadyDataset();
    // The files alone change nothing in the window; the controller has to scan again before it
    // counts the dataset as ready.
    trainer().scanDataset();
    ASSERT_TRUE(trainer().canStartTraining());
    EXPECT_TRUE(train->isEnabled());
    EXPECT_TRUE(confirmer->isEnabled());

    // The pipeline returns at once without ending the run, so the controller is still training
    // after the click and the running state can be checked without waiting.
    train->click();
    ASSERT_TRUE(trainer().isTraining());
    EXPECT_FALSE(train->isEnabled());
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_FALSE(confirmer->isEnabled());
    EXPECT_FALSE(child<QRadioButton>("detectorOption")->isEnabled());

    // Cancelling takes two steps. The button only moves the stage to "Cancelling…"; the run is
    // over when its ending is reported, which RunDriver does here in place of the pipeline. Only
    // then are the controls checked for their idle state.
    cancel->click();
    EXPECT_EQ(trainer().trainingStage(), QStringLiteral("Cancelling…"));
    testing::RunDriver{trainer()}.endRunCancelled(QStringLiteral("Training cancelled."),
                                                  QStringLiteral("No new model was installed."));
    EXPECT_TRUE(train->isEnabled());
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_TRUE(confirmer->isEnabled());
}

TEST_F(ModelSectionTest, AdvancedStepperFollowsTheModelKindAndWritesTheController)
{
    // Stored before makeSections() creates the controller, so that the value is there from its
    // start.
    fixture_.settings->setValue(settings_keys::createMLIterations, qint64(20000));
    makeSections();
    auto* toggle = child<QToolButton>("advancedToggle");
    EXPECT_FALSE(child<QWidget>("advanced")->isVisible()) << "collapsed in a new window";
    toggle->click();
    ASSERT_TRUE(child<QWidget>("advanced")->isVisible());
    // The open disclosure is drawn as a title, not as a pressed button.
    EXPECT_FALSE(toggle->isChecked() || toggle->isDown());
    toggle->click();
    EXPECT_FALSE(child<QWidget>("advanced")->isVisible());
    // The third click leaves the panel open. The loop below needs that, because a stepper inside a
    // collapsed panel would not be visible for either kind.
    toggle->click();

    const struct {
        TrainerModelKind kind;
        const char* shown;
        const char* hidden;
        const char* labelBefore;
        qint64 afterStepDown;
        // The keys are spelled out instead of taken from settings_keys, so a changed key name,
        // under which values already stored would no longer be found, fails the test.
        const char* storedKey;
    } cases[] = {
        // 50 is the shot confirmer's default.
        {TrainerModelKind::confirmer, "confirmerIterations", "detectorIterations", "Iterations: 50", 40,
         "trainer.confirmerIterations"},
        // A stored value above the stepper's range is shown as stored; a step lands back in range.
        {TrainerModelKind::detector, "detectorIterations", "confirmerIterations", "Iterations: 20000", 10000,
         "trainer.createMLIterations"},
    };
    for (const auto& c : cases) {
        trainer().setModelKind(c.kind);
        auto* stepper = child<Stepper>(c.shown);
        EXPECT_TRUE(stepper->isVisible()) << c.shown;
        EXPECT_FALSE(child<Stepper>(c.hidden)->isVisible()) << c.hidden;
        EXPECT_EQ(stepper->labelText(), QString::fromUtf8(c.labelBefore));
        // One step must travel from the stepper to the controller, into the settings and back into
        // the label; the checks below follow it through each place. For the confirmer, 50 becomes
        // 40 in all of them.
        stepper->stepDown();
        // Each model kind keeps an iteration count of its own, so the getter has to match the
        // kind.
        const qint64 stored =
            c.kind == TrainerModelKind::confirmer ? trainer().confirmerIterations() : trainer().iterations();
        EXPECT_EQ(stored, c.afterStepDown) << c.shown;
        EXPECT_EQ(fixture_.settings->integer(QString::fromLatin1(c.storedKey)), c.afterStepDown);
        EXPECT_EQ(stepper->labelText(), QStringLiteral("Iterations: ") + QString::number(c.afterStepDown));
    }
}

TEST_F(ModelSectionTest, ChoosingTheModelKindStoresItRescansAndSwitchesTheTexts)
{
    makeSections();
    // Written after the start-up scan: only a rescan can find it.
    writeReadyDataset();
    // Makes sure the 11 pictures expected later come from the rescan and were not counted before.
    ASSERT_EQ(trainer().summary().totalImages, 0);
    // Kept to compare the whole texts after switching back. The check of the opening words below
    // makes sure that the remembered help is the confirmer's.
    const QString confirmerHelp = text("kindHelp");
    const QString confirmerRunHelp = text("runHelp");
    EXPECT_TRUE(confirmerHelp.startsWith(QStringLiteral("ScorvaneLive first finds a candidate")));
    EXPECT_EQ(child<EngineOutputRows>("engineOutputRows")->engineValue(),
              QStringLiteral("Apple Create ML · Image Classifier"));

    child<QRadioButton>("detectorOption")->click();
    EXPECT_EQ(trainer().modelKind(), TrainerModelKind::detector);
    EXPECT_EQ(fixture_.settings->text(settings_keys::modelKind), QStringLiteral("detector"));
    // 6 positives and 5 negatives make 11; the pre-shot pictures are not counted.
    EXPECT_EQ(trainer().summary().totalImages, 11) << "choosing the kind rescans";
    EXPECT_TRUE(text("kindHelp").startsWith(QStringLiteral("The hole detector looks at the whole target")));
    EXPECT_TRUE(text("runHelp").startsWith(QStringLiteral("The trainer builds a train/validation split")));
    EXPECT_EQ(child<EngineOutputRows>("engineOutputRows")->engineValue(),
              QStringLiteral("Apple Create ML · Object Detector"));
    EXPECT_EQ(child<EngineOutputRows>("engineOutputRows")->outputValue(),
              QStringLiteral("Core ML · Mac, iPhone, iPad"));
    EXPECT_TRUE(
        iconLabel("licenceLine")->text().startsWith(QStringLiteral("Trained on this Mac with Apple’s Create ML.")));

    // Going back must restore the first texts completely, so nothing of the detector's wording may
    // remain.
    child<QRadioButton>("confirmerOption")->click();
    EXPECT_EQ(trainer().modelKind(), TrainerModelKind::confirmer);
    EXPECT_EQ(text("kindHelp"), confirmerHelp);
    EXPECT_EQ(text("runHelp"), confirmerRunHelp);
}

TEST_F(ModelSectionTest, ProgressBlockFollowsRunsToTheirEndings)
{
    // Written before the sections this time, so the controller's start-up scan finds it and
    // startTraining() can begin without another scan.
    writeReadyDataset();
    makeSections();
    auto* block = model_->progressBlock();
    // The mark belongs to the other section, so this test also shows that both sections follow the
    // same controller.
    auto* installed = integration_->findChild<QLabel*>(QStringLiteral("installedMark"));
    ASSERT_NE(installed, nullptr);
    EXPECT_FALSE(block->isVisible()) << "no block before the first run";
    EXPECT_FALSE(installed->isVisible());

    // One run after the other in this window; the bar of the failed run stays where it stopped.
    const struct {
        const char* name;
        bool succeeded;
        const char* stage;
        const char* percent;
        bool finishedShown;
        bool installedShown;
    } cases[] = {
        {"failed", false, "Stopped", "45%", false, false},
        {"installed", true, "Complete", "100%", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second round begins with "Stopped" and 45% left in the block by the failed run, so
        // the checks that follow also prove that a new run resets it.
        trainer().startTraining();
        ASSERT_TRUE(trainer().isTraining());
        EXPECT_TRUE(block->isVisible());
        EXPECT_EQ(text("stage"), QStringLiteral("Starting"));
        EXPECT_EQ(text("percent"), QStringLiteral("1%"));
        EXPECT_EQ(iconLabel("elapsed")->text(), QStringLiteral("Elapsed 0:00"));
        EXPECT_EQ(iconLabel("eta")->text(), QStringLiteral("ETA Estimating…"));
        EXPECT_TRUE(iconLabel("eta")->isVisible());
        EXPECT_EQ(text("progressSource"), QStringLiteral("Estimated"));
        EXPECT_FALSE(iconLabel("finished")->isVisible());

        testing::RunDriver{trainer()}.reportStage(QStringLiteral("Preparing the dataset"), 0.03, true);
        // 0.4 is the share of Create ML's own work, which the band maps to 0.452 of the whole run:
        // 452 on the bar, which counts in thousandths, and 45% in the label. The stage text stays
        // as reported before. At 60 seconds for 0.4, the whole would take 150, so 0.6 x 150 + 10 =
        // 100 seconds remain.
        testing::RunDriver{trainer()}.applyTrainingProgress(createMLProgressBand, 0.4, 60);
        EXPECT_EQ(text("stage"), QStringLiteral("Preparing the dataset"));
        EXPECT_EQ(text("percent"), QStringLiteral("45%"));
        EXPECT_EQ(child<QProgressBar>("progressBar")->value(), 452);
        // (1 - 0.4) x (60 / 0.4) + 10 seconds left.
        EXPECT_EQ(iconLabel("eta")->text(), QStringLiteral("ETA 1:40"));
        // The source changes from "Estimated" as soon as progress of the training itself has
        // arrived.
        EXPECT_EQ(text("progressSource"), QStringLiteral("Create ML progress"));

        if (c.succeeded)
            testing::RunDriver{trainer()}.endRunSucceeded(QStringLiteral("/models/BulletHoleDetector.mlmodel"),
                                                          QStringLiteral("Installed."), QString());
        else
            testing::RunDriver{trainer()}.endRunFailed(QStringLiteral("Training failed."),
                                                       QStringLiteral("Disk full."));
        EXPECT_TRUE(block->isVisible()) << "the block stays after the run";
        EXPECT_EQ(text("stage"), QString::fromUtf8(c.stage));
        EXPECT_EQ(text("percent"), QString::fromUtf8(c.percent));
        // The remaining time and the source of the progress only make sense during a run, so both
        // go after either ending, while stage and percentage stay.
        EXPECT_FALSE(iconLabel("eta")->isVisible());
        EXPECT_FALSE(child<QLabel>("progressSource")->isVisible());
        EXPECT_EQ(iconLabel("finished")->isVisible(), c.finishedShown);
        EXPECT_EQ(installed->isVisible(), c.installedShown);
    }
}

TEST(EngineOutputRowsTest, StandSideBySideWhenTheyFitAndStackOtherwise)
{
    EngineOutputRows rows;
    rows.setCaptions(QStringLiteral("Engine"), QStringLiteral("Output"));
    rows.setValues(QStringLiteral("Apple Create ML · Object Detector"), QStringLiteral("Core ML · Mac, iPhone, iPad"));
    rows.show();
    // 10000 is far more than the texts need, so this is the height of a single row and the measure
    // for the checks below.
    const int oneRow = rows.heightForWidth(10000);
    const int sideBySideWidth = rows.sizeHint().width();
    EXPECT_EQ(rows.heightForWidth(sideBySideWidth), oneRow);
    // The size hint is the exact limit: at that width the pairs still stand side by side, and one
    // pixel less stacks them into two rows with the spacing between.
    EXPECT_EQ(rows.heightForWidth(sideBySideWidth - 1), 2 * oneRow + EngineOutputRows::stackedSpacing);

    for (const int width : {sideBySideWidth + 100, sideBySideWidth - 1}) {
        rows.resize(width, rows.heightForWidth(width));
        const bool sideBySide = width >= sideBySideWidth;
        EXPECT_EQ(rows.isSideBySide(), sideBySide) << width;
        const QList<QLabel*> labels = rows.findChildren<QLabel*>(QStringLiteral("outputValue"));
        // Exactly one label must exist in both arrangements: the change moves the same widgets and
        // does not add a second set.
        ASSERT_EQ(labels.size(), 1);
        const QWidget* output = labels.front()->parentWidget();
        // Side by side, the output sits at the right edge; stacked, it starts at the left below the engine.
        EXPECT_EQ(output->geometry().right(), sideBySide ? width - 1 : output->sizeHint().width() - 1) << width;
        EXPECT_EQ(output->y() > 0, !sideBySide) << width;
    }
}

TEST_F(ModelSectionTest, WindowHoldsBothSectionsAndSetsTheirTextsAgainInANewLanguage)
{
    ContentView view(fixture_.makeController(), *fixture_.settings, 1);
    ASSERT_NE(view.modelSection(), nullptr);
    ASSERT_NE(view.integrationSection(), nullptr);
    EXPECT_EQ(view.modelSection()->parentWidget()->objectName(), QStringLiteral("modelBox"));
    EXPECT_EQ(view.integrationSection()->parentWidget()->objectName(), QStringLiteral("integrationBox"));

    // The pointers are taken before the language changes, so the checks at the end hold only if
    // the existing widgets get new texts. The view is never shown, so this must not depend on
    // visibility.
    auto* train = view.modelSection()->findChild<QPushButton*>(QStringLiteral("trainAndInstall"));
    auto* advanced = view.modelSection()->findChild<QToolButton*>(QStringLiteral("advancedToggle"));
    auto* installed = view.integrationSection()->findChild<QLabel*>(QStringLiteral("installedMark"));
    ASSERT_TRUE(train && advanced && installed);
    fixture_.trainer->chooseLanguage(QStringLiteral("de"));
    // The doubled ampersand is needed in each translation too, or Qt would take it as the mark of
    // a shortcut letter and not show it.
    EXPECT_EQ(train->text(), QStringLiteral("Trainieren && installieren"));
    EXPECT_EQ(advanced->text(), QStringLiteral("Erweitert"));
    EXPECT_EQ(installed->text(), QStringLiteral("Installiert"));
}

} // namespace
} // namespace scorvane
