/*
 * Turns each sound request into the platform's beep or a chime whose source is set once, at
 * construction, from the program's built-in resources.
 */
#include "app/SoundPlayer.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

namespace scorvane {

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent)
    , chime_(new QSoundEffect(this))
{
    chime_->setSource(QUrl(QStringLiteral("qrc:/sounds/glass.wav")));
}

void SoundPlayer::play(SoundRequest sound)
{
    switch (sound) {
    case SoundRequest::alert:
        QApplication::beep();
        break;
    case SoundRequest::glass:
        chime_->play();
        break;
    }
}

} // namespace scorvane
