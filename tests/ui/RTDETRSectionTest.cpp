// The RT-DETR engine block, passes stepper, convert button and licence sheet, driven offscreen
// with a real controller whose kit copy is a small kit written into the sandbox home.
#include "UiFixture.h"

#include "platform/SettingsKeys.h"
#include "rtdetr/KitLocations.h"
#include "rtdetr/RTDETRPipeline.h"
#include "run/RunReporter.h"
#include "support/EventLoopWait.h"
#include "support/RunDriver.h"
#include "ui/ContentView.h"
#include "ui/FlowRow.h"
#include "ui/IconLabel.h"
#include "ui/LinkButton.h"
#include "ui/ModelSection.h"
#include "ui/RTDETRConvertButton.h"
#include "ui/RTDETRLicenceView.h"
#include "ui/RTDETRSection.h"
#include "ui/Stepper.h"
#include "ui/TextStyles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

using testing::pictures;
using testing::writeDataset;

// Creates missing parent folders, replaces the old content and returns false as soon as opening,
// writing or setting permissions fails. An empty content succeeds, since 0 bytes written equals a
// size of 0; the "release" file relies on that.
bool writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    // The content must be on disk before the permissions change and before another process reads
    // or runs the file.
    file.close();
    // A plain file keeps its default permissions; an executable one is readable, writable and
    // runnable by its owner alone.
    return !executable ||
           QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The kit's installer: waits (at most 30 s) until the test drops "release" into the kit folder,
// then leaves an interpreter that fails every script, so a started run ends at once.
const QByteArray setupScript = "i=0\n"
                               "while [ ! -e release ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n"
                               "mkdir -p venv/bin\n"
                               "printf '#!/bin/sh\\nexit 1\\n' > venv/bin/python\n"
                               "chmod 755 venv/bin/python\n";

// Shared setup for the tests: a small kit in the sandbox home, a controller that takes its scripts
// from there, and usually a visible ModelSection looked up by object name. Tests change files in
// the kit folder or properties of the controller, then compare the widgets with the controller's
// state.
class RTDETRSectionTest : public ::testing::Test {
protected:
    // Runs before each test. A failed ASSERT here leaves SetUp, and GoogleTest then skips the test
    // body, so no test runs on half a kit.
    void SetUp() override
    {
        for (const char* script : {"export_dataset.py", "train.py", "export_coreml.py", "transfer.py"})
            ASSERT_TRUE(writeFile(kitResource(script), "# kit script\n"));
        ASSERT_TRUE(writeFile(kitResource("setup.sh"), setupScript));
        // Set before a controller exists, because the controller copies the kit's scripts when it
        // starts.
        fixture_.kitResources = kitResources();
    }
    // Destroys the section first and the controller second, since the section watches the
    // controller and holds a reference to it.
    void TearDown() override
    {
        model_.reset();
        fixture_.trainer.reset();
    }

    // The source copy of the kit, which the tests fill themselves. It is a different place from
    // kit::kitFolder(), the working folder that kitFile() points into.
    [[nodiscard]] QString kitResources() const { return fixture_.home.filePath(QStringLiteral("kit-resources")); }
    [[nodiscard]] QString kitResource(const char* name) const
    {
        return QDir(kitResources()).filePath(QString::fromLatin1(name));
    }
    // Resolves a path in the working kit folder, where the interpreter, the copied scripts and the
    // "release" file are expected.
    [[nodiscard]] static QString kitFile(const char* relative)
    {
        return QDir(kit::kitFolder()).filePath(QString::fromLatin1(relative));
    }
    // Makes the tools count as installed without running the installer. The interpreter exits with
    // 1 whatever script it is given, so a run started with it fails quickly.
    static bool installInterpreter() { return writeFile(kitFile("venv/bin/python"), "#!/bin/sh\nexit 1\n", true); }

    // A detector model section on a controller whose Create ML runs stay open until the test ends them.
    void makeSection(TrainerModelKind kind = TrainerModelKind::detector,
                     DetectorEngine engine = DetectorEngine::rtdetrFloat16)
    {
        // The section goes before the controller it watches.
        model_.reset();
        // Returns without reporting anything, so the controller hears of no end and stays in
        // training until RunDriver closes the run.
        const CreateMLPipeline leaveRunOpen = [](RunReporter&, const CreateMLRunInputs&) {};
        // The new controller is fully built before the assignment destroys the previous one. The
        // lambda reads the fixture's path at the time of each call, not when the controller is
        // made.
        fixture_.trainer = std::make_unique<TrainerController>(
            *fixture_.settings, *fixture_.localization, fixture_.desktop, TrainingPipelines{leaveRunOpen, leaveRunOpen},
            [this] { return fixture_.kitResources; });
        // Kind and engine are set before the section is built, so its first rendering already
        // shows the wanted state.
        trainer().setModelKind(kind);
        trainer().setDetectorEngine(engine);
        model_ = std::make_unique<ModelSection>(trainer());
        model_->setShowAdvanced(true);
        model_->resize(760, 1400);
        // Needed for every visibility check: QWidget::isVisible() is false for a child as long as
        // its parent has not been shown.
        model_->show();
    }

    // Enough for a shot-confirmer run: 6 positives with pre-shot pictures and 5 negatives.
    static void writeReadyDataset()
    {
        std::vector<testing::FixturePicture> impact =
            pictures(QStringLiteral("Fox"), QStringLiteral("p"), 6, true, true);
        for (const auto& p : pictures(QStringLiteral("Fox"), QStringLiteral("n"), 5, false))
            impact.push_back(p);
        // ASSERT needs a void function, and a failure leaves this helper but not the calling test.
        // The caller notices through its own check that training has started.
        ASSERT_TRUE(writeDataset(testing::newImpactRoot(), impact));
    }

    TrainerController& trainer() { return *fixture_.trainer; }
    // Any assignment of an observable property re-renders the window; the kit's state on disk is
    // read again then.
    void rerender() { trainer().setDetails(trainer().details()); }

    // Searches the whole section by object name and by type, so a wrong T fails just like a wrong
    // name. EXPECT is used because ASSERT cannot stand in a function that returns a value; callers
    // dereference the result, so the name has to exist.
    template <typename T> T* child(const char* name) const
    {
        T* found = model_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // True when the widget and all its parents are shown, so a control inside a hidden block
    // counts as hidden even if it was never hidden itself.
    [[nodiscard]] bool shown(const char* name) const { return child<QWidget>(name)->isVisible(); }
    // Qt also reports a widget as disabled when one of its parents is, so this covers blocks that
    // are disabled as a whole.
    [[nodiscard]] bool enabled(const char* name) const { return child<QWidget>(name)->isEnabled(); }

    testing::UiFixture fixture_;
    // Declared after fixture_, which makes it go first in the implicit destruction as well.
    std::unique_ptr<ModelSection> model_;
};

// Clicks through the three engines and checks for each the controller, the stored setting, the
// rescan and the visible controls.
TEST_F(RTDETRSectionTest, EnginePickerStoresTheEngineRescansAndShowsTheBlockOnlyForRTDETR)
{
    // Starting with Create ML makes each click below a real change of engine: Float16, then
    // Float32, then back to Create ML.
    makeSection(TrainerModelKind::detector, DetectorEngine::createML);
    ASSERT_TRUE(shown("engineBlock"));
    EXPECT_TRUE(child<QRadioButton>("createMLOption")->isChecked());
    EXPECT_FALSE(shown("rtdetrControls")) << "with Create ML only the picker is visible";

    const struct {
        const char* option;
        DetectorEngine engine;
        const char* stored;
        bool blockShown;
    } cases[] = {
        {"rtdetrFloat16Option", DetectorEngine::rtdetrFloat16, "rtdetrFloat16", true},
        {"rtdetrFloat32Option", DetectorEngine::rtdetrFloat32, "rtdetrFloat32", true},
        {"createMLOption", DetectorEngine::createML, "createML", false},
    };
    // Running total over all cases. Each round adds 2 pictures, so the expected totals are 2, 4
    // and 6, and the prefixes e0_, e2_ and e4_ keep the rounds apart.
    int written = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Pictures written since the last scan are only counted after a rescan.
        const int more = 2;
        ASSERT_TRUE(writeDataset(testing::newImpactRoot(),
                                 pictures(QStringLiteral("Fox"), QStringLiteral("e%1_").arg(written), more, true)));
        written += more;
        // A click takes the same path as a user's choice, whereas calling the controller would
        // skip the connection between button and controller.
        child<QRadioButton>(c.option)->click();
        EXPECT_EQ(trainer().detectorEngine(), c.engine);
        EXPECT_EQ(fixture_.settings->text(settings_keys::detectorEngine), QString::fromLatin1(c.stored));
        EXPECT_EQ(trainer().summary().totalImages, written) << "choosing the engine rescans";
        EXPECT_TRUE(child<QRadioButton>(c.option)->isChecked());
        EXPECT_EQ(shown("rtdetrControls"), c.blockShown);
        EXPECT_EQ(shown("rtdetrPasses"), c.blockShown) << "the passes stepper replaces the iterations";
        // Passes and iterations exclude each other: exactly one of the two steppers is visible for
        // any engine.
        EXPECT_EQ(shown("detectorIterations"), !c.blockShown);
    }

    trainer().setModelKind(TrainerModelKind::confirmer);
    EXPECT_FALSE(shown("engineBlock")) << "the engine block belongs to the hole detector";
}

// Walks the kit folder through three states and checks that row, icon, colour and buttons agree
// with what is on disk.
TEST_F(RTDETRSectionTest, KitStateRowFollowsTheKitFolder)
{
    makeSection();
    // Fetched once and used in all steps, so the row has to update this label in place instead of
    // replacing it.
    auto* state = child<IconLabel>("kitState");
    const QString orange = QStringLiteral("RT-DETR tools not installed yet");

    // Each step changes the kit folder left by the step before.
    const struct {
        // Installed needs both parts. The last step shows it: the interpreter is still there, but
        // with train.py gone the row returns to "not installed yet".
        const char* name;
        std::function<bool()> change;
        bool scriptsMatch;
        bool installed;
    } steps[] = {
        // The controller copied the scripts when it started; no interpreter yet.
        {"tools missing", [] { return true; }, true, false},
        {"ready", [] { return installInterpreter(); }, true, true},
        // The user removed a script: the tools are incomplete until the next preparation.
        {"scripts not matching", [] { return QFile::remove(kitFile("train.py")); }, false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The change happens on disk, which the window does not notice by itself; the rerender
        // that follows makes it read the folder again.
        ASSERT_TRUE(step.change());
        rerender();
        // Checked on the controller first, so that a kit read wrongly is told apart from a row
        // that displays it wrongly.
        ASSERT_EQ(trainer().kitScriptsMatch(), step.scriptsMatch);
        EXPECT_TRUE(state->isVisible());
        EXPECT_FALSE(shown("installingTools"));
        EXPECT_EQ(state->text(), step.installed ? QStringLiteral("RT-DETR tools installed") : orange);
        EXPECT_EQ(state->iconResource(), step.installed ? QStringLiteral(":/images/checkmark-circle-fill.svg")
                                                        : QStringLiteral(":/images/arrow-down-circle.svg"));
        EXPECT_EQ(state->color(),
                  step.installed ? text_styles::successColor(*model_) : text_styles::warningColor(*model_));
        EXPECT_EQ(shown("installRTDETRTools"), !step.installed);
        EXPECT_EQ(shown("rtdetrDownloadHelp"), !step.installed);
        // Opening the folder and exporting for Windows work in all three states, with or without
        // an interpreter.
        EXPECT_TRUE(enabled("openRTDETRFolder"));
        EXPECT_TRUE(enabled("exportDatasetForWindows"));
        EXPECT_EQ(enabled("importWindowsTraining"), step.installed) << "import needs the tools for its conversion";
    }
    EXPECT_TRUE(child<QLabel>("rtdetrDownloadHelp")->text().contains(QStringLiteral("(python.org or Homebrew)")));
}

TEST_F(RTDETRSectionTest, TrainingDisablesTheKitButtonsButNotOpenFolder)
{
    // The pictures are written before the controller is made, since the test asks for no scan of
    // its own.
    writeReadyDataset();
    // A shot-confirmer run stays open; the window then shows the RT-DETR detector during it.
    makeSection(TrainerModelKind::confirmer);
    trainer().startTraining();
    ASSERT_TRUE(trainer().isTraining());
    // The kind can be changed while a run is open, which is how the RT-DETR buttons come into view
    // during training without an RT-DETR run.
    trainer().setModelKind(TrainerModelKind::detector);
    ASSERT_TRUE(shown("rtdetrControls"));

    for (const char* name : {"createMLOption", "rtdetrFloat16Option", "rtdetrFloat32Option", "installRTDETRTools",
                             "exportDatasetForWindows", "importWindowsTraining"})
        EXPECT_FALSE(enabled(name)) << name;
    // Disabled but not hidden: the tools are still missing, and the run only blocks the button.
    EXPECT_TRUE(shown("installRTDETRTools"));
    ASSERT_TRUE(enabled("openRTDETRFolder"));
    child<QPushButton>("openRTDETRFolder")->click();
    // The recording desktop keeps the requested path in a list, so the click can be checked
    // without a file manager.
    EXPECT_EQ(fixture_.desktop.openedFolders, QStringList{kit::kitFolder()});

    // The open run never ends by itself, so the driver ends it as cancelled; the buttons must then
    // come back without another action.
    testing::RunDriver{trainer()}.endRunCancelled(QStringLiteral("Training cancelled."),
                                                  QStringLiteral("No new model was installed."));
    for (const char* name : {"createMLOption", "installRTDETRTools", "exportDatasetForWindows"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_FALSE(enabled("importWindowsTraining")) << "the tools are still missing";
}

TEST_F(RTDETRSectionTest, InstallingShowsTheIndicatorAndDisablesTheKitCommandsUntilDone)
{
    makeSection();
    // Starts the kit's setup.sh, which waits for "release". The installing state therefore holds
    // still while the checks below run.
    child<QPushButton>("installRTDETRTools")->click();
    ASSERT_TRUE(trainer().isInstallingRTDETRTools());

    EXPECT_TRUE(shown("installingTools"));
    EXPECT_TRUE(shown("installingIndicator"));
    EXPECT_FALSE(shown("kitState"));
    // The label has no object name here, so it is found as a QLabel inside the indicator's block.
    auto* installingText = child<QWidget>("installingTools")->findChild<QLabel*>();
    ASSERT_NE(installingText, nullptr);
    EXPECT_EQ(installingText->text(), QStringLiteral("Installing the RT-DETR tools…"));
    EXPECT_TRUE(shown("installRTDETRTools")) << "the button stays visible while it cannot be pressed";
    EXPECT_FALSE(enabled("installRTDETRTools"));
    EXPECT_FALSE(enabled("exportDatasetForWindows"));
    EXPECT_FALSE(enabled("importWindowsTraining"));
    EXPECT_TRUE(enabled("openRTDETRFolder"));
    EXPECT_TRUE(enabled("rtdetrFloat32Option")) << "no run is going on";
    EXPECT_FALSE(enabled("trainAndInstall"));

    // Lets the installer go on; it looks for this file every 0.05 s. The content may be empty
    // because the script tests for existence alone.
    ASSERT_TRUE(writeFile(kitFile("release"), {}));
    // The end of the installer reaches the controller through the event loop, so events must be
    // processed while waiting, for at most 30000 ms.
    ASSERT_TRUE(testing::processEventsUntil([this] { return !trainer().isInstallingRTDETRTools(); }, 30000));
    // The controller's details are added to the failure message, as the status alone would not say
    // why an installation failed.
    EXPECT_EQ(trainer().status(), QStringLiteral("RT-DETR tools installed.")) << trainer().details().toStdString();
    EXPECT_FALSE(shown("installingTools"));
    EXPECT_EQ(child<IconLabel>("kitState")->text(), QStringLiteral("RT-DETR tools installed"));
    EXPECT_FALSE(shown("installRTDETRTools"));
    EXPECT_FALSE(shown("rtdetrDownloadHelp"));
    EXPECT_TRUE(enabled("importWindowsTraining"));
    EXPECT_TRUE(enabled("exportDatasetForWindows"));
}

// Covers the step of 10 and the limits 10 and 300. From 60 it goes to 70 or 50; 1000 - 10 = 990 is
// cut to 300; 3 + 10 = 13 is inside and stays, without rounding to a multiple of 10; 300 + 10 is
// cut back to 300.
TEST_F(RTDETRSectionTest, PassesStepperShowsTheStoredValueAndWritesTheController)
{
    const struct {
        qint64 stored;
        bool up;
        qint64 afterStep;
    } cases[] = {
        {60, true, 70},
        {60, false, 50},
        // Values outside 10 to 300 are shown as stored; a step lands back inside.
        {1000, false, 300},
        {3, true, 13},
        {300, true, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written before makeSection, so that the new controller starts from the stored value,
        // including one outside the limits.
        fixture_.settings->setValue(settings_keys::rtdetrEpochs, c.stored);
        makeSection();
        auto* stepper = child<Stepper>("rtdetrEpochs");
        ASSERT_TRUE(stepper->isVisible());
        EXPECT_EQ(stepper->labelText(), QStringLiteral("Passes over the pictures: %1").arg(c.stored));
        c.up ? stepper->stepUp() : stepper->stepDown();
        // The step must reach the controller, the settings and the label; a value changed in one
        // place alone would fail one of these three checks.
        EXPECT_EQ(trainer().rtdetrEpochs(), c.afterStep);
        EXPECT_EQ(fixture_.settings->integer(settings_keys::rtdetrEpochs), c.afterStep);
        EXPECT_EQ(stepper->labelText(), QStringLiteral("Passes over the pictures: %1").arg(c.afterStep));
    }
    EXPECT_TRUE(child<QLabel>("rtdetrEpochsHelp")->text().startsWith(QStringLiteral("The pass that scores best")));
}

// The button is visible when an RT-DETR engine is chosen and a finished training exists. It is
// enabled when the tools are installed as well and no run is going on.
TEST_F(RTDETRSectionTest, ConvertButtonNeedsAFinishedTrainingAndTheTools)
{
    makeSection();
    auto* convert = child<RTDETRConvertButton>("convertLastRTDETRTraining");
    EXPECT_EQ(model_->actionRow()->itemAt(1)->widget(), convert) << "between Train & Install and Cancel";
    EXPECT_EQ(convert->toolTip(), QStringLiteral("Makes the selected precision (Float16 or Float32) from the last "
                                                 "RT-DETR training, without training again."));

    // The marker file is what tells the window that a training has finished. One step's lambda
    // captures this path by reference, so it has to outlive the table.
    const QString marker = lastRunMarker(kit::kitFolder(), kitRunName());
    const struct {
        const char* name;
        std::function<bool()> change;
        DetectorEngine engine;
        bool visible;
        bool enabled;
    } steps[] = {
        {"no training yet", [] { return installInterpreter(); }, DetectorEngine::rtdetrFloat16, false, false},
        {"finished training", [&] { return writeFile(marker, "{}"); }, DetectorEngine::rtdetrFloat16, true, true},
        {"Float32", [] { return true; }, DetectorEngine::rtdetrFloat32, true, true},
        {"Create ML engine", [] { return true; }, DetectorEngine::createML, false, false},
        {"tools missing", [] { return QFile::remove(kitFile("venv/bin/python")); }, DetectorEngine::rtdetrFloat32, true,
         false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(step.change());
        // Comes after the change on disk: the assignment re-renders the window, which then reads
        // the kit folder again, even when the engine stays the same.
        trainer().setDetectorEngine(step.engine);
        EXPECT_EQ(convert->isVisible(), step.visible);
        // For a hidden button the enabled state has no meaning to the user, so it is left
        // unchecked.
        if (step.visible) {
            EXPECT_EQ(convert->isEnabled(), step.enabled);
        }
    }

    // Pressing it converts the last training; the test kit's interpreter fails at once.
    ASSERT_TRUE(installInterpreter());
    // The engine does not change here, so the reinstalled interpreter would go unnoticed without a
    // rerender.
    rerender();
    ASSERT_TRUE(convert->isEnabled());
    convert->click();
    // This and the next three checks run before events are processed again, so they see the run as
    // started although its interpreter exits at once.
    ASSERT_TRUE(trainer().isTraining());
    EXPECT_EQ(trainer().status(), QStringLiteral("Converting the last RT-DETR training…"));
    EXPECT_FALSE(convert->isEnabled()) << "disabled while a run is going on";
    EXPECT_TRUE(convert->isVisible());
    ASSERT_TRUE(testing::processEventsUntil([this] { return !trainer().isTraining(); }, 30000));
    EXPECT_EQ(trainer().status(), QStringLiteral("Training failed."));
    // A failed conversion leaves the marker and the tools in place, so it can be tried again.
    EXPECT_TRUE(convert->isEnabled());
}

TEST_F(RTDETRSectionTest, LicenceTextJoinsTheKitsNoticeAndLicence)
{
    fixture_.makeController();
    const QString separator = QStringLiteral("\n\n————————————————————————————————\n\n");
    // Two line breaks on each side and 32 dashes give 36 characters. This guards the literal
    // above, since a lost dash is hard to see.
    ASSERT_EQ(separator.size(), 4 + 32);
    const QByteArray notice = "# Notice\n\nRT-DETR © 2023 the authors\n";
    const QByteArray licence = "Apache License\nVersion 2.0\n";
    const struct {
        const char* name;
        // No value means the file does not exist, while an empty array means it exists without
        // content. Both must give the other text alone, without a separator.
        std::optional<QByteArray> notice;
        std::optional<QByteArray> licence;
        QString expected;
    } cases[] = {
        {"both", notice, licence, QString::fromUtf8(notice) + separator + QString::fromUtf8(licence)},
        {"no notice", std::nullopt, licence, QString::fromUtf8(licence)},
        {"empty notice", QByteArray(), licence, QString::fromUtf8(licence)},
        {"no licence", notice, std::nullopt, QString::fromUtf8(notice)},
        {"neither", std::nullopt, std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, content] : {std::pair{"NOTICE.md", c.notice}, {"LICENSE-Apache-2.0.txt", c.licence}}) {
            // Removes what the previous case left; a file that is not there makes this return
            // false, which does not matter.
            QFile::remove(kitResource(name));
            if (content) {
                ASSERT_TRUE(writeFile(kitResource(name), *content));
            }
        }
        // The same controller serves all cases, so the text has to be read from the files at each
        // call and not remembered.
        EXPECT_EQ(trainer().rtdetrLicenceText(), c.expected);
        RTDETRLicenceView sheet(trainer().rtdetrLicenceText());
        EXPECT_EQ(sheet.text(), c.expected);
        // The sheet's text() stays empty when nothing was found, while the visible field shows an
        // explanation instead; hence the separate check.
        const QString shown = sheet.findChild<QPlainTextEdit*>(QStringLiteral("licenceText"))->toPlainText();
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("The licence files were not found"))) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, c.expected);
        }
    }
    // Points the fixture at a folder that does not exist. It takes effect without a new
    // controller, and the result is an empty text, not an error.
    fixture_.kitResources = QDir(kitResources()).filePath(QStringLiteral("missing"));
    EXPECT_EQ(trainer().rtdetrLicenceText(), QString()) << "no kit copy at all";
}

TEST_F(RTDETRSectionTest, LicenceLinkOpensTheSheetAndCloseDismissesIt)
{
    ASSERT_TRUE(writeFile(kitResource("NOTICE.md"), "Notice\n"));
    ASSERT_TRUE(writeFile(kitResource("LICENSE-Apache-2.0.txt"), "Licence\n"));
    // Kind and engine go into the settings before the controller is made, so the view opens with
    // the RT-DETR block and its licence link in place.
    fixture_.settings->setValue(settings_keys::modelKind, QStringLiteral("detector"));
    fixture_.settings->setValue(settings_keys::detectorEngine, QStringLiteral("rtdetrFloat16"));
    // The view is local and is destroyed at the end of the test body, before TearDown destroys the
    // controller it refers to.
    ContentView view(fixture_.makeController(), *fixture_.settings, 1);
    view.resize(1000, 900);
    view.show();
    EXPECT_FALSE(view.showRTDETRLicence());

    auto* link = view.findChild<LinkButton*>(QStringLiteral("rtdetrLicenceLink"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("RT-DETR Licence (Apache 2.0)"));
    // Two rounds, one for each way of closing. The second also shows that the sheet can be opened
    // again after it was dismissed.
    for (const bool viaReturnKey : {false, true}) {
        SCOPED_TRACE(viaReturnKey ? "Return" : "Close");
        link->click();
        ASSERT_TRUE(view.showRTDETRLicence());
        RTDETRLicenceView* sheet = view.licenceSheet();
        ASSERT_NE(sheet, nullptr);
        // The window must be on screen before it is sent a key press.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        EXPECT_EQ(sheet->size(), QSize(RTDETRLicenceView::sheetWidth, RTDETRLicenceView::sheetHeight));
        // The line above ties the size to the constants; this one pins their values, so changing a
        // constant by mistake is noticed.
        EXPECT_EQ(sheet->size(), QSize(680, 560));
        // Three line breaks follow "Notice": one ends the file itself and two belong to the
        // separator. The texts are joined untrimmed.
        EXPECT_EQ(sheet->text(), QStringLiteral("Notice\n\n\n————————————————————————————————\n\nLicence\n"));
        EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("licenceTitle"))->text(),
                  QStringLiteral("RT-DETR Licence (Apache 2.0)"));
        auto* close = sheet->findChild<QPushButton*>(QStringLiteral("closeLicence"));
        ASSERT_NE(close, nullptr);
        // Being the default button of the sheet is what lets the Return key press it in the second
        // round.
        EXPECT_TRUE(close->isDefault());
        if (viaReturnKey)
            QTest::keyClick(sheet, Qt::Key_Return);
        else
            close->click();
        EXPECT_FALSE(view.showRTDETRLicence());
        // The view gives up the sheet on closing, so the sheet and close pointers must not be used
        // past this point.
        EXPECT_EQ(view.licenceSheet(), nullptr);
    }
}

TEST_F(RTDETRSectionTest, TextsFollowTheInterfaceLanguageIncludingTheOpenSheet)
{
    fixture_.settings->setValue(settings_keys::modelKind, QStringLiteral("detector"));
    fixture_.settings->setValue(settings_keys::detectorEngine, QStringLiteral("rtdetrFloat32"));
    ContentView view(fixture_.makeController(), *fixture_.settings, 1);
    view.show();
    // Opened through the setter, because this test is about the texts and not about the link.
    view.setShowRTDETRLicence(true);
    ASSERT_NE(view.licenceSheet(), nullptr);
    // Changed while the sheet is open, so the sheet must translate its texts in place instead of
    // when it is next opened.
    fixture_.trainer->chooseLanguage(QStringLiteral("de"));

    const QString licence = QStringLiteral("RT-DETR Licence (Apache 2.0)");
    const QString convert = QStringLiteral("Convert Last RT-DETR Training");
    const QString close = QStringLiteral("Close");
    // The shown texts are copied while this table is built, so it has to come after the language
    // change.
    const struct {
        QString shown;
        QString english;
    } texts[] = {
        {view.findChild<LinkButton*>(QStringLiteral("rtdetrLicenceLink"))->text(), licence},
        {view.licenceSheet()->findChild<QLabel*>(QStringLiteral("licenceTitle"))->text(), licence},
        {view.licenceSheet()->findChild<QPushButton*>(QStringLiteral("closeLicence"))->text(), close},
        {view.modelSection()->convertButton()->text(), convert},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(t.shown, localized(t.english));
        // Without this, a text missing from the German table could pass unnoticed, with English on
        // both sides of the comparison above.
        EXPECT_NE(t.shown, t.english) << "the German table translates " << t.english.toStdString();
    }
}

} // namespace
} // namespace scorvane
