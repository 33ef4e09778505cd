/*
 * Splits the bare file name at double underscores and takes the second of at least three pieces.
 */
#include "results/TargetModelName.h"

#include <QFileInfo>
#include <QStringList>

namespace scorvane::results {

QString targetModelOfPicture(const QString& fileName)
{
    const QStringList parts = QFileInfo(fileName).fileName().split(QStringLiteral("__"));
    return parts.size() >= 3 ? parts.at(1) : QString();
}

} // namespace scorvane::results
