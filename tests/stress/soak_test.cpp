// A long game played by an automatic player through the real play window on
// Qt's offscreen platform, with the tick at its 4 ms floor: random keys and
// mouse actions, some of them taken inside the yields of a running tick, and
// after every tick a check that the board is whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <algorithm>
#include <array>
#include <random>

#include "board_invariants.h"
#include "logic.h"
#include "recording_start_up.h"
#include "random_player.h"
#include "soak_window.h"
#include "sprite_board.h"

namespace {

constexpr long kBoxes = 20000;

// Swallows every button on the EXIT item and its zone: reaching them would
// end the test's process as if it had passed.
class ExitGuard : public QObject {
public:
    bool reached = false;
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: reached = true; return true;
        default: return false;
        }
    }
};

// Boxes come onto the board only by landing, one for each box dealt, and
// after game over none is dealt until a new game.
class BoxCount {
public:
    std::string Broken(const logic& game, long dealt, bool gameOver) {
        int held = game.iState == 2 ? 1 : 0;  // the falling box
        for (int row = 1; row <= 10; ++row)
            for (int column = 1; column <= 7; ++column) held += game.iBoxUp[row][column] != 0;
        std::string why;
        if (game.GamesStarted() == games) {
            if (held - lastHeld > dealt - lastDealt) {
                why = "the board went from " + std::to_string(lastHeld) + " to " + std::to_string(held) +
                      " boxes (the falling one included) while " + std::to_string(dealt - lastDealt) +
                      " boxes were dealt";
            } else if (over && dealt != lastDealt) {
                why = std::to_string(dealt - lastDealt) + " boxes were dealt after game over";
            } else if (gameOver && held != 0) {
                why = "a box stands on the board behind the game-over picture";
            }
        }
        over = gameOver;
        games = game.GamesStarted();
        lastHeld = held;
        lastDealt = dealt;
        return why;
    }

private:
    std::uint32_t games = 0;
    int lastHeld = 0;
    long lastDealt = 0;
    bool over = false;
};

TEST(Soak, TwentyThousandBoxesOfRandomPlayKeepTheBoardWhole) {
    const char* replay = std::getenv("PEXARA_SEED");
    const unsigned seed = replay ? static_cast<unsigned>(std::stoul(replay)) : std::random_device{}();
    std::cout << "seed " << seed << " (set PEXARA_SEED to replay)" << std::endl;

    QTemporaryDir directory;  // no sound files: every cue is asked for and none plays
    // One stream each for the boxes, the player at the top of the event loop
    // and the one inside yields, so a replay makes the same boxes and choices.
    std::seed_seq seeds{seed};
    std::array<unsigned, 3> streams{};
    seeds.generate(streams.begin(), streams.end());
    std::mt19937 random(streams[1]), inside(streams[2]);
    SoakWindow window(streams[0], directory.path() + "/");
    // The automatic player never takes a way out: the start-up fails the test if it is asked to end.
    std::vector<std::string> startUpLog;
    RecordingStartUp startUp(startUpLog);
    startUp.onWrite = [](std::int16_t) { ADD_FAILURE() << "the automatic player reached the exit"; };
    startUp.onEnd = [] { ADD_FAILURE() << "the automatic player ended the program"; };
    logic game(window, window, startUp);
    window.SetLogic(game);
    window.Init();
    window.askQuit = [] {
        ADD_FAILURE() << "the automatic player asked to quit";
        return QMessageBox::No;
    };
    ExitGuard guard;
    window.Control(QStringLiteral("exit"))->installEventFilter(&guard);
    window.Control(QStringLiteral("exit0"))->installEventFilter(&guard);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    RandomPlayer player(window, random);    // at the top of the event loop
    RandomPlayer inYields(window, inside);  // inside yields, or posted to them
    player.SetPartner(inYields);
    inYields.SetPartner(player);
    const BoardInvariants invariants(window);
    std::string broken;
    long checks = 0, timerTicks = 0, fromYields = 0, lines = 0, gameOvers = 0;
    long leftOver = 0;  // checks that found the falling box's picture shown while lines are dealt with
    int topLevel = 0;
    std::int32_t topScore = 0;
    QObject::connect(&window.cues, &CuePlayer::cueAsked, [&](const QString& path, bool) {
        lines += path.endsWith(QLatin1String("line.wav"));
    });
    auto atTop = [&] {
        return window.YieldDepth() == 0 && !player.Busy() && !inYields.Busy() && !game.TickRunning();
    };
    BoxCount boxCount;
    const QWidget* gameOverPicture = window.Control(QStringLiteral("gameOver"));
    auto gameOverShown = [&] { return !gameOverPicture->isHidden(); };
    bool changed = true;  // something ran since the last check
    auto check = [&] {
        if (!broken.empty() || !changed) return;
        changed = false;
        ++checks;
        topLevel = std::max<int>(topLevel, game.iLevel);
        topScore = std::max(topScore, game.lScore);
        broken = invariants.Broken(game);
        if (broken.empty()) broken = boxCount.Broken(game, window.boxes, gameOverShown());
        // Counted, not failed: a turn's painting that a drop interrupted in its
        // yield shows the picture again after the box has landed in a line.
        if (game.iState >= 3 && !window.Boxtemp1()->isHidden()) ++leftOver;
        if (!broken.empty()) {
            broken += "\nafter " + std::to_string(window.boxes) + " boxes, state " + std::to_string(game.iState) +
                      ", board (top row first; * the falling box, a digit a box's pipes):\n" + BoardText(game) +
                      "last actions at the top:\n" + player.Recent() + "last actions inside yields:\n" +
                      inYields.Recent();
        }
    };
    // Connected after the window's own relay: it runs once the tick is over.
    QObject::connect(&window.Timer1, &QTimer::timeout, [&] {
        ++timerTicks;
        changed = true;
        if (atTop()) check();
    });
    // Inside a yield a hand acts now, or queues an action or a key for a later yield.
    std::uniform_int_distribution<int> percent(0, 99);
    window.onYield = [&] {
        if (inYields.Busy() || window.YieldDepth() > 2) return;
        const int roll = percent(inside);
        if (roll < 6) {
            ++fromYields;
            inYields.Act(inYields.MouseTaken());
        } else if (roll < 10) {
            ++fromYields;
            inYields.Post();
        } else if (roll < 12) {
            ++fromYields;
            inYields.PostKey();
        }
    };

    // A fast player, but not so fast that the ticks never come: each down
    // command and each new game restarts the tick's interval.
    constexpr double kActionsPerMs = 5;
    const auto began = std::chrono::steady_clock::now();
    long actions = 0;
    player.Start();
    while (window.boxes < kBoxes && broken.empty() && !guard.reached && !HasFailure()) {
        if (game.iState == 1 && !window.Timer1.isActive()) {  // game over: a new game
            ++gameOvers;
            player.Start();
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        if (actions < ms * kActionsPerMs) {
            ++actions;
            changed = true;
            switch (std::uniform_int_distribution<int>(0, 7)(random)) {
            case 0: player.Post(); break;
            case 1: player.PostKey(); break;
            default: player.Act(); break;
            }
            if (atTop()) check();
        }
        // The timer's ticks come in here whenever one is due; so do posted actions.
        const auto activity = [&] { return window.yields + player.events + inYields.events + inYields.posted; };
        const long before = activity();
        QCoreApplication::processEvents();
        changed = changed || activity() != before;
        if (atTop()) check();
    }
    window.Timer1.stop();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    EXPECT_FALSE(guard.reached) << "the automatic player pressed EXIT\n" << player.Recent() << inYields.Recent();
    if (!broken.empty()) {
        ADD_FAILURE() << "seed " << seed << ": " << broken;
    } else {
        EXPECT_GE(window.boxes, kBoxes);
    }
    std::cout << window.boxes << " boxes played in " << game.GamesStarted() << " games (" << gameOvers
              << " ended by game over), " << lines << " lines found, level " << topLevel << " and score " << topScore
              << " at best\n"
              << timerTicks << " timer ticks, " << window.tickRuns << " runs of the tick, " << window.yields
              << " yields\n"
              << player.events + inYields.events << " input events sent, " << player.posted + inYields.posted
              << " key presses posted, " << fromYields << " actions taken or posted inside yields\n"
              << checks << " checks of the board, " << leftOver
              << " of them with the falling box's picture shown while no box falls\n"
              << seconds << " s" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
