#pragma once
// The sound cues: a WAV file played asynchronously, once or in a loop until
// the next cue. A new cue stops the one playing; a missing file plays nothing
// and reports nothing, and there is never a fallback sound.

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

class CuePlayer : public QObject {
    Q_OBJECT
public:
    explicit CuePlayer(QObject* parent = nullptr);

    // Stops the cue playing and starts the file at path; loop repeats it until the next cue.
    void Play(const QString& path, bool loop);
    // The cue started last, or null when the last file asked for was missing.
    const QSoundEffect* Current() const { return pCurrent; }

signals:
    // Every cue asked for, found or not, in the order asked.
    void cueAsked(const QString& path, bool loop);

private:
    QSoundEffect* pCurrent = nullptr;
    QHash<QString, QSoundEffect*> effects;  // one per file, owned as children, loaded once
};
