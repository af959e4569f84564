// The members that frame a run, against the recorder and a recording
// start-up: the bring-up's order, the end of the splash (the read, the
// replacement of an unreadable file, a start inside its yield) and the exit.
#include <gtest/gtest.h>

#include "board_text.h"
#include "logic.h"
#include "recording_start_up.h"
#include "recording_window.h"

namespace {

using Calls = std::vector<std::string>;

// The recording start-up writes into the window's own call list, so one comparison fixes the order
// across both objects.
TEST(BringUp, ShowsTheBackdropLoadsTheWindowAndStartsTheSplashTimerOnlyAfterInit) {
    RecordingWindow window;
    RecordingStartUp startUp(window.calls, &window, &window);
    // Starts as true so that the test also fails if the hook inside Init does not run.
    bool timerBeforeInitYielded = true;
    window.RunInside("Init", 1, [&] { timerBeforeInitYielded = startUp.Count("startUp.StartSplashTimer") > 0; });
    // The constructor itself does the whole bring-up, so the hook has to be registered before this
    // line.
    logic game(startUp);
    EXPECT_EQ(window.TakeCalls(), (Calls{"startUp.ShowBackdrop", "startUp.LoadPlayWindow", "visual.logic", "Init",
                                         "startUp.StartSplashTimer"}));
    EXPECT_FALSE(timerBeforeInitYielded) << "the splash timer starts once Init has yielded";
    EXPECT_EQ(window.game, &game);
}

// One end of the splash: what the file holds, whether writing fails, and whether a game starts
// inside the yield. The list in after leaves out the three opening calls that every case shares.
struct SplashEndCase {
    const char* name;
    std::optional<std::int16_t> stored;  // what HI.SCO holds
    std::string writeFailure;
    bool startInsideYield;
    Calls after;  // the calls once the yield has returned
    std::int16_t hiScore;
    std::string err;
};

// Makes the test framework print a case by its name instead of its bytes.
void PrintTo(const SplashEndCase& c, std::ostream* out) { *out << c.name; }

struct SplashEnd : ::testing::TestWithParam<SplashEndCase> {};

TEST_P(SplashEnd, ShowsClearsYieldsThenReadsTheHighScore) {
    const SplashEndCase& c = GetParam();
    RecordingWindow window;
    RecordingStartUp startUp(window.calls);
    startUp.stored = c.stored;
    startUp.writeFailure = c.writeFailure;
    logic game(window, window, startUp);
    // With the timer on beforehand, the switch-off in the ordinary cases shows in its state as
    // well as in the log.
    window.timer1Enabled = true;  // the splash's own end finds the tick timer as the load left it
    bool started = false;
    if (c.startInsideYield) {
        window.RunInside("Yield", 1, [&] {
            game.StartPressed();
            started = true;
        });
    }

    // Capture surrounds this one call, so err holds its messages alone and can be compared whole;
    // an empty string then means that nothing was reported.
    testing::internal::CaptureStderr();
    game.splashDone();
    const std::string err = testing::internal::GetCapturedStderr();

    Calls calls = window.TakeCalls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 3), (Calls{"visual.Show", "visual.ClearBoxes", "Yield"}));
    // What a start inside the yield logs is the new game's own; skip past it.
    auto rest = calls.begin() + 3;
    // With a start in the yield the comparison resumes at the read of the file. A timer call
    // before that point would be skipped here, so the check of timer1Enabled below is what proves
    // the new game kept its tick.
    if (started) {
        rest = std::find(rest, calls.end(), "HI.SCO read");
        ASSERT_NE(rest, calls.end());
    }
    EXPECT_EQ(Calls(rest, calls.end()), c.after);
    EXPECT_EQ(window.timer1Enabled, c.startInsideYield) << "the tick stops unless a game began in the yield";
    EXPECT_EQ(game.iHiScore, c.hiScore);
    EXPECT_EQ(window.hiscoreCaption, std::to_string(c.hiScore));
    EXPECT_EQ(err, c.err);
    // Holds just for a missing number whose replacement succeeded. After a failed write the game
    // still starts at 0, but nothing is claimed about the file.
    if (!c.stored && c.writeFailure.empty()) {
        EXPECT_EQ(startUp.stored, std::optional<std::int16_t>(0)) << "the file now holds 0";
    }
}

// The negative case shows that a stored number is taken as it is: -5 becomes the high score and is
// shown, and no replacement is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplashEnd,
    ::testing::Values(
        SplashEndCase{"AReadableFile", 850, "", false,
                      {"Timer1.Enabled=0", "HI.SCO read", "startUp.HighScoreRead", "hiscore=850"}, 850, ""},
        SplashEndCase{"ANegativeNumberIsKept", -5, "", false,
                      {"Timer1.Enabled=0", "HI.SCO read", "startUp.HighScoreRead", "hiscore=-5"}, -5, ""},
        SplashEndCase{"AStartInsideTheYieldKeepsItsTick", 850, "", true,
                      {"HI.SCO read", "startUp.HighScoreRead", "hiscore=850"}, 850, ""},
        SplashEndCase{"AnUnreadableFileIsReplacedBy0", std::nullopt, "", false,
                      {"Timer1.Enabled=0", "HI.SCO read", "HI.SCO write 0", "startUp.HighScoreRead", "hiscore=0"}, 0,
                      ""},
        SplashEndCase{"AFailedReplacementSaysSoAndStartsAt0", std::nullopt, "Permission denied", false,
                      {"Timer1.Enabled=0", "HI.SCO read", "HI.SCO write 0", "startUp.HighScoreRead", "hiscore=0"}, 0,
                      "Pexara could not create the high-score file /game/HI.SCO (Permission denied); the high score "
                      "starts at 0.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExitCase {
    const char* name;
    std::string writeFailure;
    std::string err;
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

struct Exit : ::testing::TestWithParam<ExitCase> {};

// The order is fixed: the score is written first, while the program still runs, then the panel
// closes, and the end comes last. A failed write adds a message and changes none of these calls.
TEST_P(Exit, WritesTheHighScoreClosesTheHelpPanelThenEnds) {
    const ExitCase& c = GetParam();
    RecordingWindow window;
    RecordingStartUp startUp(window.calls);
    // The stored 850 differs from the 1234 in memory, so the file's content afterwards tells
    // whether the write took effect.
    startUp.stored = 850;
    startUp.writeFailure = c.writeFailure;
    logic game(window, window, startUp);
    game.iHiScore = 1234;
    window.messageVisible = true;

    testing::internal::CaptureStderr();
    game.ExitPressed();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(window.TakeCalls(), (Calls{"HI.SCO write 1234", "MessageOff", "startUp.EndProgram"}));
    EXPECT_FALSE(window.messageVisible);
    EXPECT_EQ(startUp.stored, std::optional<std::int16_t>(c.writeFailure.empty() ? 1234 : 850));
    EXPECT_EQ(err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Exit,
    ::testing::Values(ExitCase{"TheWriteSucceeds", "", ""},
                      ExitCase{"AFailedWriteSaysSoAndStillEnds", "No space left on device",
                               "Pexara could not save the high score 1234 in /game/HI.SCO (No space left on "
                               "device).\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
