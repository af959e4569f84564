#pragma once
// A real play window with a real game object on it, built as the program
// builds them: loaded, handed the game, its sprites made by Init.

#include <gtest/gtest.h>

#include <QObject>
#include <QPoint>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "game_services.h"
#include "logic.h"
#include "qt_print.h"
#include "recording_start_up.h"
#include "visual.h"

class QWidget;
struct BoardSprite;

// Counts the yields: it posts itself an event that, each time the event loop
// takes it, counts one run, calls the watcher and posts itself again. The
// loop takes an event posted while it runs only on its next round.
class YieldProbe : public QObject {
public:
    std::function<void()> watcher;
    void Arm();
    int Disarm();  // the runs counted since Arm
protected:
    bool event(QEvent* event) override;
private:
    bool armed = false;
    int runs = 0;
};

struct WindowTest : ::testing::Test {
    QTemporaryDir directory;  // the program's directory: no sound files unless a test puts some
    GameServices services{directory.path() + "/"};
    visual window{QSize(1024, 768), services, Twips{}};
    // What the game asked of the start-up; the end is recorded and returns.
    std::vector<std::string> startUpLog;
    RecordingStartUp startUp{startUpLog};
    logic game{window, services, startUp};
    // Cues asked ("off.wav", "leavme.wav loop") and ExitPressed, in order. The
    // exit writes the high score first, then closes the panel (its own "off.wav").
    std::vector<std::string> journal;

    // ExitPressed calls so far: each writes the high score first.
    int ExitsPressed() const { return startUp.Count("HI.SCO write"); }

    void SetUp() override;
    void TearDown() override;

    // The window shown, as after the splash.
    void ShowWindow();
    // A game under way, its falling box shown at (iY, iX) in the pattern of
    // the four codes; the tick timer is slowed so that no tick comes by itself.
    void Falling(std::int16_t iY, std::int16_t iX, std::int16_t up = 3, std::int16_t down = 1,
                 std::int16_t left = 1, std::int16_t right = 3);
    // Real pointer input through the window system, at a point of control.
    void Move(QWidget* control, QPoint at);
    void Press(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void Release(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void Click(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // The same at a point of a sprite the board paints.
    void Move(const BoardSprite* sprite, QPoint at);
    void Press(const BoardSprite* sprite, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void Release(const BoardSprite* sprite, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(const BoardSprite* sprite, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QWidget* Control(const char* name) const { return window.Control(QLatin1String(name)); }
    bool Shown(const char* name) const;
    std::vector<std::string> TakeJournal();
};
