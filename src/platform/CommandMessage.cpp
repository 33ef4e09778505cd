/*
 * Pairs a fixed localized status with details in which the path replaces %@ after the translation
 * lookup.
 */
#include "platform/CommandMessage.h"

#include "platform/Localization.h"

namespace scorvane {

CommandMessage notShownInFileManagerMessage(const QString& path)
{
    return {
        .status = localized("The folder could not be opened."),
        .details = localizedFormat("No file manager answered. Open it by hand: %@", {path}),
    };
}

} // namespace scorvane
