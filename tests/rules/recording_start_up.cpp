/*
 * Replaces the program's start-up with one that appends an entry to the caller's log before doing
 * anything else, so the order of calls can be checked even when one fails. The high score is held
 * as a value: a successful write replaces it and the next read returns it.
 */
#include "recording_start_up.h"

#include <algorithm>
#include <stdexcept>

RecordingStartUp::RecordingStartUp(std::vector<std::string>& log, PlayWindow* window, Services* services)
    : log(log), window(window), services(services) {}

int RecordingStartUp::Count(const std::string& prefix) const {
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
}

void RecordingStartUp::ShowBackdrop(logic&) { log.push_back("startUp.ShowBackdrop"); }

LoadedPlayWindow RecordingStartUp::LoadPlayWindow() {
    log.push_back("startUp.LoadPlayWindow");
    if (window == nullptr || services == nullptr) throw std::logic_error("no play window to load");
    return {*window, *services};
}

void RecordingStartUp::StartSplashTimer() { log.push_back("startUp.StartSplashTimer"); }

std::optional<std::int16_t> RecordingStartUp::ReadHighScore() {
    log.push_back("HI.SCO read");
    return stored;
}

std::string RecordingStartUp::WriteHighScore(std::int16_t n) {
    log.push_back("HI.SCO write " + std::to_string(n));
    // The hook runs before the failure is looked at, so it can still set writeFailure for this
    // very write, and it sees stored with its old value.
    if (onWrite) onWrite(n);
    if (!writeFailure.empty()) return writeFailure;
    stored = n;
    return {};
}

void RecordingStartUp::HighScoreRead() { log.push_back("startUp.HighScoreRead"); }

void RecordingStartUp::EndProgram() {
    log.push_back("startUp.EndProgram");
    if (onEnd) onEnd();
}
