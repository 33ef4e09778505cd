/*
 * Attaches the frame memory to real widgets and watches both the window and the settings file's
 * value. Slot 1 restores the saved frame and then records moves and resizes, while slot 2 opens
 * offset from that frame and leaves the setting alone. The work happens in the event loop, so each
 * test attaches, shows the window and then runs events until a visible state is reached, before it
 * checks or moves anything.
 */
#include "app/WindowFrameMemory.h"
#include "app/WindowFrameGeometry.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace scorvane {
namespace {

// Runs the event loop until done() holds or a generous deadline passes.
bool waitUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, because the last round of events may have fulfilled the condition just as
    // the time ran out.
    return done();
}

// Has no early end, for checks that something does not happen.
void runEventsFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class WindowFrameMemoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        settings_ = std::make_unique<SettingsStore>(dir_.filePath(QStringLiteral("settings.json")));
        window_.setWindowTitle(QStringLiteral("Trainer"));
        window_.resize(300, 300);
    }

    // The saved frame in Qt's coordinates.
    [[nodiscard]] QRect savedQtFrame() const
    {
        // With nothing saved the text is empty, which reads as an all-zero frame, so a waiting
        // test simply keeps waiting.
        const QString text = settings_->text(settings_keys::mainWindowFrame).value_or(QString());
        return window_frame::toQt(window_frame::frameFromText(text), QGuiApplication::primaryScreen()->geometry());
    }

    // Members are destroyed in reverse order: the window goes first, then the settings its frame
    // memory refers to, then the folder with the file.
    QTemporaryDir dir_;
    std::unique_ptr<SettingsStore> settings_;
    QWidget window_;
};

// The saved frame is written before attach(), so that there is something to restore when the
// window is shown.
TEST_F(WindowFrameMemoryTest, FirstSlotRestoresThenSavesEveryMove)
{
    const QRect main = QGuiApplication::primaryScreen()->geometry();
    const QRect wanted(main.x() + 40, main.y() + 30, 500, 400);
    settings_->setValue(settings_keys::mainWindowFrame, window_frame::frameToText(window_frame::fromQt(wanted, main)));

    WindowFrameMemory* memory = WindowFrameMemory::attach(window_, *settings_, 1);
    window_.show();
    // The move below has to come after saving has begun, or it might not be recorded.
    ASSERT_TRUE(waitUntil([&] { return memory->isSaving(); }));
    EXPECT_EQ(window_.frameGeometry(), wanted);
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Trainer"));

    window_.move(wanted.topLeft() + QPoint(25, 15));
    ASSERT_TRUE(waitUntil([&] { return savedQtFrame().topLeft() == wanted.topLeft() + QPoint(25, 15); }));
    // A move alone must leave the saved size as it was.
    EXPECT_EQ(savedQtFrame().size(), wanted.size());

    // A resize is saved, with the window's decorations, once it has settled.
    window_.resize(520, 410);
    // The saved frame includes the decorations, so it is compared with frameGeometry(), while
    // resize() sets the inner size checked on the next line.
    ASSERT_TRUE(waitUntil([&] { return savedQtFrame() == window_.frameGeometry(); }));
    EXPECT_EQ(window_.geometry().size(), QSize(520, 410));
}

// A window whose content prefers a given size.
class PreferringWidget : public QWidget {
public:
    explicit PreferringWidget(QSize preferred)
        : preferred_(preferred)
    {}
    [[nodiscard]] QSize sizeHint() const override { return preferred_; }

private:
    QSize preferred_;
};

// Each case opens a new window. A preferred size is used as it is if it fits, and is cut to the
// available area if it does not, as with the size of twice the screen.
TEST_F(WindowFrameMemoryTest, WithoutAUsableSavedFrameOpensAtThePreferredSizeCentred)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* saved; // nullptr: nothing saved
        QSize preferred;
        QSize expected;
    } cases[] = {
        {nullptr, {500, 400}, {500, 400}},
        {"{{0, 0}, {150, 600}}", {520, 380}, {520, 380}}, // too narrow to be used
        {nullptr, available.size() * 2, available.size()},
    };
    for (const auto& c : cases) {
        if (c.saved)
            settings_->setValue(settings_keys::mainWindowFrame, QString::fromLatin1(c.saved));
        PreferringWidget window(c.preferred);
        WindowFrameMemory* memory = WindowFrameMemory::attach(window, *settings_, 1);
        window.show();
        ASSERT_TRUE(waitUntil([&] { return memory->isSaving(); }));
        // The frame must fit as a whole, so the inner size may be at most the available area less
        // the decorations.
        const QSize decorations = window.frameGeometry().size() - window.geometry().size();
        EXPECT_EQ(window.size(), c.expected.boundedTo(available.size() - decorations))
            << c.preferred.width() << "x" << c.preferred.height();
        // Whole-pixel centres are rounded, so a difference of one pixel is allowed here and for
        // the height.
        EXPECT_LE(std::abs(window.frameGeometry().center().x() - available.center().x()), 1)
            << c.preferred.width() << "x" << c.preferred.height();
        EXPECT_LE(std::abs(window.frameGeometry().center().y() - available.center().y()), 1)
            << c.preferred.width() << "x" << c.preferred.height();
    }
}

// Slot 2 adds its number to the title and opens 28 pixels right and down of the remembered frame.
TEST_F(WindowFrameMemoryTest, FurtherSlotCascadesAndNeverWrites)
{
    const QRect main = QGuiApplication::primaryScreen()->geometry();
    const QRect remembered(main.x() + 40, main.y() + 30, 640, 480);
    const QString text = window_frame::frameToText(window_frame::fromQt(remembered, main));
    settings_->setValue(settings_keys::mainWindowFrame, text);

    WindowFrameMemory* memory = WindowFrameMemory::attach(window_, *settings_, 2);
    window_.show();
    // Waits for the title, because isSaving() stays false for this slot and cannot serve as the
    // signal.
    ASSERT_TRUE(waitUntil([&] { return window_.windowTitle() == QStringLiteral("Trainer 2"); }));
    EXPECT_FALSE(memory->isSaving());
    EXPECT_EQ(window_.frameGeometry().topLeft(), remembered.topLeft() + QPoint(28, 28));

    window_.move(window_.pos() + QPoint(10, 10));
    window_.resize(700, 500);
    // Give a settling resize every chance to be (wrongly) saved before checking.
    runEventsFor(3 * WindowFrameMemory::resizeSettleMs);
    // Compares the raw text, so even rewriting the same frame in another form would show.
    EXPECT_EQ(settings_->text(settings_keys::mainWindowFrame), text);
}

} // namespace
} // namespace scorvane
