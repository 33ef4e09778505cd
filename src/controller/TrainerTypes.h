#pragma once

#include <QString>

#include <array>

namespace scorvane {

// What the next run trains. Stored by its raw value.
enum class TrainerModelKind { confirmer, detector };
// Which engine trains a detector. Stored by its raw value.
enum class DetectorEngine { createML, rtdetrFloat16, rtdetrFloat32 };

inline constexpr std::array allTrainerModelKinds{TrainerModelKind::confirmer, TrainerModelKind::detector};
inline constexpr std::array allDetectorEngines{DetectorEngine::createML, DetectorEngine::rtdetrFloat16,
                                               DetectorEngine::rtdetrFloat32};

[[nodiscard]] QString rawValue(TrainerModelKind kind);
[[nodiscard]] QString rawValue(DetectorEngine engine);
// Exactly "detector" gives detector; anything else gives confirmer.
[[nodiscard]] TrainerModelKind modelKindFromRawValue(const QString& raw);
// Exactly "rtdetrFloat16" or "rtdetrFloat32" give those engines; anything else gives createML.
[[nodiscard]] DetectorEngine detectorEngineFromRawValue(const QString& raw);

} // namespace scorvane
