#pragma once

#include "platform/SoundRequest.h"

#include <QObject>

class QSoundEffect;

namespace scorvane {

// Plays the sounds the controller asks for: the system alert, and our own short chime for
// "Glass". Main thread only.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QObject* parent = nullptr);

    void play(SoundRequest sound);

private:
    QSoundEffect* chime_ = nullptr;
};

} // namespace scorvane
