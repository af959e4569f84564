// The high-score file on its own: the line it writes, what its read accepts,
// that the write lands wherever the file really is, and that a failed write
// never costs the old file. Against real files, owners and modes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "child_run.h"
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

const ParseCase kNumbers[] = {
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

const ParseCase kNotNumbers[] = {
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

TEST(HighScoreParse, AcceptsOneNumberAfterBlanksAndLineEnds) {
    for (const auto& c : kNumbers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HighScoreFile::Parse(c.text), c.value);
    }
}

TEST(HighScoreParse, FailsOnAnythingElse) {
    for (const auto& c : kNotNumbers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HighScoreFile::Parse(c.text), c.value);
    }
}

// A file is read in pieces: wherever the pieces break the text, the number
// comes out as from the whole text, never cut short at a piece's end.
TEST(HighScoreParse, PiecesOfAnySizeReadAsTheWholeText) {
    std::vector<ParseCase> all(std::begin(kNumbers), std::end(kNumbers));
    all.insert(all.end(), std::begin(kNotNumbers), std::end(kNotNumbers));
    for (const auto& c : all) {
        SCOPED_TRACE(c.name);
        for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
            HighScoreFile::NumberReader reader;
            if (reader.Feed(c.text.data(), cut)) reader.Feed(c.text.data() + cut, c.text.size() - cut);
            EXPECT_EQ(reader.Finish(), c.value) << "cut after " << cut << " bytes";
        }
        HighScoreFile::NumberReader byteByByte;
        for (std::size_t i = 0; i < c.text.size() && byteByByte.Feed(c.text.data() + i, 1); ++i) {
        }
        EXPECT_EQ(byteByByte.Finish(), c.value) << "one byte at a time";
    }
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::string LinkOf(const std::string& path) {
    char to[4096];
    const ssize_t size = ::readlink(path.c_str(), to, sizeof to);
    return size < 0 ? std::string() : std::string(to, static_cast<std::size_t>(size));
}

// Two folders under /tmp that the ordinary user can enter: the program's
// and another one, for the targets of links.
struct Folders {
    TempDir dir;
    TempDir elsewhere;
    std::string path = dir.path + "/HI.SCO";
    Folders() {
        ::chmod(dir.path.c_str(), 0755);
        ::chmod(elsewhere.path.c_str(), 0755);
    }
    // Makes a file holding text with mode, for the ordinary user under root.
    void PutAs(const std::string& at, const std::string& text, mode_t mode, bool ordinaryUsers = false) {
        Put(at, text);
        ::chmod(at.c_str(), mode);
        if (ordinaryUsers) GiveToOrdinaryUser(at);
    }
};

struct HighScoreFileOnDisk : ::testing::Test, Folders {};

TEST_F(HighScoreFileOnDisk, ReadFailsOnNoFileAndOnADirectory) {
    EXPECT_EQ(HighScoreFile::Read(path), std::nullopt);
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    EXPECT_EQ(HighScoreFile::Read(path), std::nullopt);
}

TEST_F(HighScoreFileOnDisk, ReadFailsWithoutAccess) {
    // Root's own file is out of the ordinary user's reach; our own, with no mode.
    PutAs(path, " 850 \r\n", RunningAsRoot() ? 0600 : 0);
    const ChildOutcome read = InChild(
        [&] { return HighScoreFile::Read(path) ? std::string("read") : std::string("failed"); }, true);
    ASSERT_TRUE(read.finished) << read.text;
    EXPECT_EQ(read.text, "failed");
}

// Blanks ahead of the number, however many: the read goes on past every
// piece it reads, and takes the number whole.
TEST_F(HighScoreFileOnDisk, ReadTakesTheNumberWholeAfterAnyRunOfBlanks) {
    const ParseCase cases[] = {
        {"4,093 blanks, then a number across the 4 KB mark", std::string(4093, ' ') + "12345", 12345},
        {"5,000 blanks, then 850", std::string(5000, ' ') + "850", 850},
        {"a megabyte of blank lines", std::string(1 << 19, '\r') + std::string(1 << 19, '\n') + "-7\r\n", -7},
        {"leading zeros across the mark", std::string(4090, ' ') + "0000000000042 \r\n", 42},
        {"out of range across the mark", std::string(4094, ' ') + "32768", std::nullopt},
        {"a letter after digits across the mark", std::string(4094, ' ') + "12a", std::nullopt},
        {"only blanks, past the mark", std::string(9000, ' '), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(path, c.text);
        EXPECT_EQ(HighScoreFile::Read(path), c.value);
    }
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
    EXPECT_EQ(ModeOf(path) & 0444, 0444 & ~dir.umask) << "the file takes the user's umask, like any other";
}

// Where the write lands: in the file that HI.SCO is, whatever shape it has
// on the disk, which keeps its mode, owner and links; and nothing new is
// left in any folder.
struct LandCase {
    const char* name;
    bool asOrdinaryUser;  // the write runs as an ordinary user (under root: nobody)
    bool needsRoot;       // the files are set up as only root can
    std::function<std::string(Folders&)> arrange;  // returns the file the line must land in
    mode_t mode;                                                // that file's mode afterwards
    uid_t owner = 0;                                            // and, under root, its owner
    gid_t group = 0;
};

const LandCase kLandings[] = {
    {"a plain file keeps its mode 0640", false, false,
     [](Folders& t) {
         t.PutAs(t.path, " 850 \r\n", 0640);
         return t.path;
     },
     0640},
    {"a symlink to a file in another folder: the target changes, the link stays", false, false,
     [](Folders& t) {
         const std::string real = t.elsewhere.path + "/real.sco";
         t.PutAs(real, " 850 \r\n", 0640);
         ::symlink(real.c_str(), t.path.c_str());
         return real;
     },
     0640},
    {"a chain of relative symlinks", false, false,
     [](Folders& t) {
         ::mkdir((t.dir.path + "/scores").c_str(), 0755);
         t.PutAs(t.dir.path + "/scores/real", " 850 \r\n", 0604);
         ::symlink("scores/real", (t.dir.path + "/middle").c_str());
         ::symlink("middle", t.path.c_str());
         return t.dir.path + "/scores/real";
     },
     0604},
    {"a dangling symlink: its target is made", false, false,
     [](Folders& t) {
         const std::string real = t.elsewhere.path + "/new.sco";
         ::symlink(real.c_str(), t.path.c_str());
         return real;
     },
     0666},
    {"a hard link: both names see the new line", false, false,
     [](Folders& t) {
         const std::string other = t.elsewhere.path + "/other.sco";
         t.PutAs(other, " 850 \r\n", 0640);
         ::link(other.c_str(), t.path.c_str());
         return other;
     },
     0640},
    {"a directory where the new file would go: written in place", false, false,
     [](Folders& t) {
         t.PutAs(t.path, " 850 \r\n", 0644);
         ::mkdir((t.path + ".new").c_str(), 0755);
         return t.path;
     },
     0644},
    {"another user's file keeps its owner", false, true,
     [](Folders& t) {
         t.PutAs(t.path, " 850 \r\n", 0600, true);
         return t.path;
     },
     0600, kOrdinaryUid, kOrdinaryGid},
    {"a read-only folder with a file the player may write", true, false,
     [](Folders& t) {
         t.PutAs(t.path, " 850 \r\n", 0644, true);
         ::chmod(t.dir.path.c_str(), 0555);
         return t.path;
     },
     0644, kOrdinaryUid, kOrdinaryGid},
    {"a symlink into a read-only folder", true, false,
     [](Folders& t) {
         const std::string real = t.elsewhere.path + "/real.sco";
         t.PutAs(real, " 850 \r\n", 0640, true);
         ::chmod(t.elsewhere.path.c_str(), 0555);
         GiveToOrdinaryUser(t.dir.path);
         ::symlink(real.c_str(), t.path.c_str());
         return real;
     },
     0640, kOrdinaryUid, kOrdinaryGid},
    {"a group the player may not give a new file: written in place", true, true,
     [](Folders& t) {
         t.PutAs(t.path, " 850 \r\n", 0664, true);
         ::chown(t.path.c_str(), kOrdinaryUid, 0);
         GiveToOrdinaryUser(t.dir.path);
         return t.path;
     },
     0664, kOrdinaryUid, 0},
};

TEST_F(HighScoreFileOnDisk, TheWriteLandsInTheFileHiScoIsAndKeepsItsShape) {
    for (const LandCase& c : kLandings) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !RunningAsRoot()) {
            std::cout << "not run, only root can set it up: " << c.name << "\n";
            continue;
        }
        Folders t;
        const std::string target = c.arrange(t);
        const auto before = TempDir::Names(t.dir.path), beforeElsewhere = TempDir::Names(t.elsewhere.path);
        struct stat old {};
        const bool existed = ::stat(target.c_str(), &old) == 0;
        const bool wasLink = !LinkOf(t.path).empty();

        const ChildOutcome write = InChild([&] { return HighScoreFile::Write(t.path, 1234); }, c.asOrdinaryUser);
        ::chmod(t.dir.path.c_str(), 0755);
        ::chmod(t.elsewhere.path.c_str(), 0755);
        ASSERT_TRUE(write.finished) << write.text;
        EXPECT_EQ(write.text, "") << "the write failed";
        EXPECT_EQ(Contents(target), " 1234 \r\n");
        EXPECT_EQ(HighScoreFile::Read(t.path), 1234);
        struct stat now {};
        ASSERT_EQ(::stat(target.c_str(), &now), 0);
        EXPECT_EQ(now.st_mode & 07777, c.mode & ~(existed ? 0 : t.dir.umask)) << std::oct << (now.st_mode & 07777);
        if (existed) {
            EXPECT_EQ(now.st_nlink, old.st_nlink) << "no link is broken";
            if (old.st_nlink > 1) {
                EXPECT_EQ(now.st_ino, old.st_ino) << "the linked file itself holds the line";
            }
        }
        if (RunningAsRoot() && existed) {
            EXPECT_EQ(now.st_uid, c.owner);
            EXPECT_EQ(now.st_gid, c.group);
        }
        EXPECT_EQ(!LinkOf(t.path).empty(), wasLink) << "a symlink stays a symlink";
        EXPECT_EQ(TempDir::Names(t.dir.path), before) << "nothing left beside HI.SCO";
        const auto afterElsewhere = TempDir::Names(t.elsewhere.path);
        if (existed) {
            EXPECT_EQ(afterElsewhere, beforeElsewhere) << "nothing left beside the target";
        }
    }
}

// HI.SCO as something the game must neither wait on nor write into.
struct RefusalCase {
    const char* name;
    std::function<void(Folders&)> arrange;
    bool directory, fifo, device, socket;
};

int MakeSocket(const std::string& at) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", at.c_str());
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 1);
    return fd;
}

TEST_F(HighScoreFileOnDisk, WhatIsNotARegularFileIsNeitherWaitedOnNorWritten) {
    const struct {
        const char* name;
        std::function<int(Folders&)> arrange;  // returns a descriptor to close afterwards, or -1
        mode_t kind;
    } cases[] = {
        {"a directory", [](Folders& t) { return ::mkdir(t.path.c_str(), 0755), -1; }, S_IFDIR},
        {"a FIFO", [](Folders& t) { return ::mkfifo(t.path.c_str(), 0666), -1; }, S_IFIFO},
        {"a FIFO with a reader waiting on it",
         [](Folders& t) {
             ::mkfifo(t.path.c_str(), 0666);
             return ::open(t.path.c_str(), O_RDONLY | O_NONBLOCK);
         },
         S_IFIFO},
        {"a symlink to a device",
         [](Folders& t) {
             // Under root a node of our own, so a faulty write could replace nothing of the machine's.
             const std::string device = RunningAsRoot() ? t.elsewhere.path + "/null" : "/dev/null";
             if (RunningAsRoot()) ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3));
             return ::symlink(device.c_str(), t.path.c_str()), -1;
         },
         S_IFCHR},
        {"a socket", [](Folders& t) { return MakeSocket(t.path); }, S_IFSOCK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folders t;
        const int held = c.arrange(t);
        const ChildOutcome outcome = InChild(
            [&] {
                const auto read = HighScoreFile::Read(t.path);
                return (read ? "read " + std::to_string(*read) : std::string("no value")) + "|" +
                       HighScoreFile::Write(t.path, 1234);
            },
            false, 5);
        if (held >= 0) ::close(held);
        ASSERT_TRUE(outcome.finished) << outcome.text;
        const auto bar = outcome.text.find('|');
        EXPECT_EQ(outcome.text.substr(0, bar), "no value");
        const std::string why = outcome.text.substr(bar + 1);
        EXPECT_NE(why, "") << "the write must refuse";
        EXPECT_EQ(why.find('\n'), std::string::npos) << "one line: " << why;
        struct stat now {};
        ASSERT_EQ(::stat(t.path.c_str(), &now), 0);
        EXPECT_EQ(now.st_mode & S_IFMT, c.kind) << "left as it was";
        EXPECT_EQ(t.dir.Names(), std::vector<std::string>{"HI.SCO"});
    }
}

// Where the player may not write the file, the save fails as the write in
// place would, says why, and costs nothing: a read-only file is not swapped
// for a new one just because its folder happens to be writable.
TEST_F(HighScoreFileOnDisk, AFileThePlayerMayNotWriteSaysWhyAndStays) {
    const struct {
        const char* name;
        bool folderWritable;
    } cases[] = {
        {"another user's file in a read-only folder", false},
        {"a read-only file in the player's own folder", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folders t;
        if (c.folderWritable) {
            t.PutAs(t.path, " 850 \r\n", 0444, true);
            GiveToOrdinaryUser(t.dir.path);
        } else {
            // Root's file is out of the ordinary user's reach; our own, only when read-only.
            t.PutAs(t.path, " 850 \r\n", RunningAsRoot() ? 0644 : 0444);
            ::chmod(t.dir.path.c_str(), 0555);
        }
        const ChildOutcome write = InChild([&] { return HighScoreFile::Write(t.path, 7); }, true);
        ::chmod(t.dir.path.c_str(), 0755);
        ASSERT_TRUE(write.finished) << write.text;
        EXPECT_EQ(write.text, "Permission denied");
        EXPECT_EQ(Contents(t.path), " 850 \r\n");
        EXPECT_EQ(ModeOf(t.path), c.folderWritable ? 0444u : (RunningAsRoot() ? 0644u : 0444u));
        EXPECT_EQ(t.dir.Names(), std::vector<std::string>{"HI.SCO"});
    }
}

}  // namespace

namespace {

// A full disk, as a small file system of its own: a tmpfs mounted in a
// mount namespace private to a child, so nothing of it reaches the machine.
struct FullDiskCase {
    const char* name;
    const char* options;  // the tmpfs's size and inode count
    bool oldFile;         // HI.SCO holds " 850 " before the disk fills
    bool fillBlocks;      // the last block taken (else the last inode)
    std::string result;   // what the write says
    std::string after;    // HI.SCO afterwards ("-" for no file)
};

// Fills the file system at folder and writes 32767; reports what the write
// said, what HI.SCO then holds and the names beside it, or why it could not.
std::string WriteOnAFullDisk(const std::string& folder, const FullDiskCase& c) {
    if (::unshare(CLONE_NEWNS) != 0) return std::string("skip: no mount namespace: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("skip: mounts not private: ") + std::strerror(errno);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, c.options) != 0)
        return std::string("skip: no tmpfs: ") + std::strerror(errno);
    const std::string path = folder + "/HI.SCO";
    if (c.oldFile) Put(path, " 850 \r\n");
    if (c.fillBlocks) {
        const int filler = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'x');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        while (::write(filler, "x", 1) > 0) {
        }
        ::close(filler);
    } else {
        for (int i = 0;; ++i) {
            const int fd = ::open((folder + "/f" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0644);
            if (fd < 0) break;
            ::close(fd);
        }
    }
    const int probe = ::open((folder + "/probe").c_str(), O_WRONLY | O_CREAT, 0644);
    const bool full = probe < 0 || ::write(probe, "x", 1) < 0;
    if (probe >= 0) ::close(probe), ::unlink((folder + "/probe").c_str());
    if (!full) return "skip: the file system did not fill";
    const std::string said = HighScoreFile::Write(path, 32767);
    struct stat info {};
    const std::string after = ::stat(path.c_str(), &info) == 0 ? Contents(path) : "-";
    std::string others;
    for (const std::string& name : TempDir::Names(folder)) {
        if (name.rfind("HI.SCO", 0) == 0 && name != "HI.SCO") others += " " + name;
    }
    return said + "|" + after + "|" + others;
}

TEST(HighScoreFullDisk, ALineLandsInPlaceWhereNoNewFileFits) {
    if (!RunningAsRoot()) GTEST_SKIP() << "mounting a small tmpfs needs root";
    const FullDiskCase cases[] = {
        {"no free block: the new file is made but its line finds no room", "size=64k,nr_inodes=100", true, true, "",
         " 32767 \r\n"},
        {"no free inode: no new file can be made", "size=1m,nr_inodes=20", true, false, "", " 32767 \r\n"},
        {"no free block and no HI.SCO yet: the failure says why, no file is left", "size=64k,nr_inodes=100", false,
         true, "No space left on device", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir mountPoint;
        const ChildOutcome outcome = InChild([&] { return WriteOnAFullDisk(mountPoint.path, c); }, false, 30);
        ASSERT_TRUE(outcome.finished) << outcome.text;
        if (outcome.text.rfind("skip: ", 0) == 0) GTEST_SKIP() << outcome.text.substr(6);
        EXPECT_EQ(outcome.text, c.result + "|" + c.after + "|") << "what the write said | HI.SCO | names left beside";
    }
}

}  // namespace
