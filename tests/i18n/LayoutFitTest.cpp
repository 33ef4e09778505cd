// The main window at its minimum size in each interface language: every visible label and
// button shows its whole text with room inside the button's frame, and nothing reaches past the
// right edge of what contains it.
#include "FixtureDataset.h"
#include "UiFixture.h"
#include "controller/TrainerController.h"
#include "support/RunDriver.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace scorvane {
namespace {

using testing::UiFixture;

bool writeFixtureDatasets()
{
    std::vector<testing::FixturePicture> impact =
        testing::pictures(QStringLiteral("Fox"), QStringLiteral("shot_"), 12, true, true);
    for (const auto& p : testing::pictures(QStringLiteral("Deer"), QStringLiteral("empty_"), 4, false, true))
        impact.push_back(p);
    return testing::writeDataset(testing::newImpactRoot(), impact) &&
           testing::writeDataset(testing::allHolesRoot(),
                                 testing::pictures(QStringLiteral("Fox"), QStringLiteral("all_"), 8, true));
}

QString describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 \"%2\" (%3x%4)")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text)
        .arg(widget->width())
        .arg(widget->height());
}

// A framed push button's room between its frame and its label, on the tighter side.
int sideRoom(const QPushButton& button)
{
    QString text = button.text();
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    int label = button.fontMetrics().horizontalAdvance(text);
    if (!button.icon().isNull())
        label += button.iconSize().width() + 4;
    return (button.width() - label) / 2;
}

// The room a button's label needs on each side so that it does not run into the frame.
constexpr int leastSideRoom = 8;

// Texts that do not fit: a label or button smaller than its text needs, a framed button whose
// text touches its frame, or a widget whose right edge lies outside one of its ancestors (the
// scroll area's viewport cuts it off).
QStringList clippedTexts(QWidget* window)
{
    QStringList problems;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        bool fits = true;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            if (label->wordWrap())
                fits = label->height() + 1 >= label->heightForWidth(label->width());
            else
                fits = label->width() + 1 >= label->sizeHint().width();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
            fits = button->width() + 1 >= button->sizeHint().width();
            if (const auto* push = qobject_cast<const QPushButton*>(button);
                push && !push->isFlat() && fits && sideRoom(*push) < leastSideRoom)
                problems.append(QStringLiteral("text touches the frame (%1 px aside): ").arg(sideRoom(*push)) +
                                describe(widget, text));
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        if (!fits)
            problems.append(QStringLiteral("too small: ") + describe(widget, text));
        for (const QWidget* ancestor = widget->parentWidget(); ancestor && ancestor != window;
             ancestor = ancestor->parentWidget()) {
            const QRect inAncestor(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
            if (inAncestor.left() < 0 || inAncestor.right() > ancestor->width()) {
                problems.append(
                    QStringLiteral("cut off by %1: ").arg(QString::fromLatin1(ancestor->metaObject()->className())) +
                    describe(widget, text));
                break;
            }
        }
    }
    return problems;
}

class LayoutFitTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LayoutFitTest, NothingIsClippedAtTheMinimumSize)
{
    UiFixture fixture;
    ASSERT_TRUE(writeFixtureDatasets());
    const QString language = QString::fromLatin1(GetParam());
    ASSERT_TRUE(fixture.localization->hasTable(language));
    fixture.localization->setLanguageCode(language);
    // Runs are driven by hand here, so that the progress texts of a run can be seen.
    const CreateMLPipeline leaveRunOpen = [](RunReporter&, const CreateMLRunInputs&) {};
    fixture.trainer = std::make_unique<TrainerController>(*fixture.settings, *fixture.localization, fixture.desktop,
                                                          TrainingPipelines{leaveRunOpen, leaveRunOpen});
    TrainerController& trainer = *fixture.trainer;

    MainWindow window(trainer, *fixture.settings, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const struct {
        const char* name;
        TrainerModelKind kind;
        DetectorEngine engine;
        bool training;
    } states[] = {
        {"shot confirmer", TrainerModelKind::confirmer, DetectorEngine::createML, false},
        {"Create ML detector", TrainerModelKind::detector, DetectorEngine::createML, false},
        {"RT-DETR detector", TrainerModelKind::detector, DetectorEngine::rtdetrFloat32, false},
        {"Create ML detector while training", TrainerModelKind::detector, DetectorEngine::createML, true},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        trainer.setModelKind(state.kind);
        trainer.setDetectorEngine(state.engine);
        trainer.scanDataset();
        if (state.training) {
            trainer.startTraining();
            testing::RunDriver{trainer}.reportStage(localized("Preparing train/validation split"), 0.1, true);
        }
        // A top-level window is never made smaller than its layout's minimum size; a text that
        // cannot wrap would make that larger than the content's own minimum.
        window.resize(1, 1);
        // Layouts settle over several event-loop turns (later under load); a text that still
        // does not fit after they have is clipped for good.
        (void)QTest::qWaitFor([&] { return clippedTexts(&window).isEmpty(); }, 5000);
        EXPECT_EQ(window.centralWidget()->size(), QSize(620, 460));
        const QStringList problems = clippedTexts(&window);
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    }
}

// Every language: the longest ones (German, Finnish, Russian) are the ones most likely to clip.
INSTANTIATE_TEST_SUITE_P(Languages, LayoutFitTest,
                         ::testing::Values("en", "fr", "es", "de", "it", "pt-BR", "zh-Hans", "ja", "ko", "ru", "sv",
                                           "fi", "pl", "cs"),
                         [](const ::testing::TestParamInfo<const char*>& parameter) {
                             QString name = QString::fromLatin1(parameter.param);
                             return name.remove(u'-').toStdString();
                         });

} // namespace
} // namespace scorvane
