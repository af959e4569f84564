// The program's folder by the bytes the file system holds, through a real
// symlink standing in for the running program's /proc entry.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "program_folder.h"
#include "temp_dir.h"

namespace {

// Nothing here creates the targets, so the answer has to come from the bytes stored in the link
// itself.
TEST(ProgramFolder, IsTheLinkedProgramsFolderByteForByte) {
    TempDir dir;
    const struct {
        const char* name;
        std::string target;
        // Without a trailing slash, except where the slash is the whole folder: /usr/games/pexara
        // gives /usr/games, but /pexara gives /.
        std::string folder;
    } cases[] = {
        {"a folder whose name is not valid UTF-8", "/opt/Spiel-\xff\xfe\x80/pexara", "/opt/Spiel-\xff\xfe\x80"},
        {"a plain folder", "/usr/games/pexara", "/usr/games"},
        {"the root", "/pexara", "/"},
        {"a name longer than a first guess", "/" + std::string(300, 'a') + "/" + std::string(200, 'b') + "/pexara",
         "/" + std::string(300, 'a') + "/" + std::string(200, 'b')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round reuses this name, and symlink fails on a name that exists, so the link of the
        // round before has to go first.
        const std::string link = dir.path + "/exe";
        ::unlink(link.c_str());
        ASSERT_EQ(::symlink(c.target.c_str(), link.c_str()), 0);
        std::string why;
        EXPECT_EQ(ProgramFolder::Find(why, link), c.folder) << why;
    }
}

TEST(ProgramFolder, OfThisVeryProgramHoldsIt) {
    std::string why;
    const auto folder = ProgramFolder::Find(why);
    ASSERT_TRUE(folder) << why;
    char self[4096];
    const ssize_t size = ::readlink("/proc/self/exe", self, sizeof self);
    ASSERT_GT(size, 0);
    // readlink adds no null byte, hence the explicit size. For a folder /a/b, the first 5 bytes of
    // /a/b/tests must be /a/b/.
    EXPECT_EQ(*folder + "/", std::string(self, static_cast<std::size_t>(size)).substr(0, folder->size() + 1));
    EXPECT_EQ(::access(folder->c_str(), X_OK), 0);
}

TEST(ProgramFolder, AMissingOrOddLinkSaysWhyInOneLine) {
    TempDir dir;
    const std::string relative = dir.path + "/relative";
    ASSERT_EQ(::symlink("pexara", relative.c_str()), 0);
    // Nothing exists at the first path, and the second link holds a bare name with no slash to cut
    // a folder from.
    for (const std::string& link : {dir.path + "/missing", relative}) {
        SCOPED_TRACE(link);
        std::string why;
        EXPECT_EQ(ProgramFolder::Find(why, link), std::nullopt);
        EXPECT_NE(why, "");
        EXPECT_EQ(why.find('\n'), std::string::npos);
    }
}

// What a library that takes names as UTF-8 gets: a name it can keep as
// text that still opens the very file.
TEST(ProgramFolder, ATextSafeNameOpensTheSameFile) {
    TempDir dir;
    const struct {
        const char* name;
        std::string folder;
        bool unchanged;
    } cases[] = {
        {"valid UTF-8 stays as it is", "Spiel-\xc3\xa4", true},
        {"invalid bytes", "Spiel-\xff\xfe", false},
        {"a lone continuation byte", "Spiel-\x80", false},
        {"an overlong slash", "Spiel-\xc0\xaf", false},
        {"a cut-off sequence at the end", "Spiel-\xe2\x82", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir.path + "/" + c.folder;
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        const std::string file = folder + "/box.wav";
        // The content is the case's name, so reading it back through the safe name proves that
        // both names reach one file. The temporary stream closes, and so flushes, before that
        // read.
        std::ofstream(file, std::ios::binary) << c.name;
        const std::string safe = ProgramFolder::TextSafe(file);
        EXPECT_EQ(safe == file, c.unchanged) << safe;
        // Valid UTF-8 comes back untouched, so a second pass that changes nothing shows that the
        // first result was valid.
        EXPECT_EQ(ProgramFolder::TextSafe(safe), safe) << "the name is valid UTF-8";
        std::ifstream in(safe, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.name);
        // Cutting the 7 characters of box.wav leaves the folder part with its slash, which a
        // second file of that folder must share.
        EXPECT_EQ(ProgramFolder::TextSafe(folder + "/down.wav").substr(0, safe.size() - 7),
                  safe.substr(0, safe.size() - 7))
            << "one folder, one descriptor";
    }
}

}  // namespace
