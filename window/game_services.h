#pragma once
// The services the game and the play window play on: sound cues from the
// program's folder, the yield through Qt's event loop, and random numbers
// reseeded from the clock.

#include <QString>

#include "clock_random.h"
#include "cue_player.h"
#include "services.h"

class GameServices : public Services {
public:
    // folder: the program's folder ending in '/', as text Qt can open (see ProgramFolder::TextSafe).
    explicit GameServices(QString folder);

    void PlayCue(const std::string& file, bool loop) override;
    void Yield() override;
    void Reseed() override;
    double Rnd() override;

    // Plays every cue; its cueAsked signal tells the order they were asked in.
    CuePlayer cues;

private:
    QString folder;
    ClockRandom random;
};
