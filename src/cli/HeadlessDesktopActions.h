#pragma once

#include "platform/DesktopActions.h"

namespace scorvane::cli {

// The desktop of a program without a window: nothing is opened or shown, and every chooser is
// cancelled.
class HeadlessDesktopActions : public DesktopActions {
public:
    bool openFolder(const QString&) override { return false; }
    bool revealFile(const QString&) override { return false; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseSaveFile(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseOpenFile(const QString&, const QString&) override { return std::nullopt; }
    bool launchAnotherInstance() override { return false; }
};

} // namespace scorvane::cli
