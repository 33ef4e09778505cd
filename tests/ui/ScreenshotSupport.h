#pragma once

#include <QDir>
#include <QString>

#include <optional>

class QWidget;

namespace scorvane {
class MainWindow;
}

// What the screenshot tools share: they drive a real window offscreen and save grabs of it for
// the documentation. Main thread only.
namespace scorvane::testing {

// The one argument of a screenshot tool, the folder the pictures go to; prints the usage and
// returns nothing when it is missing.
std::optional<QDir> outputFolderArgument(int argc, char** argv);
// Chooses the offscreen platform unless QT_QPA_PLATFORM names another; call before the
// application object is made.
void preferOffscreenPlatform();
// The light Fusion appearance, whatever the machine's theme, so the pictures look alike everywhere.
void useLightAppearance();
// Lets timers, animations and main-thread hops run for a while.
void runEventsFor(int milliseconds);
// Saves a grab of widget as a PNG file at path and prints what was written.
bool saveGrab(QWidget& widget, const QString& path);
// Scrolls the window's sections so that the model section starts at the top.
void showModelSection(MainWindow& window);

} // namespace scorvane::testing
