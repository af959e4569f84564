#pragma once
// A start-up that logs every call into a log of the caller's (a recording
// window's, so the two interleave in order), keeps the high-score file as a
// value, and returns from the end so the test goes on.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "start_up.h"

class RecordingStartUp : public ProgramStartUp {
public:
    // Logs into log. LoadPlayWindow hands out window and services; a start-up
    // made without them must not be asked to load one.
    explicit RecordingStartUp(std::vector<std::string>& log, PlayWindow* window = nullptr,
                              Services* services = nullptr);

    // What the file holds: a number, or nothing readable.
    std::optional<std::int16_t> stored;
    // Why every write fails; empty: writes succeed and set stored.
    std::string writeFailure;
    // Run at the moment of each call, after it is logged.
    std::function<void(std::int16_t)> onWrite;
    std::function<void()> onEnd;

    // Log entries that begin with prefix.
    int Count(const std::string& prefix) const;

    // Log entries: "startUp.ShowBackdrop", "startUp.LoadPlayWindow",
    // "startUp.StartSplashTimer", "HI.SCO read", "HI.SCO write 850",
    // "startUp.HighScoreRead", "startUp.EndProgram".
    void ShowBackdrop(logic& game) override;
    LoadedPlayWindow LoadPlayWindow() override;
    void StartSplashTimer() override;
    std::string HighScoreFileName() const override { return "/game/HI.SCO"; }
    std::optional<std::int16_t> ReadHighScore() override;
    std::string WriteHighScore(std::int16_t n) override;
    void HighScoreRead() override;
    void EndProgram() override;

private:
    std::vector<std::string>& log;
    PlayWindow* window;
    Services* services;
};
