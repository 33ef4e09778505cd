/*
 * Prepares a process and a window for taking pictures: the platform is chosen before QApplication
 * exists, the appearance after it, and then each window is scrolled, given time to settle and
 * grabbed to disk.
 */
#include "ScreenshotSupport.h"

#include "support/EventLoopWait.h"
#include "ui/ButtonPaddingStyle.h"
#include "ui/ContentView.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>

namespace scorvane::testing {

std::optional<QDir> outputFolderArgument(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argc > 0 ? argv[0] : "screenshots");
        return std::nullopt;
    }
    return QDir(QString::fromLocal8Bit(argv[1]));
}

void preferOffscreenPlatform()
{
    // An unset variable and an empty one both count as no choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void useLightAppearance()
{
    // The style goes in first because the palette on the next line is read from whichever style is
    // then active.
    ButtonPaddingStyle::install(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void runEventsFor(int milliseconds)
{
    (void)processEventsUntil([] { return false; }, milliseconds);
}

bool saveGrab(QWidget& widget, const QString& path)
{
    const bool saved = widget.grab().save(path);
    std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(path), widget.width(),
                widget.height());
    std::fflush(stdout);
    return saved;
}

void showModelSection(MainWindow& window)
{
    auto* sections = window.contentView()->findChild<QScrollArea*>(QStringLiteral("sections"));
    auto* modelBox = window.contentView()->findChild<QWidget*>(QStringLiteral("modelBox"));
    // Leaves 12 pixels visible above the box; the scroll bar clamps the value to its range.
    if (sections && modelBox)
        sections->verticalScrollBar()->setValue(modelBox->y() - 12);
}

} // namespace scorvane::testing
