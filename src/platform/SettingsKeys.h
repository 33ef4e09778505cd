/*
 * Gives each setting one string constant, so that code reading a value and code writing it use the
 * same key. The dots belong to the key and form no groups, because the settings file is a flat
 * JSON object.
 */
#pragma once

#include <QString>

// Keys of the per-user settings store. The texts are shared with earlier versions and with
// other trainer processes, so they never change.
namespace scorvane::settings_keys {

inline const QString createMLIterations = QStringLiteral("trainer.createMLIterations");
inline const QString confirmerIterations = QStringLiteral("trainer.confirmerIterations");
inline const QString rtdetrEpochs = QStringLiteral("trainer.rtdetrEpochs");
inline const QString modelKind = QStringLiteral("trainer.modelKind");
inline const QString detectorEngine = QStringLiteral("trainer.detectorEngine");
inline const QString includeNewImpact = QStringLiteral("trainer.includeNewImpact");
inline const QString includeAllHoles = QStringLiteral("trainer.includeAllHoles");
inline const QString allHolesPath = QStringLiteral("trainer.allHolesPath");
inline const QString tightenBoxes = QStringLiteral("trainer.tightenBoxes");
inline const QString tightenedBoxPixels = QStringLiteral("trainer.tightenedBoxPixels");
// Empty or absent stands for the system default.
inline const QString languageCode = QStringLiteral("trainer.languageCode");
inline const QString lastExportName = QStringLiteral("trainer.lastExportName");
// Holds a list, not a single text: Localization::setLanguageCode() stores the chosen code as its
// one entry and removes the key for the system default.
inline const QString appleLanguages = QStringLiteral("AppleLanguages");
inline const QString mainWindowFrame = QStringLiteral("ui.mainWindowFrame");
inline const QString trainingLogHeight = QStringLiteral("ui.trainingLogHeight");

} // namespace scorvane::settings_keys
