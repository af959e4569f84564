#pragma once
// The sound cues: a WAV file played asynchronously, once or in a loop until
// the next cue. A new cue replaces the one playing at once; a missing or
// unreadable file plays nothing and stops nothing, and there is never a
// fallback sound. Without a sound device the game runs silent and says so
// once, in one line on stderr.

#include <QObject>
#include <QString>
#include <QTimer>

#include "audio_output.h"
#include "cue_cache.h"

class CuePlayer : public QObject {
    Q_OBJECT
public:
    explicit CuePlayer(QObject* parent = nullptr);

    // Starts the file at path in place of the cue playing; loop repeats it until the next cue.
    void Play(const QString& path, bool loop);

    // The cue the player holds: the last file that could be read.
    struct Held {
        QString path;     // empty before the first
        bool loop = false;
        qint64 frames = 0;  // its length at the stream's rate
    };
    const Held& Current() const { return held; }
    // Whether the cue held still has samples to be heard.
    bool Playing() { return output.Playing(); }
    // Whether the output stream is open; it closes a little after a cue ends.
    bool StreamOpen() const { return output.Open(); }

signals:
    // Every cue asked for, found or not, in the order asked.
    void cueAsked(const QString& path, bool loop);

private:
    void CloseWhenIdle();

    CueCache cues;
    AudioOutput output;
    Held held;
    QTimer idle;  // closes the stream once the cue is over
};
