#pragma once
// The program's own start-up as the game object sees it: the backdrop and
// play window on the primary screen, kept in the forms' globals, HI.SCO in
// the program's directory, and the program's end.

#include "start_up.h"

namespace Startup {

class DesktopStartUp : public ProgramStartUp {
public:
    void ShowBackdrop(logic& game) override;
    // Through loadPlayForm, for the primary screen's size.
    LoadedPlayWindow LoadPlayWindow() override;
    void StartSplashTimer() override;
    // sPath followed by HI.SCO, as it is at the moment of the call.
    std::string HighScoreFileName() const override;
    std::optional<std::int16_t> ReadHighScore() override;
    std::string WriteHighScore(std::int16_t n) override;
    void HighScoreRead() override;
    void EndProgram() override;
};

// The one start-up, alive for the whole run.
DesktopStartUp& TheStartUp();

}  // namespace Startup
