/*
 * Builds the window's content on the fixture's settings and trainer, drives it with resizes, mouse
 * events and language choices, and checks geometry, texts and stored settings. Each test of the
 * fixture calls makeView before anything else that touches the view, because the helpers work on
 * the view it creates; a stored height is written before that call. Layout changes take effect
 * through the event loop, so events are processed between a resize and the measurements that
 * follow it.
 */
#include "UiFixture.h"

#include "platform/SettingsKeys.h"
#include "support/EventLoopWait.h"
#include "ui/ContentView.h"
#include "ui/HeaderView.h"
#include "ui/LanguagePicker.h"
#include "ui/LogHeight.h"
#include "ui/LogResizeHandle.h"
#include "ui/LogoView.h"
#include "ui/StatusBlock.h"
#include "ui/TrainingLogView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace scorvane {
namespace {

TEST(LogHeightTest, ClampsToTheRoomBelowTheHeader)
{
    // The upper limit is the available height minus 150, and the lower limit of 90 wins where the
    // two cross: 200 points would leave only 50, so the result is 90.
    const struct {
        double wanted;
        double available;
        double expected;
    } cases[] = {
        {900, 600, 450}, // leaves 150 for the sections
        {170, 200, 90},  // never below 90, even when the sections get less than 150
        {20, 600, 90},   {170, 600, 170}, {220, 600, 220}, {-1000, 600, 90},
    };
    for (const auto& c : cases)
        EXPECT_EQ(log_height::clampedLogHeight(c.wanted, c.available), c.expected) << c.wanted << " in " << c.available;
}

class ContentViewTest : public ::testing::Test {
protected:
    ContentView& makeView(qint64 slot = 1)
    {
        view_ = std::make_unique<ContentView>(fixture_.makeController(), *fixture_.settings, slot);
        view_->resize(900, 800);
        view_->show();
        QCoreApplication::processEvents();
        return *view_;
    }

    // Resizes the view so that the area below the header is height points high.
    void setBodyHeight(int height)
    {
        // The view grows by what the body lacks: a body of 520 with 600 wanted adds 80. The header
        // may change its own height in the new layout, so the step is repeated up to three times.
        for (int attempt = 0; attempt < 3 && view_->body()->height() != height; ++attempt) {
            view_->resize(view_->width(), view_->height() + height - view_->body()->height());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(view_->body()->height(), height);
    }

    [[nodiscard]] QString groupTitle(const char* name) const
    {
        return view_->findChild<QGroupBox*>(QString::fromLatin1(name))->title();
    }

    [[nodiscard]] std::optional<double> storedLogHeight() const
    {
        // A setting that was never stored gives nullopt instead of 0, so the expectations can tell
        // the two apart.
        const QVariant value = fixture_.settings->value(settings_keys::trainingLogHeight);
        return value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt;
    }

    // Presses on the handle, moves by dy in steps and releases, as a user's drag would.
    void dragHandle(int dy)
    {
        LogResizeHandle* handle = view_->logResizeHandle();
        // All positions are taken from the start of the drag, because the handle itself moves as
        // the log changes height. The offsets are totals since the press, not steps: -50 sends -25
        // and then -50.
        const QPoint start = handle->rect().center();
        const QPoint globalStart = handle->mapToGlobal(start);
        auto send = [&](QEvent::Type type, int offset, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(start + QPoint(0, offset)), QPointF(globalStart + QPoint(0, offset)),
                              button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &event);
        };
        send(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
        // A move names no button as its cause but lists the left one as held; the release does the
        // reverse.
        send(QEvent::MouseMove, dy / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, dy, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, dy, Qt::LeftButton, Qt::NoButton);
    }

    // Members are destroyed in reverse order, so the view goes before the settings it refers to.
    testing::UiFixture fixture_;
    std::unique_ptr<ContentView> view_;
};

TEST_F(ContentViewTest, LogPanelTakesTheClampedStoredHeight)
{
    fixture_.settings->setValue(settings_keys::trainingLogHeight, 900.0);
    makeView();
    const struct {
        int body;
        int expected;
    } cases[] = {{600, 450}, {200, 90}, {800, 650}};
    // The body shrinks to 200 and then grows to 800. The panel reaches 650 afterwards only if it
    // is clamped anew from the stored 900, not from the 90 it had in between.
    for (const auto& c : cases) {
        setBodyHeight(c.body);
        EXPECT_EQ(view_->logPanel()->height(), c.expected) << c.body;
    }
    // The stored wish is kept as it was; only a drag or a double click rewrites it.
    EXPECT_EQ(storedLogHeight(), 900.0);
    EXPECT_EQ(view_->logHeight(), 900.0);
}

TEST_F(ContentViewTest, DraggingTheHandleSetsAndStoresTheLogHeight)
{
    makeView();
    setBodyHeight(600);
    // With nothing stored the log starts at 170, the base for the drags below.
    EXPECT_EQ(view_->logPanel()->height(), 170);

    dragHandle(-50); // up makes the log taller
    EXPECT_EQ(storedLogHeight(), 220.0);
    EXPECT_EQ(view_->logPanel()->height(), 220);

    dragHandle(5000); // far below the window
    // The clamped height is stored, not the one the pointer asked for, which would be 220 - 5000.
    EXPECT_EQ(storedLogHeight(), 90.0);
    EXPECT_EQ(view_->logPanel()->height(), 90);

    // From 90 the pointer asks for 5090; a body of 600 allows 600 - 150 = 450.
    dragHandle(-5000); // far above: the sections keep 150
    EXPECT_EQ(storedLogHeight(), 450.0);

    // A double click returns to the default height and stores it.
    QTest::mouseDClick(view_->logResizeHandle(), Qt::LeftButton);
    EXPECT_EQ(storedLogHeight(), 170.0);
    EXPECT_EQ(view_->logPanel()->height(), 170);
}

TEST_F(ContentViewTest, ResizingTheLogWhileFollowingKeepsTheNewestLineInView)
{
    makeView();
    setBodyHeight(600);
    for (int line = 0; line < 300; ++line)
        fixture_.trainer->appendConsole(QStringLiteral("line %1 of the training output\n").arg(line));
    auto* text = view_->logPanel()->findChild<QPlainTextEdit*>(QStringLiteral("trainingLogText"));
    QScrollBar* bar = text->verticalScrollBar();
    // An empty log has both value and maximum at 0, so the wait also demands a positive maximum
    // before it accepts the bar as being at the end.
    ASSERT_TRUE(
        testing::processEventsUntil([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }, 2000));

    // Each step starts from the state the previous one left: the log goes from 170 to 290, to 90
    // and back to 170 before the view gets narrower.
    const std::function<void()> resizes[] = {
        [&] { dragHandle(-120); }, [&] { dragHandle(200); },
        [&] { QTest::mouseDClick(view_->logResizeHandle(), Qt::LeftButton); },
        [&] { view_->resize(640, view_->height()); }, // narrower: the lines wrap again
    };
    for (std::size_t step = 0; step < std::size(resizes); ++step) {
        resizes[step]();
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), bar->maximum()) << "after resize " << step;
    }
}

TEST_F(ContentViewTest, PreferredSizeShowsTheWholeColumnAboveTheLog)
{
    makeView();
    view_->resize(view_->sizeHint());
    QCoreApplication::processEvents();
    auto* sections = view_->findChild<QScrollArea*>(QStringLiteral("sections"));
    // A maximum of 0 means the content fits the viewport completely.
    EXPECT_EQ(sections->verticalScrollBar()->maximum(), 0) << "no scrolling needed for the sections";
    EXPECT_GE(view_->logPanel()->height(), 170);
    const QWidget* status = view_->findChild<QGroupBox*>(QStringLiteral("statusBox"));
    // The bottom edge of the status box is converted to viewport coordinates, since the two
    // widgets have different parents, and must not lie below the viewport.
    EXPECT_LE(status->mapTo(sections->viewport(), QPoint(0, status->height())).y(), sections->viewport()->height());
}

TEST_F(ContentViewTest, StatusBlockHidesEmptyDetails)
{
    makeView();
    TrainerController& trainer = *fixture_.trainer;
    StatusBlock* block = view_->statusBlock();
    // The angle brackets must reach the label unchanged.
    trainer.setStatus(QStringLiteral("Headline <b>not markup</b>"));
    trainer.setDetails(QString());
    EXPECT_EQ(block->statusLabel()->text(), trainer.status());
    // isHidden() reports the label's own state, whereas isVisible() would also depend on its
    // parents.
    EXPECT_TRUE(block->detailsLabel()->isHidden());
    trainer.setDetails(QStringLiteral("Explanation"));
    EXPECT_FALSE(block->detailsLabel()->isHidden());
    EXPECT_EQ(block->detailsLabel()->text(), QStringLiteral("Explanation"));
    EXPECT_TRUE(block->detailsLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(ContentViewTest, HeaderMovesThePickerBelowTheTitleWhenNarrow)
{
    makeView(3);
    HeaderView* header = view_->header();
    EXPECT_EQ(header->findChild<QLabel*>(QStringLiteral("windowTitle"))->text(), QStringLiteral("AI Trainer 3"));
    EXPECT_EQ(HeaderView::titleText(1), QStringLiteral("AI Trainer"));

    LanguagePicker* picker = header->languagePicker();
    QWidget* logo = header->logo();
    view_->resize(1400, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(header->arrangement(), HeaderView::Arrangement::wide);
    EXPECT_EQ(picker->width(), LanguagePicker::pickerWidth);
    // Both positions are converted to header coordinates, so they can be compared whatever parents
    // the two widgets have.
    EXPECT_GT(picker->mapTo(header, QPoint()).x(), logo->mapTo(header, QPoint()).x() + logo->width());

    view_->resize(620, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(header->arrangement(), HeaderView::Arrangement::narrow);
    // In the narrow arrangement the picker may shrink below its usual width, but it must end
    // inside the header.
    EXPECT_LE(picker->width(), LanguagePicker::pickerWidth);
    EXPECT_GE(picker->mapTo(header, QPoint()).y(), logo->mapTo(header, QPoint()).y() + logo->height());
    EXPECT_LE(picker->mapTo(header, QPoint()).x() + picker->width(), header->width());
}

TEST_F(ContentViewTest, ChoosingALanguageRerendersTheWindowAtOnce)
{
    makeView();
    QComboBox* menu = view_->header()->languagePicker()->menu();
    // The indices used below rely on the full menu, so a different count stops the test.
    ASSERT_EQ(menu->count(), 15);
    EXPECT_EQ(menu->itemText(0), QStringLiteral("System default"));
    EXPECT_EQ(menu->itemText(4), QStringLiteral("Deutsch"));
    EXPECT_EQ(groupTitle("datasetBox"), QStringLiteral("1. Training Dataset"));

    menu->setCurrentIndex(4);
    // Qt emits activated() only for a choice by the user, not for setCurrentIndex(), so the test
    // emits it itself.
    Q_EMIT menu->activated(4);
    EXPECT_EQ(fixture_.settings->text(settings_keys::languageCode), QStringLiteral("de"));
    EXPECT_EQ(view_->locale().name(), QStringLiteral("de_DE"));
    // The rescan rewrote the status in German and the status block shows it.
    EXPECT_EQ(view_->statusBlock()->statusLabel()->text(), QStringLiteral("Datensatz nicht gefunden oder leer."));
    // Every section title is the German text, or the English key where the table has none yet.
    const struct {
        const char* box;
        const char* key;
    } titles[] = {
        {"datasetBox", "1. Training Dataset"},
        {"modelBox", "2. Train Bullet-Hole Model"},
        {"integrationBox", "3. ScorvaneLive Integration"},
        {"statusBox", "Status"},
    };
    // Comparing with translate() instead of fixed German text keeps the check valid while the
    // table still lacks some titles.
    for (const auto& t : titles)
        EXPECT_EQ(groupTitle(t.box), fixture_.localization->translate(QString::fromUtf8(t.key))) << t.key;

    menu->setCurrentIndex(0);
    Q_EMIT menu->activated(0);
    // The system default is stored as an empty code, and the separate list of languages must be
    // gone altogether, not merely empty.
    EXPECT_EQ(fixture_.settings->text(settings_keys::languageCode), QString());
    EXPECT_FALSE(fixture_.settings->contains(settings_keys::appleLanguages));
    EXPECT_EQ(groupTitle("datasetBox"), QStringLiteral("1. Training Dataset"));
    EXPECT_EQ(menu->currentIndex(), 0);
}

} // namespace
} // namespace scorvane
