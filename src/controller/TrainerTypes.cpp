/*
 * Turns the model kind and the detector engine into their stored strings and back. The strings in
 * both directions must stay in step, or a saved choice would fall back to confirmer or createML
 * when read.
 */
#include "controller/TrainerTypes.h"

namespace scorvane {

QString rawValue(TrainerModelKind kind)
{
    switch (kind) {
    case TrainerModelKind::confirmer:
        return QStringLiteral("confirmer");
    case TrainerModelKind::detector:
        return QStringLiteral("detector");
    }
    // Reached only by a value that matches no enumerator.
    return {};
}

QString rawValue(DetectorEngine engine)
{
    switch (engine) {
    case DetectorEngine::createML:
        return QStringLiteral("createML");
    case DetectorEngine::rtdetrFloat16:
        return QStringLiteral("rtdetrFloat16");
    case DetectorEngine::rtdetrFloat32:
        return QStringLiteral("rtdetrFloat32");
    }
    return {};
}

TrainerModelKind modelKindFromRawValue(const QString& raw)
{
    return raw == u"detector" ? TrainerModelKind::detector : TrainerModelKind::confirmer;
}

DetectorEngine detectorEngineFromRawValue(const QString& raw)
{
    if (raw == u"rtdetrFloat16")
        return DetectorEngine::rtdetrFloat16;
    if (raw == u"rtdetrFloat32")
        return DetectorEngine::rtdetrFloat32;
    return DetectorEngine::createML;
}

} // namespace scorvane
