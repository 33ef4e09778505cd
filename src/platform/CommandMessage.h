#pragma once

#include <QString>

namespace scorvane {

// The status block a command shows when it cannot do what was asked.
struct CommandMessage {
    QString status;
    QString details;
};

// The localized texts for a folder or file the desktop could not show (no file manager is
// registered, for example), with its path so that the user can go there by hand.
[[nodiscard]] CommandMessage notShownInFileManagerMessage(const QString& path);

} // namespace scorvane
