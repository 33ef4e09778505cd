/*
 * Passes only the bracketed build part through localization and uses the version text as given.
 */
#include "app/AboutText.h"

#include "platform/Localization.h"

namespace scorvane {

QString aboutVersionText(const QString& version, const QString& build)
{
    if (build.isEmpty())
        return version;
    return version + u' ' + localizedFormat("(build %@)", {build});
}

} // namespace scorvane
