// The built program in a real X server, played the way a player plays it:
// keys and the mouse through xdotool, the screen read back with xwd and
// compared, pixel for pixel, with the game's own pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <sstream>
#include <thread>

#include "board_on_screen.h"
#include "child_process.h"
#include "x_display.h"

namespace {

using namespace std::chrono_literals;
using namespace OnScreen;

constexpr double kTickMs = 333;
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kNavy = qRgb(0, 0, 128);

// The pattern a quarter turn clockwise leads to.
int Turned(int n) {
    static const int next[12] = {0, 2, 3, 4, 1, 6, 5, 8, 9, 10, 7, 11};
    return next[n];
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// What a look at the screen found.
enum class Seen { notYet, yes, wrong };

// A moment seen on the screen: it came after `after` and by the time the shot was read.
struct Sighting {
    Shot shot;
    Clock::time_point after;
    // The middle of the span in which it happened.
    Clock::time_point Middle() const { return after + (shot.read - after) / 2; }
};

// Whether the time from a to b can be `ticks` whole ticks: the span of
// possible times overlaps the half tick either side. It cannot be when even
// the readings' own spread leaves it a tick away.
bool CanBeTicks(const Sighting& a, const Sighting& b, int ticks, std::string& what) {
    const double shortest = Ms(b.after - a.shot.read), longest = Ms(b.shot.read - a.after);
    what = "between " + std::to_string(int(shortest)) + " and " + std::to_string(int(longest)) + " ms";
    return shortest < (ticks + 0.5) * kTickMs && longest > (ticks - 0.5) * kTickMs;
}

class PlayerSession : public ::testing::Test {
protected:
    XDisplay display;
    QTemporaryDir directory;
    ChildProcess game;
    Shot last;
    std::string reason;  // why the last wait or step failed

    void TearDown() override {
        if (HasFailure()) {
            const QString saved = QDir::current().absoluteFilePath(QStringLiteral("e2e-last-screen.png"));
            if (!last.screen.isNull() && last.screen.save(saved)) std::cout << "last screen read: " << saved.toStdString() << "\n";
            if (game.Running() || game.Process().exitStatus() == QProcess::NormalExit) {
                std::cout << "the program said: " << game.Process().readAllStandardError().toStdString()
                          << game.Process().readAllStandardOutput().toStdString() << "\n";
            }
        }
        game.End();  // the program first, then its server
    }

    bool Do(const QStringList& xdotool) {
        QString why;
        display.Xdotool(xdotool, why);
        if (!why.isEmpty()) reason = why.toStdString();
        return why.isEmpty();
    }

    // Reads the screen until look says yes or wrong, or within passes.
    // since: a moment before which what is awaited cannot have happened.
    bool WaitFor(const std::function<Seen(const QImage&, std::string&)>& look, Clock::duration within,
                 Clock::time_point since, Sighting& sighting) {
        const auto deadline = Clock::now() + within;
        Clock::time_point after = since;
        std::string what;
        do {
            QString why;
            last = display.Read(why);
            if (!why.isEmpty()) {
                reason = "the screen could not be read: " + why.toStdString();
                return false;
            }
            what.clear();
            const Seen seen = look(last.screen, what);
            if (seen == Seen::yes) {
                sighting = {last, after};
                return true;
            }
            if (seen == Seen::wrong) {
                reason = what;
                return false;
            }
            after = last.taken;
        } while (Clock::now() < deadline);
        reason = "not within " + std::to_string(int(Ms(within))) + " ms; last seen: " + what;
        return false;
    }
    bool WaitFor(const std::function<Seen(const QImage&, std::string&)>& look, Clock::duration within,
                 Sighting& sighting) {
        return WaitFor(look, within, Clock::now(), sighting);
    }

    // The one box on the board that is not at `landed`, or none.
    static bool FallingBox(const QImage& screen, BoxSeen& box, std::string& what, QPoint landed = {0, 0}) {
        int found = 0;
        std::ostringstream all;
        for (const BoxSeen& seen : BoxesSeen(screen)) {
            if (seen.row == landed.x() && seen.column == landed.y()) continue;
            box = seen;
            ++found;
            all << " p" << seen.pattern << " at (" << seen.row << ", " << seen.column << ")";
        }
        what = found ? "boxes:" + all.str() : "no box picture on the board";
        return found == 1;
    }

    std::string ProgramDirectory() const { return directory.path().toStdString(); }

    // Copies the built program and its sound files into the program directory.
    bool InstallProgram() {
        const QByteArray program = qgetenv("PEXARA_PROGRAM");
        if (program.isEmpty()) return reason = "PEXARA_PROGRAM must name the built program (CTest sets it)", false;
        if (!directory.isValid()) return reason = "no temporary program directory", false;
        const QFileInfo built(QString::fromLocal8Bit(program));
        if (!built.isExecutable()) return reason = built.filePath().toStdString() + " is not a program", false;
        for (const char* name : {"pexara", "box.wav", "down.wav", "line.wav", "off.wav", "leavme.wav"}) {
            const QString from = built.dir().filePath(QLatin1String(name));
            if (!QFile::copy(from, directory.filePath(QLatin1String(name))))
                return reason = "could not copy " + from.toStdString() + " into the program directory", false;
        }
        return true;
    }

    // Starts the server and the program in it, and waits for the play window.
    bool StartGame() {
        const QString noServer = display.Start(kScreenWidth, kScreenHeight);
        if (!noServer.isEmpty()) return reason = noServer.toStdString(), false;
        const QString noGame =
            game.Start(directory.filePath(QStringLiteral("pexara")), {}, display.Environment(), directory.path());
        if (!noGame.isEmpty()) return reason = noGame.toStdString(), false;
        const QImage titleCorner = Picture(QStringLiteral("background")).copy(0, 0, 150, 150);
        Sighting shown;
        return WaitFor(
            [&](const QImage& screen, std::string& what) {
                what = "the play window is not at (192, 144)";
                return Shows(screen, QPoint(192, 144), titleCorner) ? Seen::yes : Seen::notYet;
            },
            10s, shown);
    }
};

// Everything but the holes shows the picture at `at`.
bool ShowsAround(const QImage& screen, QPoint at, const QImage& picture, const std::vector<QRect>& holes,
                 std::string* first) {
    QImage masked = picture.copy();
    QImage seen = screen.copy(QRect(at, picture.size()));
    for (const QRect& hole : holes) {
        for (int y = hole.top(); y <= hole.bottom(); ++y)
            for (int x = hole.left(); x <= hole.right(); ++x) masked.setPixel(x, y, seen.pixel(x, y));
    }
    return Shows(screen, at, masked, first);
}

// The screen black everywhere outside inner.
bool BlackAround(const QImage& screen, QRect inner, std::string* first) {
    const QRect all(0, 0, kScreenWidth, kScreenHeight);
    const QRect bands[] = {QRect(0, 0, kScreenWidth, inner.top()),
                           QRect(0, inner.bottom() + 1, kScreenWidth, all.bottom() - inner.bottom()),
                           QRect(0, inner.top(), inner.left(), inner.height()),
                           QRect(inner.right() + 1, inner.top(), all.right() - inner.right(), inner.height())};
    for (const QRect& band : bands) {
        if (!band.isEmpty() && !Filled(screen, band, kBlack, first)) return false;
    }
    return true;
}

TEST_F(PlayerSession, FromTheSplashThroughAGameToTheExitThatSaves) {
    ASSERT_TRUE(InstallProgram()) << reason;
    {
        QFile hiScore(directory.filePath(QStringLiteral("HI.SCO")));
        ASSERT_TRUE(hiScore.open(QIODevice::WriteOnly));
        hiScore.write("850");  // no blank and no line end: the exit must rewrite it in its own form
    }
    for (int n = 1; n <= 11; ++n) ASSERT_FALSE(Patterns()[n].isNull()) << "pattern picture p" << n << " missing";
    const QImage splash = Picture(QStringLiteral("splash"));
    const QImage background = Picture(QStringLiteral("background"));
    const QImage help0 = Picture(QStringLiteral("help0"));
    ASSERT_FALSE(splash.isNull() || background.isNull() || help0.isNull());

    const QString noServer = display.Start(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(noServer.isEmpty()) << noServer.toStdString();
    // The pointer waits on the backdrop, away from the board and the menu.
    ASSERT_TRUE(Do({"mousemove", "1010", "760"})) << reason;

    // ---- the splash on the black backdrop, then the play window
    const auto launched = Clock::now();
    const QString noGame = game.Start(directory.filePath(QStringLiteral("pexara")), {}, display.Environment(),
                                      directory.path());
    ASSERT_TRUE(noGame.isEmpty()) << noGame.toStdString();

    // Centred: (1024 - 293) / 2 and (768 - 221) / 2 fall on half pixels; either neighbour will do.
    QRect splashPlace;
    auto splashShown = [&](const QImage& screen, std::string* first) {
        for (const int x : {365, 366})
            for (const int y : {273, 274})
                if (Shows(screen, QPoint(x, y), splash)) {
                    splashPlace = QRect(QPoint(x, y), splash.size());
                    return BlackAround(screen, splashPlace, first);
                }
        if (first) *first = "no splash picture in the middle of the screen";
        return false;
    };
    const QRect windowPlace(kWindow, QSize(640, 480));
    // The labels show text on the background: score and level empty, the high score 850.
    const std::vector<QRect> labels = {QRect(504, 104, 107, 41), QRect(504, 200, 107, 41), QRect(505, 393, 107, 41)};
    auto windowShown = [&](const QImage& screen, std::string* first) {
        return ShowsAround(screen, kWindow, background, labels, first) && BlackAround(screen, windowPlace, first);
    };

    Sighting splashSeen;
    ASSERT_TRUE(WaitFor(
        [&](const QImage& screen, std::string& what) {
            if (splashShown(screen, &what)) return Seen::yes;
            if (windowShown(screen, nullptr)) {
                what = "the play window came without a splash before it";
                return Seen::wrong;
            }
            return Seen::notYet;
        },
        15s, launched, splashSeen))
        << "the black backdrop with the centred splash: " << reason;

    Sighting windowSeen;
    ASSERT_TRUE(WaitFor(
        [&](const QImage& screen, std::string& what) {
            std::string notWindow;
            if (windowShown(screen, &notWindow)) return Seen::yes;
            if (!splashShown(screen, &what)) {
                what = "the splash went before the play window came: " + what + "; not the window: " + notWindow;
                return Seen::wrong;
            }
            what = "the splash still; not the window: " + notWindow;
            return Seen::notYet;
        },
        10s, splashSeen.shot.taken, windowSeen))
        << "the play window centred at (192, 144) on the black backdrop: " << reason;
    // The splash came after splashSeen.after and the window by windowSeen.shot.read.
    const double atMost = Ms(windowSeen.shot.read - splashSeen.after);
    EXPECT_GE(atMost, 1500) << "the play window came at most " << atMost << " ms after the splash";
    std::cout << "the splash shown by " << Ms(splashSeen.shot.read - launched) << " ms after the launch, the play window "
              << Ms(windowSeen.Middle() - splashSeen.Middle()) << " ms after it\n";

    // ---- Enter: a game, its first box at the entry cell in one of the eleven pictures
    ASSERT_TRUE(Do({"key", "Return"})) << reason;
    const auto entered = Clock::now();
    BoxSeen box{};
    Sighting boxIn;
    ASSERT_TRUE(WaitFor(
        [&](const QImage& screen, std::string& what) {
            if (Shows(screen, Cell(10, 4), background.copy(QRect(Cell(10, 4) - kWindow, QSize(40, 40))))) {
                what = "the entry cell (10, 4) shows the board's picture";
                return Seen::notYet;
            }
            if (!FallingBox(screen, box, what)) return Seen::notYet;
            if (box.row == 10 && box.column == 4) return Seen::yes;
            what = "the first box appeared at (" + std::to_string(box.row) + ", " + std::to_string(box.column) +
                   "), not (10, 4)";
            return Seen::wrong;
        },
        3s, entered, boxIn))
        << "Enter starts a game whose first box shows at (10, 4) as one of p1 to p11: " << reason;
    const int first = box.pattern;
    std::cout << "the first box is p" << first << "\n";

    // ---- Up four times: round the turn table and back
    int pattern = first;
    for (int turn = 1; turn <= 4; ++turn) {
        ASSERT_TRUE(Do({"key", "Up"})) << reason;
        const int want = Turned(pattern);
        Sighting turned;
        ASSERT_TRUE(WaitFor(
            [&](const QImage& screen, std::string& what) {
                if (!FallingBox(screen, box, what)) return Seen::notYet;
                return box.pattern == want && box.column == 4 ? Seen::yes : Seen::notYet;
            },
            want == pattern ? 200ms : 1500ms, turned))
            << "Up turns p" << pattern << " into p" << want << ": " << reason;
        if (want == pattern) {
            ASSERT_EQ(box.pattern, want) << "p" << pattern << " stays itself when turned";
        }
        pattern = want;
    }
    ASSERT_EQ(pattern, first);

    // ---- Left and Right: one column, 42 pixels, each way
    for (const auto& [key, column] : {std::pair<const char*, int>{"Left", 3}, {"Right", 4}}) {
        const int row = box.row, from = box.column;
        ASSERT_TRUE(Do({"key", key})) << reason;
        Sighting moved;
        ASSERT_TRUE(WaitFor(
            [&](const QImage& screen, std::string& what) {
                if (!FallingBox(screen, box, what)) return Seen::notYet;
                return box.column == column ? Seen::yes : Seen::notYet;
            },
            1500ms, moved))
            << key << " moves the box from (" << row << ", " << from << ") to column " << column
            << ", 42 pixels: " << reason;
        EXPECT_EQ(box.pattern, first);
        EXPECT_LE(row - box.row, 1) << key << " moved it down as well";
    }

    // ---- untouched, it falls one row a tick and reaches row 1 nine ticks after it came
    Sighting atRowOne;
    int lowest = box.row;
    ASSERT_TRUE(WaitFor(
        [&](const QImage& screen, std::string& what) {
            if (!FallingBox(screen, box, what)) return Seen::notYet;
            if (box.column != 4 || box.pattern != first) {
                what = "the box changed by itself: p" + std::to_string(box.pattern) + " in column " +
                       std::to_string(box.column);
                return Seen::wrong;
            }
            if (box.row > lowest) {
                what = "the box rose from row " + std::to_string(lowest) + " to " + std::to_string(box.row);
                return Seen::wrong;
            }
            lowest = box.row;
            return box.row == 1 ? Seen::yes : Seen::notYet;
        },
        6s, atRowOne))
        << "the box falls to row 1: " << reason;
    std::string took;
    EXPECT_TRUE(CanBeTicks(boxIn, atRowOne, 9, took)) << "from (10, 4) to (1, 4) took " << took << ", not nine ticks";
    const double fall = Ms(atRowOne.Middle() - boxIn.Middle());
    std::cout << "from row 10 to row 1 in " << took << ", about " << fall / kTickMs << " ticks\n";

    // It rests there one tick, then lands: its quarters show the same pixels
    // while the next box comes in at the entry cell in the same tick.
    Sighting landed;
    BoxSeen next{};
    ASSERT_TRUE(WaitFor(
        [&](const QImage& screen, std::string& what) {
            std::string first;
            if (!Shows(screen, Cell(1, 4), Patterns()[pattern], &first)) {
                what = "cell (1, 4) no longer shows p" + std::to_string(pattern) + ": " + first;
                return Seen::wrong;
            }
            if (!FallingBox(screen, next, what, QPoint(1, 4))) return Seen::notYet;
            return next.row == 10 && next.column == 4 ? Seen::yes : Seen::notYet;
        },
        3s, landed))
        << "the box lands on row 1 showing the same pixels, and the next comes in: " << reason;
    EXPECT_TRUE(CanBeTicks(atRowOne, landed, 1, took)) << "the box rested " << took << " on row 1, not one tick";

    // ---- HELP: the navy panel, and nothing moves while it is shown
    const QPoint helpBall = InWindow(QPoint(60, 412));
    ASSERT_TRUE(Do({"mousemove", QString::number(helpBall.x()), QString::number(helpBall.y())})) << reason;
    Sighting lit;
    ASSERT_TRUE(WaitFor(
        [&](const QImage& screen, std::string& what) {
            return Shows(screen, InWindow(QPoint(23, 393)), help0, &what) ? Seen::yes : Seen::notYet;
        },
        2s, lit))
        << "the pointer on HELP lights it: " << reason;
    BoxSeen before{};
    std::string what;
    ASSERT_TRUE(FallingBox(lit.shot.screen, before, what, QPoint(1, 4))) << what;
    ASSERT_TRUE(Do({"click", "1"})) << reason;
    const QRect panel(InWindow(QPoint(156, 166)), QSize(463, 290));  // below the panel's texts
    Sighting helpShown;
    ASSERT_TRUE(WaitFor(
        [&](const QImage& screen, std::string& what) {
            return Filled(screen, panel, kNavy, &what) ? Seen::yes : Seen::notYet;
        },
        2s, helpShown))
        << "a press on HELP shows the navy panel over the board and the score column: " << reason;
    const auto pausedUntil = Clock::now() + 2s;  // six ticks
    while (Clock::now() < pausedUntil) {
        QString why;
        last = display.Read(why);
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        ASSERT_TRUE(last.screen == helpShown.shot.screen)
            << "the screen changed " << Ms(last.taken - helpShown.shot.read) << " ms after the help panel came";
    }
    // A click on the panel beside the board closes it; the pointer is then on the bare background.
    const QPoint beside = InWindow(QPoint(540, 300));
    ASSERT_TRUE(Do({"mousemove", QString::number(beside.x()), QString::number(beside.y()), "click", "1"})) << reason;
    Sighting helpGone;
    ASSERT_TRUE(WaitFor(
        [&](const QImage& screen, std::string& what) {
            if (Filled(screen, panel, kNavy)) {
                what = "the panel is still shown";
                return Seen::notYet;
            }
            return FallingBox(screen, box, what, QPoint(1, 4)) ? Seen::yes : Seen::notYet;
        },
        2s, helpGone))
        << "a click on the panel closes it and the board shows again: " << reason;
    EXPECT_EQ(box.column, before.column);
    EXPECT_EQ(box.pattern, before.pattern);
    // Two ticks at most, around the pause; six or more passed while it lasted.
    EXPECT_LE(before.row - box.row, 2) << "the box went on falling behind the panel: row " << before.row << " to "
                                        << box.row;

    // ---- Esc, answered Yes: the program ends and HI.SCO holds the high score
    QFile hiScore(directory.filePath(QStringLiteral("HI.SCO")));
    ASSERT_TRUE(hiScore.open(QIODevice::ReadOnly));
    EXPECT_EQ(hiScore.readAll().toStdString(), "850") << "HI.SCO was rewritten before the exit";
    hiScore.close();
    ASSERT_TRUE(Do({"key", "Escape"})) << reason;
    const auto questionDeadline = Clock::now() + 5s;
    QByteArray question;
    while (question.trimmed().isEmpty() && Clock::now() < questionDeadline) {
        QString why;  // xdotool fails while no window matches
        question = display.Xdotool({"search", "--onlyvisible", "--name", "^System message$"}, why);
        if (question.trimmed().isEmpty()) std::this_thread::sleep_for(50ms);
    }
    ASSERT_FALSE(question.trimmed().isEmpty()) << "Esc asks the quit question in a box titled \"System message\"";
    ASSERT_TRUE(game.Running()) << "the program ended before the question was answered";
    ASSERT_TRUE(Do({"key", "alt+y"})) << reason;
    ASSERT_TRUE(game.WaitForEnd(5000)) << "Esc answered Yes did not end the program";
    EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.Process().exitCode(), 0);
    ASSERT_TRUE(hiScore.open(QIODevice::ReadOnly));
    const std::string saved = hiScore.readAll().toStdString();
    EXPECT_TRUE(saved == " 850\r\n" || saved == " 850 \r\n") << "HI.SCO holds " << ::testing::PrintToString(saved);
}

TEST_F(PlayerSession, BothWindowsStayOutOfTheTaskBar) {
    ASSERT_TRUE(InstallProgram()) << reason;
    ASSERT_TRUE(StartGame()) << reason;
    QString why;
    const QStringList windows =
        QString::fromLocal8Bit(display.Xdotool({"search", "--onlyvisible", "--class", "pexara"}, why))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    ASSERT_EQ(windows.size(), 2) << "the backdrop and the play window";
    for (const QString& id : windows) {
        const QString state = QString::fromLocal8Bit(
            RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")},
                    display.Environment(), why));
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        EXPECT_TRUE(state.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"))) << state.toStdString();
    }
}

TEST_F(PlayerSession, TheDisplayGoingAwayEndsTheProgramWithoutACrash) {
    ASSERT_TRUE(InstallProgram()) << reason;
    ASSERT_TRUE(StartGame()) << reason;
    display.Stop();
    ASSERT_TRUE(game.WaitForEnd(10000)) << "the program went on without its display";
    EXPECT_EQ(game.Process().exitStatus(), QProcess::NormalExit) << "it crashed";
    EXPECT_EQ(game.Process().exitCode(), 1);
    EXPECT_FALSE(QFile::exists(directory.filePath(QStringLiteral("HI.SCO.new"))));
}

}  // namespace
