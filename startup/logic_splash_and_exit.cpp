// The two members that frame a run: the end of the splash, which shows the
// play window and reads the high score, and the exit, which writes it back.
#include <cstdio>
#include <string>

#include "close_requests.h"
#include "globals.h"
#include "high_score_file.h"
#include "logic.h"
#include "play_window.h"
#include "services.h"

namespace {

std::string HighScorePath() { return Startup::sPath + "HI.SCO"; }

}  // namespace

void logic::splashDone() {
    visual().Show();
    ClearBoxes();
    const std::uint32_t game = iGames;
    services().Yield();  // the play window draws; input on it may run here
    // A game started during the yield keeps its tick: no new game is ever
    // undone by the code it interrupted.
    if (!NewGameSince(game)) visual().SetTimer1Enabled(false);

    const std::string path = HighScorePath();
    if (const auto read = HighScoreFile::Read(path)) {
        iHiScore = *read;
    } else {
        // Silently replaced by 0; iHiScore has held 0 since the start.
        const std::string why = HighScoreFile::Write(path, 0);
        if (!why.empty()) {
            std::fprintf(stderr, "Pexara could not create the high-score file %s (%s); the high score starts at 0.\n",
                         path.c_str(), why.c_str());
        }
    }
    Startup::HighScoreRead();
    visual().SetHiscoreCaption(std::to_string(iHiScore));
}

void logic::ExitPressed() {
    const std::string path = HighScorePath();
    const std::string why = HighScoreFile::Write(path, iHiScore);
    if (!why.empty()) {
        std::fprintf(stderr, "Pexara could not save the high score %d in %s (%s).\n", iHiScore, path.c_str(),
                     why.c_str());
    }
    visual().MessageOff();
    Startup::EndProgram();
}
