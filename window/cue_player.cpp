#include "cue_player.h"

#include <cstdio>

#include "cue_format.h"

namespace {
// How long the stream stays open after a cue's last sample: what the sound
// server still holds plays out, and cues in quick succession find it open.
constexpr int kLingerMs = 500;
}  // namespace

CuePlayer::CuePlayer(QObject* parent) : QObject(parent) {
    idle.setSingleShot(true);
    connect(&idle, &QTimer::timeout, this, &CuePlayer::CloseWhenIdle);
}

void CuePlayer::Play(const QString& path, bool loop) {
    emit cueAsked(path, loop);
    CueSamples samples = cues.Read(path.toStdString());
    if (!samples) return;  // what plays goes on

    const qint64 frames = qint64(samples->size() / kStreamChannels);
    held = Held{path, loop, frames};
    std::string why;
    if (!output.Start(std::move(samples), loop, why)) {
        for (char& c : why) if (c == '\n') c = ' ';
        std::fprintf(stderr, "Pexara: no sound device, playing silent (%s)\n", why.c_str());
        return;
    }
    if (loop) {
        idle.stop();
    } else {
        idle.start(int(frames * 1000 / kStreamRate) + kLingerMs);
    }
}

void CuePlayer::CloseWhenIdle() {
    if (!output.CloseIfIdle()) idle.start(kLingerMs);
}
