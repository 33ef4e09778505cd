#pragma once

#include "platform/DesktopActions.h"

class QWidget;

namespace scorvane {

// The desktop as the running program meets it: the file viewer through the desktop services
// (revealing a file through the freedesktop file-manager interface when available), Qt's file
// dialogs, and another process of this executable.
class SystemDesktopActions : public DesktopActions {
public:
    // Dialogs open over the given window, which may be set later.
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    bool openFolder(const QString& path) override;
    bool revealFile(const QString& path) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
    std::optional<QString> chooseSaveFile(const QString& title, const QString& suggestedName,
                                          const QString& filter) override;
    std::optional<QString> chooseOpenFile(const QString& title, const QString& filter) override;
    bool launchAnotherInstance() override;

private:
    QWidget* parent_ = nullptr;
};

} // namespace scorvane
