/*
 * Checks how validation results are shown, from finished figures to a background check started by
 * the controller. The first tests open a ValidationResultsWindow on prepared detector or confirmer
 * results, move the threshold and compare labels and picture list. One test exercises the
 * thumbnail cache alone. The last two place a TrainingResultsBlock on a controller, feed it
 * through RunDriver and wait in the event loop, because thumbnails and checks finish
 * asynchronously. All pictures go to a temporary folder.
 */
#include "UiFixture.h"
#include "results/ResultsFixture.h"

#include "learning/FeatureLayout.h"
#include "results/ResultsFiles.h"
#include "results/ValidationEvaluation.h"
#include "support/EventLoopWait.h"
#include "support/RunDriver.h"
#include "ui/PictureZoomDialog.h"
#include "ui/ThresholdSlider.h"
#include "ui/ThumbnailCache.h"
#include "ui/TrainingCurveChart.h"
#include "ui/TrainingResultsBlock.h"
#include "ui/ValidationPictureList.h"
#include "ui/ValidationResultsWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

// Gives a marker text when no such label exists, so the comparison fails with a readable message
// instead of dereferencing null.
QString labelText(const QWidget& window, const char* name)
{
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

class ValidationResultsViewTest : public ::testing::Test {
protected:
    testing::UiFixture fixture;
    QTemporaryDir folder;
};

TEST_F(ValidationResultsViewTest, DetectorViewShowsTheLoggedFiguresAndFollowsTheThreshold)
{
    ValidationResultsWindow window(
        std::make_shared<const results::ValidationResults>(testing::detectorResultsFixture(folder.path())));
    window.show();
    EXPECT_EQ(labelText(window, "resultsSummary"), QStringLiteral("3 pictures, 3 holes, AP@0.5 0.500"));
    const auto* table = window.findChild<QTableWidget*>(QStringLiteral("targetModelFigures"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Fox"));
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("3"));
    EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("—")) << "B9 has no holes to measure";

    // There are 3 holes. At 0.5, 1 is found with 2 false alarms, so recall is 1/3 and precision
    // 1/3. At 0.0, 2 are found with 2 false alarms, giving 2/3 and 2/4. At 1.0 nothing is
    // detected, and precision with no detections is shown as 100%.
    const struct {
        double threshold;
        const char* rates;
    } cases[] = {
        {0.5, "Recall 33% · Precision 33% · 1 found, 2 missed, 2 false alarms"},
        {0.0, "Recall 67% · Precision 50% · 2 found, 1 missed, 2 false alarms"},
        {1.0, "Recall 0% · Precision 100% · 0 found, 3 missed, 0 false alarms"},
    };
    ThresholdSlider& slider = window.thresholdSlider();
    EXPECT_DOUBLE_EQ(slider.storedThreshold(), 0.5);
    for (const auto& c : cases) {
        slider.setThreshold(c.threshold);
        EXPECT_EQ(labelText(window, "resultsRates"), QString::fromUtf8(c.rates)) << c.threshold;
    }
    // The loop ended at 1.0, where nothing is found, so the threshold goes back before the list is
    // checked.
    slider.setThreshold(0.5);
    ValidationPictureModel& pictures = window.pictureList().pictures();
    ASSERT_EQ(pictures.rowCount(), 3);
    EXPECT_TRUE(pictures.item(0).path.endsWith(QStringLiteral("impact__Fox__a.png"))) << "worst first";
    // These are this picture's own counts; of the totals at 0.5, the other two pictures share the
    // remaining miss and false alarm.
    EXPECT_EQ(pictures.item(0).caption, QStringLiteral("1 found, 1 missed, 1 false alarms"));
}

TEST_F(ValidationResultsViewTest, ConfirmerViewListsItsMistakesWithTheirProbabilities)
{
    ValidationResultsWindow window(
        std::make_shared<const results::ValidationResults>(testing::confirmerResultsFixture(folder.path())));
    window.show();
    EXPECT_EQ(labelText(window, "resultsSummary"), QStringLiteral("4 pictures, accuracy 50%"));
    ValidationPictureModel& pictures = window.pictureList().pictures();
    // Accuracy is 50% of 4 pictures, so two are mistakes, and only those are listed. The hole
    // scored 20% is 80 points off and comes before the empty spot, which is 70 points off.
    ASSERT_EQ(pictures.rowCount(), 2);
    EXPECT_EQ(pictures.item(0).caption, QStringLiteral("New hole, scored 20%"));
    EXPECT_EQ(pictures.item(1).caption, QStringLiteral("No new hole, scored 70%"));
    // At 0 all four pictures count as new holes: both real ones are right and both empty ones
    // wrong, so accuracy is 2/4, recall 2/2 and precision 2/4. The row count stays 2, but the rows
    // now stand for other pictures.
    window.thresholdSlider().setThreshold(0.0);
    EXPECT_EQ(pictures.rowCount(), 2) << "at 0 both empty spots are taken for new holes";
    EXPECT_EQ(labelText(window, "resultsRates"), QStringLiteral("Accuracy 50% · Recall 100% · Precision 50%"));
}

TEST_F(ValidationResultsViewTest, ThumbnailsArriveOffTheMainThreadAndAClickZooms)
{
    ValidationResultsWindow window(
        std::make_shared<const results::ValidationResults>(testing::detectorResultsFixture(folder.path())));
    window.show();
    ValidationPictureList& list = window.pictureList();
    // One thumbnail for each of the three pictures in the detector fixture.
    ASSERT_TRUE(testing::processEventsUntil([&] { return list.thumbnails().cachedCount() == 3; }));
    const QImage* thumbnail = list.thumbnails().thumbnail(list.pictures().item(0).path);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->size(), QSize(200, 150)) << "scaled to fit the cell, proportions kept";

    const QRect first = list.visualRect(list.model()->index(0, 0));
    // visualRect() is in viewport coordinates, so the click is sent to the viewport and not to the
    // list itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first.center());
    // The dialog is searched for among the window's children, so it has to be created with the
    // window as an ancestor.
    auto* zoom = window.findChild<PictureZoomDialog*>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->isVisible());
}

TEST_F(ValidationResultsViewTest, ThumbnailCacheKeepsOnlyItsCapacity)
{
    // Room for two thumbnails but four pictures, so the later ones must push out the earlier ones.
    ThumbnailCache cache(QSize(32, 32), 2);
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        paths.append(QDir(folder.path()).filePath(QStringLiteral("p%1.png").arg(i)));
        QImage(64, 48, QImage::Format_RGB32).save(paths.last());
    }
    for (const QString& path : paths) {
        EXPECT_EQ(cache.thumbnail(path), nullptr) << "queued, not read on this thread";
        // Waiting for each picture before asking for the next fixes the order of use: p2 and p3
        // remain at the end, and p0 is long gone.
        ASSERT_TRUE(testing::processEventsUntil([&] { return cache.thumbnail(path) != nullptr; }));
    }
    EXPECT_EQ(cache.cachedCount(), 2);
    EXPECT_EQ(cache.thumbnail(paths.first()), nullptr) << "the least recently shown went first";
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("missing.png"));
    (void)cache.thumbnail(missing);
    // Null means not loaded yet, whereas a failed read gives a pointer to an empty image. Without
    // that difference this wait would never end early for a missing file.
    ASSERT_TRUE(testing::processEventsUntil([&] { return cache.thumbnail(missing) != nullptr; }));
    EXPECT_TRUE(cache.thumbnail(missing)->isNull()) << "an unreadable file gives an empty thumbnail";
}

// A shot confirmer whose head answers "new hole" with the same probability for every picture.
std::shared_ptr<const learning::ImageClassifier> constantClassifier()
{
    learning::ImageClassifier::Head head;
    // There is a single hidden unit, with one weight for each picture feature. All weights are
    // zero, so the picture has no influence on the answer.
    head.hiddenWeights.assign(learning::features::count, 0.0f);
    head.hiddenBias = {0.0f};
    head.weights = {0.0f, 0.0f};
    // Only these biases are left to decide, and the larger one belongs to the second label,
    // bullet_hole. Their order must match the label list below.
    head.bias = {0.0f, 1.0f};
    return std::make_shared<const learning::ImageClassifier>(
        std::vector<QString>{QStringLiteral("background"), QStringLiteral("bullet_hole")}, head,
        learning::ClassifierMetrics{0.5, 4}, learning::ClassifierMetrics{0.5, 4});
}

TEST_F(ValidationResultsViewTest, RunCurvesAndCheckedResultsReachTheModelSection)
{
    TrainerController& trainer = fixture.makeController();
    QWidget section;
    // The parent widget owns the block and deletes it. The section is a local, so both are gone
    // before the fixture destroys the controller.
    auto& block = *new TrainingResultsBlock(trainer, &section);
    section.show();
    EXPECT_FALSE(block.isVisible()) << "nothing to show before a run";

    // Two reports with a loss and no further value, so the loss curve has two points.
    testing::RunDriver{trainer}.addTrainingProgress({{10, 1.0, std::nullopt}, {20, 0.5, std::nullopt}});
    EXPECT_TRUE(block.chart()->isVisible());
    EXPECT_EQ(block.chart()->curves().loss.size(), 2u);

    const QDir validation(folder.path());
    // The folder names are the same as the classifier's labels and give each picture its true
    // kind.
    for (const char* kind : {"bullet_hole", "background"}) {
        ASSERT_TRUE(validation.mkpath(QString::fromLatin1(kind)));
        // Two pictures of each kind. Their pixels are never filled in, which does not matter
        // because the classifier ignores them.
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(QImage(320, 320, QImage::Format_RGB32)
                            .save(validation.filePath(QStringLiteral("%1/impact__Fox__%2.png").arg(kind).arg(i))));
    }
    const QString working = fixture.home.filePath(QStringLiteral("Working"));
    testing::RunDriver{trainer}.evaluateTrainedModel({nullptr, constantClassifier(), folder.path(), working});
    EXPECT_TRUE(block.resultsButton()->isVisible());
    // No events have been processed since the check was started, so its result cannot have been
    // delivered yet.
    EXPECT_FALSE(block.resultsButton()->isEnabled()) << "disabled while the pictures are checked";
    // The classifier runs on libtorch, which can be slow on a loaded machine.
    ASSERT_TRUE(testing::processEventsUntil([&] { return trainer.validationResults() != nullptr; }, 120000));
    EXPECT_TRUE(block.resultsButton()->isEnabled());
    EXPECT_EQ(trainer.validationResultsError(), QString());
    EXPECT_EQ(trainer.validationResults()->curves.loss.size(), 2u) << "the run's curve goes with its results";

    QFile file(QDir(working).filePath(QStringLiteral("results.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    // All four pictures are called new holes, and two of them are, so accuracy is 2/4.
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("accuracy")).toDouble(), 0.5);
    EXPECT_TRUE(QFile::exists(QDir(working).filePath(QStringLiteral("validation-worst.png"))));

    block.resultsButton()->click();
    // The window is only looked up after the click, which is what opens it.
    ASSERT_NE(block.resultsWindow(), nullptr);
    EXPECT_EQ(labelText(*block.resultsWindow(), "resultsSummary"), QStringLiteral("4 pictures, accuracy 50%"));

    // Starting a run has to drop both the results and the curve, so neither can be mistaken for
    // the new model's.
    testing::RunDriver{trainer}.beginRun();
    EXPECT_EQ(trainer.validationResults(), nullptr) << "a new run starts without the last model's results";
    EXPECT_FALSE(block.chart()->isVisible());
    // Ends the run begun above, so that the controller is not destroyed with a run still open.
    testing::RunDriver{trainer}.finishRun(false);
}

TEST_F(ValidationResultsViewTest, ResultsThatCannotBeMadeSayWhy)
{
    TrainerController& trainer = fixture.makeController();
    QWidget section;
    auto& block = *new TrainingResultsBlock(trainer, &section);
    section.show();
    const QDir validation(folder.path());
    for (const char* kind : {"bullet_hole", "background"}) {
        ASSERT_TRUE(validation.mkpath(QString::fromLatin1(kind)));
        ASSERT_TRUE(QImage(320, 320, QImage::Format_RGB32)
                        .save(validation.filePath(QStringLiteral("%1/impact__Fox__0.png").arg(kind))));
    }
    const QString working = fixture.home.filePath(QStringLiteral("Working"));
    // A newer model replaces a check still running; the replaced one's results never show.
    testing::RunDriver{trainer}.evaluateTrainedModel({nullptr, constantClassifier(), folder.path(), working});
    // Started directly after the first check, with no events in between. The folder "gone" is
    // never created, so this second check has to fail, while the first one has valid pictures and
    // could succeed.
    testing::RunDriver{trainer}.evaluateTrainedModel(
        {nullptr, constantClassifier(), QDir(folder.path()).filePath(QStringLiteral("gone")), working});
    ASSERT_TRUE(testing::processEventsUntil([&] { return !trainer.isCheckingValidation(); }, 120000));
    (void)testing::processEventsUntil([] { return false; }, 2000); // the replaced check ends too
    // Checked after the extra two seconds: results here would mean that the replaced check had
    // delivered its own.
    EXPECT_EQ(trainer.validationResults(), nullptr);
    const QString state = labelText(section, "validationResultsState");
    // Only the fixed beginning is compared, since the reason after it depends on the failure.
    EXPECT_TRUE(state.startsWith(QStringLiteral("The validation results could not be made: "))) << state.toStdString();
    EXPECT_TRUE(block.isVisible()) << "the reason stays in view";
    EXPECT_FALSE(block.resultsButton()->isVisible());
}

} // namespace
} // namespace scorvane
