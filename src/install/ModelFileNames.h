#pragma once

#include <QString>

namespace scorvane {

// The file names of the two Create ML models: as written, installed for the companion app and
// exported for a phone or tablet.
inline const QString detectorModelFileName = QStringLiteral("BulletHoleDetector.mlmodel");
inline const QString confirmerModelFileName = QStringLiteral("BulletHoleConfirmer.mlmodel");

} // namespace scorvane
