// The members that frame a run: the bring-up, the end of the splash, which
// shows the play window and reads the high score, and the exit, which
// writes it back. What they need of the program reaches them through
// ProgramStartUp.
#include <cstdio>
#include <string>

#include "logic.h"
#include "play_window.h"
#include "services.h"
#include "start_up.h"

logic::logic(PlayWindow& window, Services& services, ProgramStartUp& startUp)
    : pVisual(&window), pServices(&services), pStartUp(&startUp) {}

logic::logic(ProgramStartUp& startUp) : pStartUp(&startUp) {
    startUp.ShowBackdrop(*this);
    const LoadedPlayWindow loaded = startUp.LoadPlayWindow();
    pVisual = &loaded.window;
    pServices = &loaded.services;
    visual().SetLogic(*this);
    visual().Init();  // builds the sprites, yields, then calls VisualInitDone
}

void logic::VisualInitDone() {
    if (pStartUp) pStartUp->StartSplashTimer();
}

void logic::splashDone() {
    visual().Show();
    ClearBoxes();
    const std::uint32_t game = iGames;
    services().Yield();  // the play window draws; input on it may run here
    // A game started during the yield keeps its tick: no new game is ever
    // undone by the code it interrupted.
    if (!NewGameSince(game)) visual().SetTimer1Enabled(false);

    if (pStartUp) {
        if (const auto read = pStartUp->ReadHighScore()) {
            iHiScore = *read;
        } else {
            // Silently replaced by 0; iHiScore has held 0 since the start.
            const std::string why = pStartUp->WriteHighScore(0);
            if (!why.empty()) {
                std::fprintf(stderr,
                             "Pexara could not create the high-score file %s (%s); the high score starts at 0.\n",
                             pStartUp->HighScoreFileName().c_str(), why.c_str());
            }
        }
        pStartUp->HighScoreRead();
    }
    visual().SetHiscoreCaption(std::to_string(iHiScore));
}

void logic::ExitPressed() {
    if (pStartUp) {
        const std::string why = pStartUp->WriteHighScore(iHiScore);
        if (!why.empty()) {
            std::fprintf(stderr, "Pexara could not save the high score %d in %s (%s).\n", iHiScore,
                         pStartUp->HighScoreFileName().c_str(), why.c_str());
        }
    }
    visual().MessageOff();
    if (pStartUp) pStartUp->EndProgram();
}
