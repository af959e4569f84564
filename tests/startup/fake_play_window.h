/*
 * One object serves as both the game's window and its services, so a test can run the logic
 * without real painting, sound or chance. Most paint and remove calls only drain the Qt event
 * queue, so queued events can run in the middle of a game move. The timer and high-score setters
 * just record their values. SetLogic must come before Init, which calls through the stored
 * pointer.
 */
#pragma once
// A stand-in play window with the real one's shape: a hidden 640 x 480
// widget centred on the screen whose Init yields once, then calls
// VisualInitDone, and whose yields let pending events run.

#include <QCoreApplication>
#include <QWidget>

#include "logic.h"
#include "play_window.h"
#include "services.h"

class FakePlayWindow : public QWidget, public PlayWindow, public Services {
public:
    explicit FakePlayWindow(QSize screen) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(640, 480);
        // On a 1920 x 1080 screen this gives (640, 300).
        move((screen.width() - 640) / 2, (screen.height() - 480) / 2);
    }
    bool timer1Enabled = false;
    std::string hiscore;

    void ClearBoxes() override {}
    void ClearBugQuelms() override {}
    void Init() override {
        // Events already queued run here, before the game hears that the window is ready.
        QCoreApplication::processEvents();
        game->VisualInitDone();
    }
    void MessageOff() override {}
    void MoveTemp(std::int16_t, std::int16_t) override { Yield(); }
    void Remove(std::int16_t, std::int16_t) override { Yield(); }
    void SaveTemp(std::int16_t, std::int16_t) override { Yield(); }
    void PaintTemp(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {
        // Two yields give events posted during the first a chance to run before the call returns.
        Yield();
        Yield();
    }
    void PaintChange(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {
        Yield();
    }
    void RemoveTemp() override { Yield(); }
    void PaintQuelmCorr(std::int16_t, std::int16_t, std::int16_t) override { Yield(); }
    void ClearQuelmCorr(std::int16_t, std::int16_t, std::int16_t) override { Yield(); }
    // Only the address is kept, so the logic object must outlive its use here.
    void SetLogic(logic& g) override { game = &g; }
    void SetTimer1Enabled(bool enabled) override { timer1Enabled = enabled; }
    // No timer is started; the value is only held for Timer1Interval to return.
    void SetTimer1Interval(std::int32_t milliseconds) override { interval = milliseconds; }
    std::int32_t Timer1Interval() const override { return interval; }
    void SetScoreCaption(const std::string&) override {}
    void SetLevelCaption(const std::string&) override {}
    void SetHiscoreCaption(const std::string& text) override { hiscore = text; }
    void SetCenterPicture(LevelPicture) override {}
    void SetCenterEnabled(bool) override {}
    void SetGameOverVisible(bool) override {}
    bool MessageVisible() const override { return false; }
    void Show() override { show(); }

    void PlayCue(const std::string&, bool) override {}
    void Yield() override { QCoreApplication::processEvents(); }
    void Reseed() override {}
    // A constant makes each run repeatable: a caller scaling it by 4 gets 3.
    double Rnd() override { return 0.75; }

private:
    logic* game = nullptr;
    std::int32_t interval = 0;
};
