#include "cue_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

CuePlayer::CuePlayer(QObject* parent) : QObject(parent) {}

void CuePlayer::Play(const QString& path, bool loop) {
    emit cueAsked(path, loop);
    if (pCurrent) pCurrent->stop();
    pCurrent = nullptr;
    // Checked first: the sound library would warn about a missing file.
    if (!QFileInfo(path).isFile()) return;

    QSoundEffect*& effect = effects[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect->play();  // asynchronous; a cue still loading starts once it is loaded
    pCurrent = effect;
}
