#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace scorvane {

class SettingsStore;

// Remembers the main window's frame in "ui.mainWindowFrame". Attached once to the window, it
// restores the saved frame twice (on the next turn of the event loop and 0.2 seconds later, when
// the window manager has placed the window), then, in instance slot 1 only, saves the frame after
// every move, at the end of a resize and when the window closes. Without a usable saved frame the
// window opens at its preferred size, centred. Windows of further slots are
// offset diagonally instead, get the slot number in their title and never write the setting.
//
// Qt reports no end of a live resize: a resize counts as ended when no further resize event has
// arrived for resizeSettleMs. Main thread only; the object is a child of the window it watches.
class WindowFrameMemory : public QObject {
    Q_OBJECT

public:
    static constexpr int secondRestoreDelayMs = 200;
    static constexpr int resizeSettleMs = 250;

    // Starts watching window; slot is the process's instance slot.
    static WindowFrameMemory* attach(QWidget& window, SettingsStore& settings, qint64 slot);

    [[nodiscard]] bool isSaving() const { return saving_; }

    // Applies a saved frame text to the window; nothing happens for a missing or unusable text.
    // Returns whether a frame was applied.
    static bool restoreWindowFrame(QWidget& window, const QString& savedText);
    // The first frame of a window with nothing usable saved: its preferred size, capped to the
    // screen's visible area, centred on that area.
    static void openAtPreferredSize(QWidget& window);
    // Writes the window's frame unless the window is in full screen or minimised.
    static void saveWindowFrame(QWidget& window, SettingsStore& settings);
    // Title suffix and diagonal offset for the window of instance slot (not 1).
    static void cascadeInstanceWindow(QWidget& window, qint64 slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowFrameMemory(QWidget& window, SettingsStore& settings, qint64 slot);
    void start();
    void saveIfAllowed();

    QPointer<QWidget> window_;
    SettingsStore& settings_;
    qint64 slot_;
    bool restored_ = false;
    bool saving_ = false;
    QTimer resizeSettled_;
};

} // namespace scorvane
