// The high-score file on its own: the line it writes, what its read accepts,
// and that a failed write never costs the old file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "high_score_file.h"
#include "temp_dir.h"

namespace {

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(HighScoreLine, BlankOrMinusDigitsBlankCrLf) {
    const struct {
        std::int16_t n;
        const char* line;
    } cases[] = {{850, " 850 \r\n"}, {0, " 0 \r\n"}, {-5, "-5 \r\n"}, {32767, " 32767 \r\n"}, {-32768, "-32768 \r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(HighScoreFile::Line(c.n), c.line);
        EXPECT_EQ(HighScoreFile::Parse(c.line), c.n) << "every line written reads back";
    }
}

struct ParseCase {
    const char* name;
    std::string text;
    std::optional<std::int16_t> value;
};

TEST(HighScoreParse, AcceptsOneNumberAfterBlanksAndLineEnds) {
    const ParseCase cases[] = {
        {"the written form", " 850 \r\n", 850},
        {"no blank, no line end", "850", 850},
        {"a blank line ahead", "\r\n 850 \r\n", 850},
        {"blanks, tabs and bare line feeds ahead", " \t\n\n  42\n", 42},
        {"minus", "-5\r\n", -5},
        {"minus zero", "-0", 0},
        {"leading zeros", "0007", 7},
        {"only the first of two lines", "100\r\n200\r\n", 100},
        {"ends at a blank, whatever follows", "12 abc", 12},
        {"the highest", "32767", 32767},
        {"the lowest", "-32768", -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HighScoreFile::Parse(c.text), c.value);
    }
}

TEST(HighScoreParse, FailsOnAnythingElse) {
    const ParseCase cases[] = {
        {"empty", "", std::nullopt},
        {"only blanks and line ends", "  \r\n \r\n\t", std::nullopt},
        {"one above the highest", "32768", std::nullopt},
        {"far above, many digits", "99999999999999999999", std::nullopt},
        {"one below the lowest", "-32769", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"a plus sign", "+7", std::nullopt},
        {"letters right after the digits", "12abc", std::nullopt},
        {"a fraction", "3.5", std::nullopt},
        {"a minus alone", "-", std::nullopt},
        {"a blank after the minus", "- 5", std::nullopt},
        {"a NUL byte ahead", std::string("\0" "5", 2), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HighScoreFile::Parse(c.text), c.value);
    }
}

struct HighScoreFileOnDisk : ::testing::Test {
    TempDir dir;
    std::string path = dir.path + "/HI.SCO";
};

TEST_F(HighScoreFileOnDisk, ReadFailsOnNoFileAndOnADirectory) {
    EXPECT_EQ(HighScoreFile::Read(path), std::nullopt);
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    EXPECT_EQ(HighScoreFile::Read(path), std::nullopt);
}

TEST_F(HighScoreFileOnDisk, ReadFailsWithoutAccess) {
    Put(path, " 850 \r\n");
    ::chmod(path.c_str(), 0);
    if (::access(path.c_str(), R_OK) == 0) GTEST_SKIP() << "root reads every file";
    EXPECT_EQ(HighScoreFile::Read(path), std::nullopt);
}

TEST_F(HighScoreFileOnDisk, WriteReplacesTheWholeFileAndLeavesNothingBeside) {
    Put(path, "100\r\n200\r\n a much longer old text than the new line\r\n");
    EXPECT_EQ(HighScoreFile::Write(path, 850), "");
    EXPECT_EQ(Contents(path), " 850 \r\n");
    EXPECT_EQ(HighScoreFile::Read(path), 850);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"HI.SCO"});
}

TEST_F(HighScoreFileOnDisk, WriteCreatesAMissingFileReadableByOthers) {
    EXPECT_EQ(HighScoreFile::Write(path, 0), "");
    EXPECT_EQ(Contents(path), " 0 \r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0444, 0444 & ~dir.umask) << "the file takes the user's umask, like any other";
}

TEST_F(HighScoreFileOnDisk, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    // A directory in the new file's place makes the write fail after nothing
    // of the old file was touched; so does a directory named HI.SCO at the rename.
    Put(path, " 850 \r\n");
    ASSERT_EQ(::mkdir((path + ".new").c_str(), 0755), 0);
    EXPECT_NE(HighScoreFile::Write(path, 7), "");
    EXPECT_EQ(Contents(path), " 850 \r\n");

    const std::string other = dir.path + "/sub";
    ASSERT_EQ(::mkdir(other.c_str(), 0755), 0);
    const std::string inDirectory = other + "/HI.SCO";
    ASSERT_EQ(::mkdir(inDirectory.c_str(), 0755), 0);
    EXPECT_NE(HighScoreFile::Write(inDirectory, 7), "");
    EXPECT_EQ(dir.Names(other), std::vector<std::string>{"HI.SCO"}) << "no new file left behind";
}

TEST_F(HighScoreFileOnDisk, AWriteIntoAReadOnlyDirectoryFailsCleanly) {
    Put(path, " 850 \r\n");
    ::chmod(dir.path.c_str(), 0555);
    if (::access(dir.path.c_str(), W_OK) == 0) {
        ::chmod(dir.path.c_str(), 0755);
        GTEST_SKIP() << "root writes every directory";
    }
    EXPECT_NE(HighScoreFile::Write(path, 7), "");
    ::chmod(dir.path.c_str(), 0755);
    EXPECT_EQ(Contents(path), " 850 \r\n");
}

}  // namespace
