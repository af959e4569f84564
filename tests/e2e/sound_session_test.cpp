// The built program in Xvfb with a PulseAudio server of the test's own as
// the desktop's sound: what a player hears, recorded from the null sink's
// monitor and matched against the program's own sound files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <thread>

#include "board_on_screen.h"
#include "child_process.h"
#include "heard_cues.h"
#include "monitor_recording.h"
#include "pulse_server.h"
#include "x_display.h"

namespace {

using namespace std::chrono_literals;
using namespace OnScreen;

constexpr double kTickMs = 333;
constexpr double kBoundMs = 60;

class SoundSession : public ::testing::Test {
protected:
    PulseServer server;
    MonitorRecording recording;
    XDisplay display;
    QTemporaryDir directory;
    ChildProcess game;
    std::string reason;

    void TearDown() override {
        if (HasFailure() && game.Running()) {
            std::cout << "the program said: " << game.Process().readAllStandardError().toStdString() << "\n";
        }
        game.End();
    }

    std::string Sound(const char* name) const { return QDir(directory.path()).filePath(QLatin1String(name)).toStdString(); }

    bool Do(const QStringList& xdotool) {
        QString why;
        display.Xdotool(xdotool, why);
        if (!why.isEmpty()) reason = why.toStdString();
        return why.isEmpty();
    }

    // Copies the program and its sound files into a directory of its own, and
    // starts it in a new X server with environment added (an empty value
    // takes the variable away).
    bool StartGame(const QProcessEnvironment& added) {
        const QByteArray program = qgetenv("PEXARA_PROGRAM");
        if (program.isEmpty()) return reason = "PEXARA_PROGRAM must name the built program (CTest sets it)", false;
        const QFileInfo built(QString::fromLocal8Bit(program));
        for (const char* name : {"pexara", "box.wav", "down.wav", "line.wav", "off.wav", "leavme.wav"}) {
            const QString from = built.dir().filePath(QLatin1String(name));
            if (!QFile::copy(from, directory.filePath(QLatin1String(name))))
                return reason = "could not copy " + from.toStdString(), false;
        }
        const QString noServer = display.Start(kScreenWidth, kScreenHeight);
        if (!noServer.isEmpty()) return reason = noServer.toStdString(), false;
        QProcessEnvironment environment = display.Environment();
        environment.insert(added);
        for (const QString& name : added.keys()) {
            if (added.value(name).isEmpty()) environment.remove(name);
        }
        // The pointer waits on the backdrop, away from the board and the menu.
        if (!Do({"mousemove", "1010", "760"})) return false;
        const QString noGame = game.Start(directory.filePath(QStringLiteral("pexara")), {}, environment, directory.path());
        if (!noGame.isEmpty()) return reason = noGame.toStdString(), false;
        const QImage titleCorner = Picture(QStringLiteral("background")).copy(0, 0, 150, 150);
        const auto deadline = Clock::now() + 10s;
        while (Clock::now() < deadline) {
            QString why;
            const Shot shot = display.Read(why);
            if (!why.isEmpty()) return reason = why.toStdString(), false;
            if (Shows(shot.screen, kWindow, titleCorner)) {
                std::this_thread::sleep_for(300ms);  // the bring-up's last steps settle
                return true;
            }
        }
        return reason = "the play window did not come", false;
    }

    bool StartHeardGame() {
        const std::string noServer = server.Start();
        if (!noServer.empty()) return reason = noServer, false;
        const std::string noRecording = recording.Start(server.Address(), PulseServer::Monitor());
        if (!noRecording.empty()) return reason = noRecording, false;
        QProcessEnvironment sound;
        sound.insert(QStringLiteral("PULSE_SERVER"), QString::fromStdString(server.Address()));
        sound.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
        return StartGame(sound);
    }
};

// The row of the falling box, or 0 when no single box shows.
int FallingRow(const QImage& screen) {
    const std::vector<BoxSeen> boxes = BoxesSeen(screen);
    return boxes.size() == 1 ? boxes.front().row : 0;
}

TEST_F(SoundSession, TheFirstBoxsUntouchedFallIsHeardStepByStepOnItsTicks) {
    ASSERT_TRUE(StartHeardGame()) << reason;
    const std::vector<float> down = Reference(Sound("down.wav")), box = Reference(Sound("box.wav"));

    // Enter, then the screen read again and again: each row the box reaches
    // was reached between the reading before and the one that shows it.
    const auto keyBefore = Clock::now();
    ASSERT_TRUE(Do({"key", "Return"})) << reason;
    const auto keyAfter = Clock::now();
    struct Step {
        Clock::time_point after, by;  // the tick that drew it came in between
    };
    std::vector<Step> steps(11);  // by row reached, 1 to 10
    int row = 0;
    Clock::time_point previous = Clock::now();
    const auto deadline = Clock::now() + 10s;
    while (row != 1 && Clock::now() < deadline) {
        QString why;
        const Shot shot = display.Read(why);
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        const int seen = FallingRow(shot.screen);
        if (seen != 0 && seen != row) {
            ASSERT_TRUE(row == 0 || seen == row - 1) << "the box went from row " << row << " to " << seen;
            steps[std::size_t(seen)] = Step{previous, shot.read};
            row = seen;
        }
        previous = shot.taken;
    }
    ASSERT_EQ(row, 1) << "the box did not reach the floor";
    std::this_thread::sleep_for(600ms);
    recording.WaitUntilRecorded(Clock::now());
    const std::vector<float> heard = recording.Samples();

    // When the ticks came. Enter starts the tick timer, a precise one: tick
    // n comes n x 333 ms after the key reached the program, which was while
    // xdotool ran. The box enters at the first tick and steps to row r at
    // tick 11 - r; what the screen showed must agree.
    const double shortest = recording.SampleAt(keyBefore), longest = recording.SampleAt(keyAfter) + 5 * 48;
    for (int r = 9; r >= 1; --r) {
        const double shift = (11 - r) * kTickMs * 48;
        EXPECT_LE(recording.SampleAt(steps[std::size_t(r)].after), longest + shift + 10 * 48)
            << "the box reached row " << r << " after its tick";
        EXPECT_GE(recording.SampleAt(steps[std::size_t(r)].by), shortest + shift - 10 * 48)
            << "the box reached row " << r << " before its tick";
    }
    // The earliest the first step's tick can have come: a cue is late by at most what is measured.
    const double firstTick = shortest + 2 * kTickMs * 48;
    for (int r = 9; r >= 1; --r) {
        const int step = 10 - r;
        const std::string what = "step " + std::to_string(step) + " (to row " + std::to_string(r) + ")";
        const double tick = firstTick + (step - 1) * kTickMs * 48;
        const std::vector<float>& cue = r == 1 ? box : down;
        const Onset onset = FindOnset(heard, cue, tick - 20 * 48, tick + 250 * 48, 2400);
        EXPECT_GT(onset.likeness, kHeardAsItself) << what << ": its cue, " << (r == 1 ? "box.wav" : "down.wav") << ", is not heard";
        EXPECT_TRUE(HeardWhole(heard, cue, long(onset.sample))) << what << " is not heard whole";
        const double late = (onset.sample - tick) / 48;
        EXPECT_LE(late, kBoundMs) << what << " is heard " << late << " ms after its tick";
        std::cout << what << ": heard at most " << late << " ms after its tick\n";
        EXPECT_GE(late, -20) << what << " is heard " << -late << " ms before its tick";
    }
}

TEST_F(SoundSession, EightMenuLightingsHalfASecondApartAreEveryOneHeard) {
    ASSERT_TRUE(StartHeardGame()) << reason;
    const std::vector<float> down = Reference(Sound("down.wav"));
    // The middles of the four items' lit images, START, OPTIONS, EXIT, HELP.
    const QPoint items[] = {InWindow(QPoint(71, 191)), InWindow(QPoint(82, 249)), InWindow(QPoint(65, 304)),
                            InWindow(QPoint(65, 412))};
    std::vector<Clock::time_point> asked;
    auto next = Clock::now() + 200ms;
    for (int i = 0; i < 8; ++i) {
        std::this_thread::sleep_until(next);
        asked.push_back(Clock::now());
        const QPoint at = items[i % 4];
        ASSERT_TRUE(Do({"mousemove", QString::number(at.x()), QString::number(at.y())})) << reason;
        next += 500ms;
    }
    std::this_thread::sleep_until(next);
    recording.WaitUntilRecorded(Clock::now());
    const std::vector<float> heard = recording.Samples();
    for (int i = 0; i < 8; ++i) {
        const std::string what = "lighting " + std::to_string(i + 1);
        const double request = recording.SampleAt(asked[std::size_t(i)]);
        // From the pointer's move being sent: xdotool, the X server and the
        // program's event loop come before the cue, so the search is wider.
        const Onset onset = FindOnset(heard, down, request - 10 * 48, request + 400 * 48, 2400);
        EXPECT_GT(onset.likeness, kHeardAsItself) << what << " is not heard";
        EXPECT_TRUE(HeardWhole(heard, down, long(onset.sample))) << what << " is not heard whole";
    }
}

// With no server at all SDL falls back to ALSA, which finds no card on a
// machine without one; where there is a card it would play there.
bool SoundCards() {
    QFile cards(QStringLiteral("/proc/asound/cards"));
    return cards.open(QIODevice::ReadOnly) && !cards.readAll().contains("no soundcards");
}

class WithoutSound : public SoundSession, public ::testing::WithParamInterface<bool> {};

TEST_P(WithoutSound, TheGameRunsSilentAndSaysSoInOneLine) {
    QProcessEnvironment none;
    // A runtime directory of its own, so that Qt has nothing to say either.
    const QString runtime = directory.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    none.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    if (GetParam()) {
        // A PulseAudio server named, and not there.
        none.insert(QStringLiteral("PULSE_SERVER"), directory.filePath(QStringLiteral("no-server")));
        none.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
    } else {
        if (SoundCards()) GTEST_SKIP() << "this machine has a sound card";
        // No server where one is looked for, none started for the game, and no card.
        QFile config(QDir(runtime).filePath(QStringLiteral("client.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("autospawn = no\n");
        config.close();
        none.insert(QStringLiteral("PULSE_CLIENTCONFIG"), config.fileName());
        none.insert(QStringLiteral("HOME"), runtime);
        none.insert(QStringLiteral("PULSE_SERVER"), QString());
    }
    ASSERT_TRUE(StartGame(none)) << reason;
    // Cues asked for: lightings, and a game's steps.
    for (const QPoint at : {InWindow(QPoint(71, 191)), InWindow(QPoint(82, 249)), InWindow(QPoint(65, 304))}) {
        ASSERT_TRUE(Do({"mousemove", QString::number(at.x()), QString::number(at.y())})) << reason;
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_TRUE(Do({"key", "Return"})) << reason;
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(game.Running()) << "the program ended without sound";
    QString why;
    const Shot shot = display.Read(why);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    EXPECT_FALSE(BoxesSeen(shot.screen).empty()) << "the game does not run";
    game.End();  // all it wrote is read once it has ended
    QStringList said = QString::fromLocal8Bit(game.Process().readAllStandardError()).split(
        QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The test's own end (SIGTERM) says why in a line of its own; only the rest was said while playing.
    said.removeIf([](const QString& line) { return line.contains(QLatin1String("was asked to end")); });
    ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(said.front().contains(QLatin1String("no sound"))) << said.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(NamedServerGoneOrNoneAtAll, WithoutSound, ::testing::Bool());

}  // namespace
