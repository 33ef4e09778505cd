/*
 * Applies the remembered window frame at startup and writes it back as the window changes. start()
 * reads the setting once and schedules two placings through the event loop; the second also
 * decides whether this window saves or cascades. After that the event filter drives the saving:
 * moves and closing save at once, resizes go through a timer, and both routes pass
 * saveIfAllowed(). Saved frames are handled in bottom-left coordinates and converted only where
 * the window is placed or measured.
 */
#include "app/WindowFrameMemory.h"

#include "app/WindowFrameGeometry.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace scorvane {
namespace {

using window_frame::FrameRect;

QRect mainScreenGeometry()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry() : QRect();
}

std::optional<FrameRect> visibleFrameOf(const QScreen* screen)
{
    if (!screen)
        return std::nullopt;
    return window_frame::fromQt(screen->availableGeometry(), mainScreenGeometry());
}

// Moves and sizes the window so that its outer frame, title bar included, covers frame.
void setWindowFrame(QWidget& window, const FrameRect& frame)
{
    const QRect target = window_frame::toQt(frame, mainScreenGeometry());
    // resize() takes the size without title bar and borders while move() places the outer corner,
    // so the decorations come off the size only.
    const QSize decorations = window.frameGeometry().size() - window.geometry().size();
    window.resize(target.size() - decorations);
    window.move(target.topLeft());
    window.update();
}

FrameRect windowFrame(const QWidget& window)
{
    return window_frame::fromQt(window.frameGeometry(), mainScreenGeometry());
}

} // namespace

WindowFrameMemory::WindowFrameMemory(QWidget& window, SettingsStore& settings, qint64 slot)
    : QObject(&window)
    , window_(&window)
    , settings_(settings)
    , slot_(slot)
{
    resizeSettled_.setSingleShot(true);
    resizeSettled_.setInterval(resizeSettleMs);
    connect(&resizeSettled_, &QTimer::timeout, this, &WindowFrameMemory::saveIfAllowed);
}

WindowFrameMemory* WindowFrameMemory::attach(QWidget& window, SettingsStore& settings, qint64 slot)
{
    auto* memory = new WindowFrameMemory(window, settings, slot);
    memory->start();
    return memory;
}

void WindowFrameMemory::start()
{
    window_->installEventFilter(this);
    if (restored_)
        return;
    restored_ = true;
    // Qt has no frame autosave or state restoration of its own to switch off; the saved frame is
    // the only memory of the window's place.
    const QString saved = settings_.text(settings_keys::mainWindowFrame).value_or(QString());
    // Both times, as the window manager may place the window again after it is first shown.
    auto place = [this, saved] {
        if (!restoreWindowFrame(*window_, saved))
            openAtPreferredSize(*window_);
    };
    // With this object as context, a timer still pending when the object is destroyed never calls
    // its lambda.
    QTimer::singleShot(0, this, [this, place] {
        if (window_)
            place();
    });
    QTimer::singleShot(secondRestoreDelayMs, this, [this, place] {
        if (!window_)
            return;
        place();
        // Saving starts only after the second placing, so move and resize events handled before it
        // cannot overwrite the stored frame.
        if (slot_ == 1)
            saving_ = true;
        else
            cascadeInstanceWindow(*window_, slot_);
    });
}

bool WindowFrameMemory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Close:
            saveIfAllowed();
            break;
        case QEvent::Resize:
            // Starting a running timer sets it back to the full 250 ms, so a steady drag leads to
            // one save after its last resize event.
            resizeSettled_.start();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowFrameMemory::saveIfAllowed()
{
    if (saving_ && window_)
        saveWindowFrame(*window_, settings_);
}

bool WindowFrameMemory::restoreWindowFrame(QWidget& window, const QString& savedText)
{
    if (savedText.isEmpty())
        return false;
    window_frame::ScreenSet screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (const QScreen* screen : all)
        screens.visibleFrames.push_back(*visibleFrameOf(screen));
    // indexOf() gives -1 for a screen that is not in the list; the field then stays empty and
    // restoredFrame() tries its next choice.
    if (const qsizetype current = all.indexOf(window.screen()); current >= 0)
        screens.currentScreen = std::size_t(current);
    if (const qsizetype primary = all.indexOf(QGuiApplication::primaryScreen()); primary >= 0)
        screens.mainScreen = std::size_t(primary);

    // A text without numbers reads as a 0 x 0 frame, which is below the 200 limit, so nothing is
    // applied and start() falls back to openAtPreferredSize().
    const std::optional<FrameRect> frame = window_frame::restoredFrame(window_frame::frameFromText(savedText), screens);
    if (frame)
        setWindowFrame(window, *frame);
    return frame.has_value();
}

void WindowFrameMemory::openAtPreferredSize(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(window.sizeHint());
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize decorations = window.frameGeometry().size() - window.geometry().size();
    // The decorations must fit as well: with 1920 x 1040 available and a title bar of 30, the
    // content gets at most 1920 x 1010.
    const QSize content = window.sizeHint().boundedTo(available.size() - decorations);
    QRect frame(QPoint(), content + decorations);
    frame.moveCenter(available.center());
    window.resize(content);
    window.move(frame.topLeft());
}

void WindowFrameMemory::saveWindowFrame(QWidget& window, SettingsStore& settings)
{
    // Leaving the setting alone here keeps the last normal frame, so the next start does not
    // restore a screen-filling one.
    if (window.isFullScreen() || window.isMinimized())
        return;
    settings.setValue(settings_keys::mainWindowFrame, window_frame::frameToText(windowFrame(window)));
}

void WindowFrameMemory::cascadeInstanceWindow(QWidget& window, qint64 slot)
{
    window.setWindowTitle(window.windowTitle() + QLatin1Char(' ') + QString::number(slot));
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // The offset counts from the frame just placed: a saved x of 100 becomes 156 in slot 3.
    setWindowFrame(window, window_frame::cascadedFrame(windowFrame(window), slot, visibleFrameOf(screen)));
}

} // namespace scorvane
