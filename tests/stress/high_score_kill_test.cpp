// Losing nothing: a process that rewrites HI.SCO through the game's own write,
// killed at random moments, always leaves one whole value in the write format.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "high_score_file.h"

namespace {

TEST(HighScoreKill, EveryKillLeavesOneWholeValue) {
    char name[] = "/tmp/pexara-kill-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const std::string dir = name, path = dir + "/HI.SCO";
    // Puts a whole value in place first, so a child killed before its first write still leaves a
    // file to read. This is why 0 is accepted below.
    ASSERT_EQ(HighScoreFile::Write(path, 0), "");

    const char* replay = std::getenv("PEXARA_SEED");
    // A replay repeats the start values and the delays, but not the exact instant of each kill,
    // which also depends on scheduling.
    const unsigned seed = replay ? static_cast<unsigned>(std::stoul(replay)) : std::random_device{}();
    std::cout << "seed " << seed << " (set PEXARA_SEED to replay)\n";
    std::mt19937 random(seed);
    // regex_match must cover the whole text, so a cut or doubled line fails. Group 2 holds the
    // digits.
    const std::regex format(R"((-|\s)(\d+) \r\n)");
    int kills = 0, changed = 0;
    std::string previous;
    for (int round = 0; round < 300; ++round) {
        const int start = std::uniform_int_distribution<int>(1, 32000)(random);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it can't run on into the test's own checks.
            // After 32767 comes 1, which keeps the value within 16 bits.
            for (int value = start;; value = value % 32767 + 1) HighScoreFile::Write(path, static_cast<std::int16_t>(value));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ::kill(child, SIGKILL);
        // Waiting makes sure that the child is gone before the file is read, and the status shows
        // that the signal ended it.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;

        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, format)) << "after kill " << kills << ": "
                                                           << ::testing::PrintToString(text);
        const int value = std::stoi(match[2]);
        ASSERT_TRUE(value == 0 || (value >= 1 && value <= 32767)) << value;
        ASSERT_EQ(HighScoreFile::Read(path), std::optional<std::int16_t>(static_cast<std::int16_t>(value)));
        changed += text != previous;
        previous = text;
    }
    std::cout << kills << " kills survived, the file changed " << changed << " times\n";
    EXPECT_GT(changed, 0) << "the writer never got a value out: the kills came too early to test anything";
    // rmdir removes only an empty directory, so the files go first; removing one that isn't there
    // does no harm.
    std::remove(path.c_str());
    std::remove((path + ".new").c_str());
    ::rmdir(dir.c_str());
}

}  // namespace
