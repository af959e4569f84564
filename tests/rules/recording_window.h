#pragma once
// A play window and services that log every call in order and hold the
// controls, so the game reads back what it set. A test can run an action
// inside a chosen yield, the way a key press would arrive there.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "play_window.h"
#include "services.h"

class RecordingWindow : public PlayWindow, public Services {
public:
    // The log: "PaintTemp(10,4,3,1,1,3)", "Yield", "Cue(box.wav)", "Timer1.Enabled=0", ...
    std::vector<std::string> calls;

    // Controls as the game last set them.
    bool timer1Enabled = false;
    std::int32_t timer1Interval = 0;
    std::string scoreCaption, levelCaption, hiscoreCaption;
    LevelPicture centerPicture = LevelPicture::geysir0;
    bool centerEnabled = false;
    bool gameOverVisible = false;
    bool messageVisible = false;
    bool shown = false;
    logic* game = nullptr;

    // Random draws handed out in order; once they run out every side gets a pipe.
    std::deque<double> draws;
    int reseeds = 0;

    // Runs action during the yield that ends the occurrence-th call (1-based,
    // counted from now) whose log entry starts with prefix: "Yield" for the
    // tick's own yields, "PaintChange" for a drawing member's.
    void RunInside(const std::string& prefix, int occurrence, std::function<void()> action);

    // Sets the four draws that give a box these sides (each 1 or 3).
    void NextBox(std::int16_t up, std::int16_t down, std::int16_t left, std::int16_t right);

    std::vector<std::string> TakeCalls();  // the log so far, and a fresh one
    int Count(const std::string& prefix) const;

    // PlayWindow
    void ClearBoxes() override;
    void ClearBugQuelms() override;
    void Init() override;
    void MessageOff() override;
    void MoveTemp(std::int16_t iY, std::int16_t iX) override;
    void Remove(std::int16_t iY, std::int16_t iX) override;
    void SaveTemp(std::int16_t iY, std::int16_t iX) override;
    void PaintTemp(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown,
                   std::int16_t iLeft, std::int16_t iRight) override;
    void PaintChange(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown,
                     std::int16_t iLeft, std::int16_t iRight) override;
    void RemoveTemp() override;
    void PaintQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) override;
    void ClearQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) override;
    void SetLogic(logic& g) override;
    void SetTimer1Enabled(bool enabled) override;
    void SetTimer1Interval(std::int32_t milliseconds) override;
    std::int32_t Timer1Interval() const override { return timer1Interval; }
    void SetScoreCaption(const std::string& text) override;
    void SetLevelCaption(const std::string& text) override;
    void SetHiscoreCaption(const std::string& text) override;
    void SetCenterPicture(LevelPicture picture) override;
    void SetCenterEnabled(bool enabled) override;
    void SetGameOverVisible(bool visible) override;
    bool MessageVisible() const override { return messageVisible; }
    void Show() override;

    // Services
    void PlayCue(const std::string& file, bool loop) override;
    void Yield() override;
    void Reseed() override;
    double Rnd() override;

private:
    struct Hook {
        std::string prefix;
        int remaining;
        std::function<void()> action;
    };
    void Log(std::string entry);
    void LogAndYield(const std::string& entry);  // a yielding member: logged, then its yield
    void YieldAfter(const std::string& entry);
    std::vector<Hook> hooks;
};

const char* PictureName(LevelPicture picture);
