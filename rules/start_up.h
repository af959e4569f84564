#pragma once
// What the game object asks of the program's start-up: the backdrop with its
// splash, the play window's load, the splash timer, the high-score file and
// the program's end. The real start-up (startup/) and the tests' recorder
// both implement it, as they do the play window.

#include <cstdint>
#include <optional>
#include <string>

class logic;
class PlayWindow;
class Services;

// A loaded play window and the services the game plays on beside it.
struct LoadedPlayWindow {
    PlayWindow& window;
    Services& services;
};

class ProgramStartUp {
public:
    virtual ~ProgramStartUp() = default;

    // Shows the black backdrop over the whole screen with the splash in its
    // middle, hands it the game for the splash's end, and yields once so both
    // show before the long build.
    virtual void ShowBackdrop(logic& game) = 0;
    // Loads the play window for the screen: sized, centred, hidden, kept in
    // front of the backdrop. A close request to either window ends the program.
    virtual LoadedPlayWindow LoadPlayWindow() = 0;
    // Starts the backdrop's splash timer; its event ends the splash.
    virtual void StartSplashTimer() = 0;

    // The high-score file's name, as the player's messages give it.
    virtual std::string HighScoreFileName() const = 0;
    // The number the high-score file holds; empty when it cannot be read or holds none.
    virtual std::optional<std::int16_t> ReadHighScore() = 0;
    // Makes the high-score file hold n alone. Empty on success, else why it failed.
    virtual std::string WriteHighScore(std::int16_t n) = 0;
    // The high score has been read: from now on a close request saves it.
    virtual void HighScoreRead() = 0;

    // Ends the program at once: no event handler runs after it and no
    // half-finished tick resumes. The real one never returns.
    virtual void EndProgram() = 0;
};
