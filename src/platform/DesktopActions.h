#pragma once

#include <QString>

#include <optional>

namespace scorvane {

// What the system asks of the desktop: opening and revealing files in the file viewer, the
// file choosers, and starting another trainer process. The application supplies the real one;
// tests supply a recording double. Main thread only.
class DesktopActions {
public:
    virtual ~DesktopActions() = default;

    // Both return false when no file viewer could be asked to show the item.
    [[nodiscard]] virtual bool openFolder(const QString& path) = 0;
    // Shows the file selected in the file viewer; falls back to opening its folder.
    [[nodiscard]] virtual bool revealFile(const QString& path) = 0;
    // A folder chooser starting in startFolder; absent when the user cancels.
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) = 0;
    // A save panel with a suggested file name and a name filter such as "ZIP archives (*.zip)".
    virtual std::optional<QString> chooseSaveFile(const QString& title, const QString& suggestedName,
                                                  const QString& filter) = 0;
    // An open panel for one file matching filter.
    virtual std::optional<QString> chooseOpenFile(const QString& title, const QString& filter) = 0;
    // Starts one more process of this program; false when it could not be started.
    virtual bool launchAnotherInstance() = 0;
};

} // namespace scorvane
