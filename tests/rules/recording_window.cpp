/*
 * Turns what the game asks of its window and services into text entries in one list, and keeps the
 * values set so that the game and the tests can read them back. Drawing calls that yield go
 * through LogAndYield, which logs first and then runs the hooks whose count has come due; a hook
 * may call the game again from there. Setters, cues and ClearBoxes log without yielding, so a hook
 * waiting on one of their entries does not run. Random draws come from a queue the test fills
 * beforehand.
 */
#include "recording_window.h"

#include <utility>

#include "logic.h"

namespace {
// Joins the values without blanks, so {1, 3} becomes "(1,3)"; expected entries in tests must be
// spelled the same way.
std::string Args(std::initializer_list<int> values) {
    std::string text = "(";
    bool first = true;
    for (int v : values) {
        if (!first) text += ",";
        text += std::to_string(v);
        first = false;
    }
    return text + ")";
}
}  // namespace

const char* PictureName(LevelPicture picture) { return RowOf(picture).name; }

void RecordingWindow::RunInside(const std::string& prefix, int occurrence, std::function<void()> action) {
    hooks.push_back({prefix, occurrence, std::move(action)});
}

void RecordingWindow::NextBox(std::int16_t up, std::int16_t down, std::int16_t left, std::int16_t right) {
    // The order up, down, left, right is the order in which the game takes its draws. A 3 queues
    // 0.75, which doubled reaches 1 and makes a pipe; other values queue 0.25, which does not. So
    // (3,1,1,3) queues 0.75, 0.25, 0.25, 0.75, behind draws still waiting.
    for (std::int16_t side : {up, down, left, right}) draws.push_back(side == 3 ? 0.75 : 0.25);
}

// Only the log is emptied; pending hooks, queued draws and the control values stay.
std::vector<std::string> RecordingWindow::TakeCalls() { return std::exchange(calls, {}); }

int RecordingWindow::Count(const std::string& prefix) const {
    int n = 0;
    // The prefix must match at position 0, and only entries since the last TakeCalls are counted.
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
}

void RecordingWindow::Log(std::string entry) { calls.push_back(std::move(entry)); }

void RecordingWindow::LogAndYield(const std::string& entry) {
    Log(entry);
    YieldAfter(entry);
}

void RecordingWindow::YieldAfter(const std::string& entry) {
    // Hooks may add hooks or re-enter the game, so take the due ones out first.
    std::vector<std::function<void()>> due;
    for (auto it = hooks.begin(); it != hooks.end();) {
        // The count goes down only when the prefix matches, because && stops before the decrement
        // otherwise. With occurrence 2 the first match leaves 1 and the second reaches 0, which
        // takes the hook out for good. An occurrence must be at least 1.
        if (entry.rfind(it->prefix, 0) == 0 && --it->remaining == 0) {
            due.push_back(std::move(it->action));
            it = hooks.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due) action();
}

void RecordingWindow::ClearBoxes() { Log("visual.ClearBoxes"); }
void RecordingWindow::ClearBugQuelms() { Log("ClearBugQuelms"); }
void RecordingWindow::Init() {
    Log("Init");
    YieldAfter("Init");
    // The game is told only after the hooks for Init have run, and not at all before SetLogic has
    // set the pointer.
    if (game) game->VisualInitDone();
}
void RecordingWindow::MessageOff() {
    Log("MessageOff");
    messageVisible = false;
}


void RecordingWindow::MoveTemp(std::int16_t iY, std::int16_t iX) { LogAndYield("MoveTemp" + Args({iY, iX})); }
void RecordingWindow::Remove(std::int16_t iY, std::int16_t iX) { LogAndYield("visual.Remove" + Args({iY, iX})); }
void RecordingWindow::SaveTemp(std::int16_t iY, std::int16_t iX) { LogAndYield("visual.SaveTemp" + Args({iY, iX})); }
void RecordingWindow::PaintTemp(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown,
                                std::int16_t iLeft, std::int16_t iRight) {
    LogAndYield("PaintTemp" + Args({iY, iX, iUp, iDown, iLeft, iRight}));
}
void RecordingWindow::PaintChange(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown,
                                  std::int16_t iLeft, std::int16_t iRight) {
    LogAndYield("PaintChange" + Args({iY, iX, iUp, iDown, iLeft, iRight}));
}
void RecordingWindow::RemoveTemp() { LogAndYield(std::string("RemoveTemp")); }
void RecordingWindow::PaintQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) {
    LogAndYield("PaintQuelmCorr" + Args({iY, iX, iNr}));
}
void RecordingWindow::ClearQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) {
    LogAndYield("ClearQuelmCorr" + Args({iY, iX, iNr}));
}
void RecordingWindow::SetLogic(logic& g) {
    Log("visual.logic");
    game = &g;
}
void RecordingWindow::SetTimer1Enabled(bool enabled) {
    Log(std::string("Timer1.Enabled=") + (enabled ? "1" : "0"));
    timer1Enabled = enabled;
}
void RecordingWindow::SetTimer1Interval(std::int32_t milliseconds) {
    Log("Timer1.Interval=" + std::to_string(milliseconds));
    timer1Interval = milliseconds;
}
void RecordingWindow::SetScoreCaption(const std::string& text) {
    Log("score=" + text);
    scoreCaption = text;
}
void RecordingWindow::SetLevelCaption(const std::string& text) {
    Log("level=" + text);
    levelCaption = text;
}
void RecordingWindow::SetHiscoreCaption(const std::string& text) {
    Log("hiscore=" + text);
    hiscoreCaption = text;
}
void RecordingWindow::SetCenterPicture(LevelPicture picture) {
    Log(std::string("center.Picture=") + PictureName(picture));
    centerPicture = picture;
}
void RecordingWindow::SetCenterEnabled(bool enabled) {
    Log(std::string("center.Enabled=") + (enabled ? "1" : "0"));
    centerEnabled = enabled;
}
void RecordingWindow::SetGameOverVisible(bool visible) {
    Log(std::string("gameOver.Visible=") + (visible ? "1" : "0"));
    gameOverVisible = visible;
}
void RecordingWindow::Show() {
    Log("visual.Show");
    shown = true;
}

void RecordingWindow::PlayCue(const std::string& file, bool loop) {
    Log("Cue(" + file + (loop ? ",loop)" : ")"));
}
void RecordingWindow::Yield() { LogAndYield(std::string("Yield")); }
// Counted but not logged, so expected call lists need not mention it.
void RecordingWindow::Reseed() { ++reseeds; }
double RecordingWindow::Rnd() {
    // An empty queue gives a pipe on every side, a box the game does not reject, so a test that
    // queues nothing still gets its box.
    if (draws.empty()) return 0.75;
    const double r = draws.front();
    draws.pop_front();
    return r;
}
