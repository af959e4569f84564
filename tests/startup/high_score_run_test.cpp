// A run from the end of the splash to the exit, against a real HI.SCO in the
// program directory: what the label shows, what the file holds after the
// start-up and after the exit, and what the player is told.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>

#include "logic.h"
#include "visual.h"
#include "start_up_fixture.h"
#include "trace.h"

namespace {

constexpr const char* kReplacedMessage = "could not create the high-score file";
constexpr const char* kExitMessage = "could not save the high score";

// The lines of stderr that are the game's own (Qt adds its warnings there too).
std::vector<std::string> OurLines(const std::string& told) {
    std::vector<std::string> ours;
    std::size_t start = 0;
    while (start < told.size()) {
        std::size_t end = told.find('\n', start);
        if (end == std::string::npos) end = told.size();
        const std::string line = told.substr(start, end - start);
        if (line.rfind("Pexara", 0) == 0) ours.push_back(line);
        start = end + 1;
    }
    return ours;
}

// What HI.SCO is, when it is no file holding text.
enum class Shape { file, directory, fifo };

struct RunCase {
    const char* name;
    std::optional<std::string> file;  // none: no HI.SCO at all
    Shape shape;
    std::string label;                // the label, and iHiScore, after the start-up
    std::string afterStartUp;         // HI.SCO then ("" for no file)
    std::string afterExit;
};

const RunCase kRuns[] = {
    {"NoFile", std::nullopt, Shape::file, "0", " 0 \r\n", " 0 \r\n"},
    {"Empty", "", Shape::file, "0", " 0 \r\n", " 0 \r\n"},
    {"OnlyBlanksAndLineEnds", "   \r\n \r\n", Shape::file, "0", " 0 \r\n", " 0 \r\n"},
    {"WrittenForm", " 850 \r\n", Shape::file, "850", " 850 \r\n", " 850 \r\n"},
    {"NoBlankNoLineEnd", "850", Shape::file, "850", "850", " 850 \r\n"},
    {"AboveTheRange", "40000\r\n", Shape::file, "0", " 0 \r\n", " 0 \r\n"},
    {"Negative", "-5\r\n", Shape::file, "-5", "-5\r\n", "-5 \r\n"},
    {"TwoLines", "100\r\n200\r\n", Shape::file, "100", "100\r\n200\r\n", " 100 \r\n"},
    {"BlankLineFirst", "\r\n 850 \r\n", Shape::file, "850", "\r\n 850 \r\n", " 850 \r\n"},
    {"Letters", "abc\r\n", Shape::file, "0", " 0 \r\n", " 0 \r\n"},
    {"PlusSign", "+7\r\n", Shape::file, "0", " 0 \r\n", " 0 \r\n"},
    {"LettersAfterTheDigits", "12abc\r\n", Shape::file, "0", " 0 \r\n", " 0 \r\n"},
    {"Fraction", "3.5\r\n", Shape::file, "0", " 0 \r\n", " 0 \r\n"},
    {"FourThousandNinetyThreeBlanksThen12345", std::string(4093, ' ') + "12345", Shape::file, "12345",
     std::string(4093, ' ') + "12345", " 12345 \r\n"},
    {"FiveThousandBlanksThen850", std::string(5000, ' ') + "850", Shape::file, "850", std::string(5000, ' ') + "850",
     " 850 \r\n"},
    {"ADirectory", std::nullopt, Shape::directory, "0", "", ""},
    {"AFifo", std::nullopt, Shape::fifo, "0", "", ""},
};

void PrintTo(const RunCase& run, std::ostream* out) { *out << run.name; }

struct HighScoreRun : StartUp, ::testing::WithParamInterface<RunCase> {};

TEST_P(HighScoreRun, StartUpThenExit) {
    const RunCase& run = GetParam();
    if (run.file) Put(HiSco(), *run.file);
    if (run.shape == Shape::directory) {
        ASSERT_EQ(::mkdir(HiSco().c_str(), 0755), 0);
    }
    if (run.shape == Shape::fifo) {
        ASSERT_EQ(::mkfifo(HiSco().c_str(), 0666), 0);
    }
    const bool notAFile = run.shape != Shape::file;

    logic& game = BringUp();
    ::testing::internal::CaptureStderr();
    ::alarm(20);  // a start-up that waits on HI.SCO ends the test instead of hanging it
    EndSplash();
    ::alarm(0);
    const std::string told = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(TheTrace().Starting("hiscore="), std::vector<std::string>{"hiscore=" + run.label});
    EXPECT_EQ(std::to_string(game.iHiScore), run.label) << "the label shows what the game holds";
    const auto* label = qobject_cast<QLabel*>(ThePlayWindow().Control("hiscore"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), run.label);
    const std::vector<std::string> ours = OurLines(told);
    if (notAFile) {
        ASSERT_EQ(ours.size(), 1u) << "one sentence: " << told;
        EXPECT_NE(ours[0].find(kReplacedMessage), std::string::npos) << ours[0];
        EXPECT_EQ(ours[0].back(), '.');
    } else {
        EXPECT_EQ(Contents(HiSco()), run.afterStartUp);
        EXPECT_EQ(ours, std::vector<std::string>{}) << "the player is told nothing";
    }

    EXPECT_EXIT(game.ExitPressed(), ::testing::ExitedWithCode(0), notAFile ? kExitMessage : "");
    if (notAFile) {
        struct stat info {};
        EXPECT_EQ(::stat(HiSco().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, run.shape == Shape::fifo ? S_IFIFO : S_IFDIR) << "left as it was";
    } else {
        EXPECT_EQ(Contents(HiSco()), run.afterExit);
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"HI.SCO"}) << "no other file is left beside it";
}

INSTANTIATE_TEST_SUITE_P(Cases, HighScoreRun, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// A score that raised the high score during the run is what the exit writes.
TEST_F(StartUp, ExitWritesTheHighScoreTheRunReached) {
    Put(HiSco(), " 850 \r\n");
    logic& game = BringUp();
    EndSplash();
    game.StartPressed();
    game.lScore = 1200;
    game.iState = 0;  // a tick that only raises the high score
    game.Timer();
    EXPECT_EQ(TheTrace().Starting("hiscore="), (std::vector<std::string>{"hiscore=850", "hiscore=1200"}));
    EXPECT_EQ(Contents(HiSco()), " 850 \r\n") << "nothing is written before the exit";
    EXPECT_EXIT(game.ExitPressed(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Contents(HiSco()), " 1200 \r\n");
}

// An installed game: a folder the player may not write, holding a score file
// the player may. The exit, run as an ordinary player (under root: nobody),
// saves the high score there.
TEST_F(StartUp, ExitSavesIntoAFolderThePlayerMayNotWrite) {
    constexpr uid_t kNobody = 65534;
    Put(HiSco(), " 850 \r\n");
    ::chmod(HiSco().c_str(), 0644);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(HiSco().c_str(), kNobody, kNobody), 0);
        ::chmod(std::getenv("PEXARA_TEST_ROOT"), 0755);  // the player may pass through
    }
    logic& game = BringUp();
    EndSplash();
    game.iHiScore = 900;
    ASSERT_EQ(::chmod(dir.path.c_str(), 0555), 0);
    EXPECT_EXIT(
        {
            if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
                std::fprintf(stderr, "could not become an ordinary user\n");
                std::_Exit(2);
            }
            game.ExitPressed();
        },
        ::testing::ExitedWithCode(0), "");
    ::chmod(dir.path.c_str(), 0755);
    EXPECT_EQ(Contents(HiSco()), " 900 \r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"HI.SCO"});
    struct stat info {};
    ASSERT_EQ(::stat(HiSco().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    if (root) {
        EXPECT_EQ(info.st_uid, kNobody) << "the player's file stays the player's";
    }
}

// The exit writes the file first, then closes the help panel, then ends.
TEST_F(StartUp, ExitWritesThenClosesThePanelThenEnds) {
    Put(HiSco(), " 850 \r\n");
    logic& game = BringUp();
    EndSplash();
    game.iHiScore = 900;
    EXPECT_EXIT(
        {
            TheTrace().file = ChildTraceFile();
            game.ExitPressed();
            TheTrace().Add("ExitPressed returned");
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Trace::ReadFile(ChildTraceFile()),
              (std::vector<std::string>{"MessageOff, HI.SCO holds ' 900 '"}));
    EXPECT_EQ(Contents(HiSco()), " 900 \r\n");
}

}  // namespace
