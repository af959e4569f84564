// The program's ends that are not the game's own, on the built program in a
// real X server: close requests from outside, sent as a window manager sends
// them; a quit question destroyed from outside; no display at all; a closed
// pipe on its error output; the display or a signal ending it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

#include "board_on_screen.h"
#include "child_process.h"
#include "x_display.h"

namespace {

using namespace std::chrono_literals;

const QByteArray kSavedBefore = "850";  // no blank and no line end: an exit that saves rewrites it

class EndsOfTheProgram : public ::testing::Test {
public:
    XDisplay display;
    std::unique_ptr<QTemporaryDir> home;  // the program's directory, fresh for each start
    ChildProcess game;
    std::string reason;

    void TearDown() override {
        if (HasFailure() && game.Process().exitStatus() == QProcess::NormalExit)
            std::cout << "the program said: " << game.Process().readAllStandardError().toStdString() << "\n";
        game.End();
    }

    QString HiScorePath() const { return home->filePath(QStringLiteral("HI.SCO")); }
    QByteArray HiScore() const {
        QFile file(HiScorePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // A fresh program directory with the built program, its sounds and HI.SCO.
    bool Install() {
        home = std::make_unique<QTemporaryDir>();
        const QByteArray program = qgetenv("PEXARA_PROGRAM");
        if (program.isEmpty()) return reason = "PEXARA_PROGRAM must name the built program (CTest sets it)", false;
        const QFileInfo built(QString::fromLocal8Bit(program));
        for (const char* name : {"pexara", "box.wav", "down.wav", "line.wav", "off.wav", "leavme.wav"}) {
            if (!QFile::copy(built.dir().filePath(QLatin1String(name)), home->filePath(QLatin1String(name))))
                return reason = std::string("could not copy ") + name, false;
        }
        QFile hiScore(HiScorePath());
        if (!hiScore.open(QIODevice::WriteOnly) || hiScore.write(kSavedBefore) != kSavedBefore.size())
            return reason = "could not write HI.SCO", false;
        return true;
    }

    bool StartServer() {
        const QString noServer = display.Start(OnScreen::kScreenWidth, OnScreen::kScreenHeight);
        return noServer.isEmpty() || (reason = noServer.toStdString(), false);
    }
    bool StartProgram() {
        const QString noGame =
            game.Start(home->filePath(QStringLiteral("pexara")), {}, display.Environment(), home->path());
        return noGame.isEmpty() || (reason = noGame.toStdString(), false);
    }

    // The visible windows whose name matches, by xdotool's search.
    QStringList Windows(const QStringList& search) {
        QString why;  // xdotool fails while no window matches
        return QString::fromLocal8Bit(display.Xdotool(QStringList{"search", "--onlyvisible"} + search, why))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool AwaitWindow(const QStringList& search, QString& id, Clock::duration within = 10s) {
        const auto deadline = Clock::now() + within;
        do {
            const QStringList found = Windows(search);
            if (found.size() == 1) return id = found.front(), true;
            std::this_thread::sleep_for(50ms);
        } while (Clock::now() < deadline && game.Running());
        return reason = "no single window " + search.join(' ').toStdString(), false;
    }
    // Waits for the play window on the screen, after the splash.
    // Generous: on a loaded machine the splash and the build take their time.
    bool AwaitPlayWindow() {
        const QImage titleCorner = OnScreen::Picture(QStringLiteral("background")).copy(0, 0, 150, 150);
        const auto deadline = Clock::now() + 30s;
        QString why;
        std::string first;
        Shot shot;
        do {
            why.clear();
            first.clear();
            shot = display.Read(why);
            if (why.isEmpty() && OnScreen::Shows(shot.screen, OnScreen::kWindow, titleCorner, &first)) {
                std::this_thread::sleep_for(300ms);  // the end of the splash reads the high score after a yield
                return true;
            }
        } while (Clock::now() < deadline && game.Running());
        const QString saved = QDir::current().absoluteFilePath(QStringLiteral("e2e-ends-last-screen.png"));
        if (!shot.screen.isNull()) shot.screen.save(saved);
        reason = std::string("the play window never showed; the program ") +
                 (game.Running() ? "runs" : "has ended") + "; last screen read " +
                 (why.isEmpty() ? "differs at " + first + " (saved as " + saved.toStdString() + ")"
                                : "failed: " + why.toStdString());
        return false;
    }
    QString Backdrop() {
        QString id;
        return AwaitWindow({"--name", "^Form1$"}, id) ? id : QString();
    }
    QString PlayWindow() {
        const QString backdrop = Backdrop();
        for (const QString& id : Windows({"--class", "pexara"}))
            if (id != backdrop) return id;
        reason = "no play window";
        return QString();
    }

    // Sends a close request (delete) or destroys the window (destroy), from a client of our own.
    bool Close(const char* how, const QString& id) {
        QString why;
        RunTool(QString::fromLocal8Bit(qgetenv("PEXARA_CLOSE_REQUEST")), {QLatin1String(how), id},
                display.Environment(), why);
        return why.isEmpty() || (reason = why.toStdString(), false);
    }

    bool Ended(int code) {
        if (!game.WaitForEnd(5000)) return reason = "the program did not end", false;
        if (game.Process().exitStatus() != QProcess::NormalExit) return reason = "it crashed", false;
        if (game.Process().exitCode() != code)
            return reason = "it ended with status " + std::to_string(game.Process().exitCode()), false;
        return true;
    }
};

bool Rewritten(const QByteArray& file) { return file == " 850\r\n" || file == " 850 \r\n"; }

TEST_F(EndsOfTheProgram, ACloseRequestToEitherWindowEndsItAsTheExitThatSaves) {
    for (const char* which : {"the play window", "the backdrop"}) {
        SCOPED_TRACE(which);
        ASSERT_TRUE(Install()) << reason;
        ASSERT_TRUE(StartServer()) << reason;
        ASSERT_TRUE(StartProgram()) << reason;
        ASSERT_TRUE(AwaitPlayWindow()) << reason;
        const QString id = std::string(which) == "the backdrop" ? Backdrop() : PlayWindow();
        ASSERT_FALSE(id.isEmpty()) << reason;
        EXPECT_EQ(HiScore(), kSavedBefore);
        ASSERT_TRUE(Close("delete", id)) << reason;
        EXPECT_TRUE(Ended(0)) << reason;
        EXPECT_TRUE(Rewritten(HiScore())) << "HI.SCO holds " << ::testing::PrintToString(HiScore().toStdString());
        game.End();
        display.Stop();
    }
}

TEST_F(EndsOfTheProgram, ACloseRequestDuringTheSplashEndsWithoutWriting) {
    ASSERT_TRUE(Install()) << reason;
    ASSERT_TRUE(StartServer()) << reason;
    ASSERT_TRUE(StartProgram()) << reason;
    const QString backdrop = Backdrop();
    ASSERT_FALSE(backdrop.isEmpty()) << reason;
    ASSERT_TRUE(Close("delete", backdrop)) << reason;
    EXPECT_TRUE(Ended(0)) << reason;
    EXPECT_EQ(HiScore(), kSavedBefore) << "the high score was not read yet: nothing of this run to save";
}

TEST_F(EndsOfTheProgram, AQuitQuestionClosedOrDestroyedFromOutsideCountsAsNo) {
    for (const char* how : {"delete", "destroy"}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(Install()) << reason;
        ASSERT_TRUE(StartServer()) << reason;
        ASSERT_TRUE(StartProgram()) << reason;
        ASSERT_TRUE(AwaitPlayWindow()) << reason;
        QString question;
        QString why;
        display.Xdotool({"key", "Escape"}, why);
        ASSERT_TRUE(AwaitWindow({"--name", "^System message$"}, question)) << reason;
        // Esc inside the question, pressed and held, answers nothing.
        display.Xdotool({"key", "--repeat", "8", "--delay", "30", "Escape"}, why);
        std::this_thread::sleep_for(300ms);
        ASSERT_EQ(Windows({"--name", "^System message$"}), QStringList{question}) << "Esc answered the question";
        ASSERT_TRUE(Close(how, question)) << reason;
        const auto gone = Clock::now() + 5s;
        while (!Windows({"--name", "^System message$"}).isEmpty() && Clock::now() < gone)
            std::this_thread::sleep_for(50ms);
        std::this_thread::sleep_for(300ms);
        ASSERT_TRUE(game.Running()) << "the question closed from outside ended the program";
        // The game takes keys again: Esc asks once more, and Yes ends with the save.
        // Esc again each second, in case the focus comes back late on a loaded machine.
        bool askedAgain = false;
        for (int tries = 0; tries < 5 && !askedAgain; ++tries) {
            display.Xdotool({"key", "Escape"}, why);
            askedAgain = AwaitWindow({"--name", "^System message$"}, question, 1s);
        }
        ASSERT_TRUE(askedAgain) << "after the question went, Esc asked nothing: the program takes no input";
        display.Xdotool({"key", "alt+y"}, why);
        EXPECT_TRUE(Ended(0)) << reason;
        EXPECT_TRUE(Rewritten(HiScore())) << ::testing::PrintToString(HiScore().toStdString());
        game.End();
        display.Stop();
    }
}

TEST_F(EndsOfTheProgram, WithNoDisplayItSaysSoInOneSentenceAndEndsWithStatus1) {
    ASSERT_TRUE(Install()) << reason;
    const struct {
        const char* name;
        const char* display;  // null: no DISPLAY at all
    } cases[] = {{"no DISPLAY", nullptr}, {"a DISPLAY with no server", ":31999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("DISPLAY"));
        if (c.display) environment.insert(QStringLiteral("DISPLAY"), QLatin1String(c.display));
        ASSERT_TRUE(game.Start(home->filePath(QStringLiteral("pexara")), {}, environment, home->path())
                        .isEmpty());
        ASSERT_TRUE(Ended(1)) << reason;
        const QString said = QString::fromLocal8Bit(game.Process().readAllStandardError());
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
        EXPECT_TRUE(said.startsWith(QLatin1String("Pexara could not open a display"))) << said.toStdString();
        EXPECT_EQ(HiScore(), kSavedBefore);
    }
}

TEST_F(EndsOfTheProgram, AnErrorOutputWhoseReaderHasGoneEndsNothing) {
    ASSERT_TRUE(Install()) << reason;
    // A high-score file that cannot be written: the program tells of it on its
    // error output at the end of the splash, and again at the exit.
    ASSERT_TRUE(QFile::remove(HiScorePath()));
    ASSERT_TRUE(QDir(home->path()).mkdir(QStringLiteral("HI.SCO")));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);  // the reader has gone
    const int writer = ends[1];
    game.Process().setChildProcessModifier([writer] {
        dup2(writer, STDERR_FILENO);
        std::signal(SIGPIPE, SIG_DFL);  // as a shell gives it, whatever this test's runner ignores
    });
    ASSERT_TRUE(StartServer()) << reason;
    ASSERT_TRUE(StartProgram()) << reason;
    close(writer);
    ASSERT_TRUE(AwaitPlayWindow()) << reason;
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(game.Running()) << "the program ended when it wrote to its error output";
    const QString play = PlayWindow();
    ASSERT_FALSE(play.isEmpty()) << reason;
    ASSERT_TRUE(Close("delete", play)) << reason;
    EXPECT_TRUE(Ended(0)) << reason;
}

TEST_F(EndsOfTheProgram, AnEndFromOutsideTheGameSaysWhyInOneLine) {
    const struct {
        const char* name;
        std::function<void(EndsOfTheProgram&)> end;
        const char* said;
    } cases[] = {
        {"the display going away", [](EndsOfTheProgram& t) { t.display.Stop(); }, "Pexara was ended by a library"},
        {"SIGTERM", [](EndsOfTheProgram& t) { t.game.Process().terminate(); }, "Pexara was asked to end (SIGTERM)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Install()) << reason;
        ASSERT_TRUE(StartServer()) << reason;
        ASSERT_TRUE(StartProgram()) << reason;
        ASSERT_TRUE(AwaitPlayWindow()) << reason;
        game.Process().readAllStandardError();
        c.end(*this);
        ASSERT_TRUE(game.WaitForEnd(10000));
        const QString said = QString::fromLocal8Bit(game.Process().readAllStandardError());
        const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << "it ended without a word";
        EXPECT_TRUE(lines.back().startsWith(QLatin1String(c.said))) << said.toStdString();
        EXPECT_EQ(HiScore(), kSavedBefore);
        display.Stop();
    }
}

}  // namespace
