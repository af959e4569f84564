// The built program copied into a folder whose name is not valid UTF-8 and
// played there in a real X server: it reads HI.SCO from that folder, finds
// its sound files there and writes HI.SCO back there at the exit, touching
// no file anywhere else. The folder is watched with inotify, so every file
// the program opens in it is seen.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "board_on_screen.h"
#include "x_display.h"

namespace {

using namespace std::chrono_literals;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the files opened in one folder, as the kernel reports them.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder) : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd >= 0) ::inotify_add_watch(fd, folder.c_str(), IN_OPEN | IN_CLOSE_WRITE);
    }
    ~FolderWatch() {
        if (fd >= 0) ::close(fd);
    }
    bool Works() const { return fd >= 0; }
    // Waits up to `within` for a file of that name to be opened (or written, when written is set).
    bool Saw(const std::string& name, bool written, std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        for (;;) {
            if ((written ? closedWritten : opened).count(name)) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd watch{fd, POLLIN, 0};
            if (::poll(&watch, 1, static_cast<int>(left.count())) <= 0) continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) {
                    const std::string file(event->name);
                    if (event->mask & IN_OPEN) opened.insert(file);
                    if (event->mask & IN_CLOSE_WRITE) closedWritten.insert(file);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd;
    std::set<std::string> opened, closedWritten;
};

// A program started by its path's bytes (QProcess would take the name as text).
class Started {
public:
    ~Started() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    bool Start(const std::string& program, const QProcessEnvironment& environment) {
        std::vector<std::string> pairs;
        for (const QString& entry : environment.toStringList()) pairs.push_back(entry.toStdString());
        pid = ::fork();
        if (pid != 0) return pid > 0;
        std::vector<char*> envp;
        for (std::string& pair : pairs) envp.push_back(pair.data());
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        ::chdir("/tmp");  // away from its folder: the program must find that by itself
        ::execve(program.c_str(), argv, envp.data());
        ::_exit(127);
    }
    // Waits up to `within` for the end; the exit code, or -1.
    int WaitForEnd(std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

private:
    pid_t pid = 0;
};

TEST(ProgramFolderNotText, TheProgramReadsWritesAndFindsItsFilesThere) {
    const QByteArray built = qgetenv("PEXARA_PROGRAM");
    ASSERT_FALSE(built.isEmpty()) << "PEXARA_PROGRAM must name the built program (CTest sets it)";
    const std::filesystem::path from = std::filesystem::path(built.toStdString()).parent_path();
    char pattern[] = "/tmp/pexara-folder-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    const std::string folder = root + "/Spiel-\xff\xfe";  // not valid UTF-8
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    for (const char* name : {"pexara", "box.wav", "down.wav", "line.wav", "off.wav", "leavme.wav"}) {
        std::filesystem::copy_file(from / name, folder + "/" + name);
    }
    std::filesystem::permissions(folder + "/pexara", std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    {
        std::ofstream(folder + "/HI.SCO", std::ios::binary) << "850";
    }
    const bool rootHadOne = std::filesystem::exists("/HI.SCO");

    XDisplay display;
    const QString noServer = display.Start(OnScreen::kScreenWidth, OnScreen::kScreenHeight);
    ASSERT_TRUE(noServer.isEmpty()) << noServer.toStdString();
    FolderWatch watch(folder);
    ASSERT_TRUE(watch.Works());
    Started game;
    ASSERT_TRUE(game.Start(folder + "/pexara", display.Environment()));

    EXPECT_TRUE(watch.Saw("HI.SCO", false, 20s)) << "the end of the splash reads HI.SCO in the program's folder";
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(Slurp(folder + "/HI.SCO"), "850") << "a file that was read stays as it was until the exit";

    // Lighting START plays "down.wav" from the program's folder.
    const QPoint start = OnScreen::InWindow(QPoint(70, 190));
    QString why;
    display.Xdotool({"mousemove", QString::number(start.x()), QString::number(start.y())}, why);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    EXPECT_TRUE(watch.Saw("down.wav", false, 10s)) << "the menu's cue is found in the program's folder";

    // Esc answered Yes: HI.SCO is written back in the program's folder.
    display.Xdotool({"key", "Escape"}, why);
    QByteArray question;
    for (const auto until = Clock::now() + 5s; question.trimmed().isEmpty() && Clock::now() < until;) {
        question = display.Xdotool({"search", "--onlyvisible", "--name", "^System message$"}, why);
        if (question.trimmed().isEmpty()) std::this_thread::sleep_for(50ms);
    }
    ASSERT_FALSE(question.trimmed().isEmpty()) << "Esc asks the quit question";
    display.Xdotool({"key", "alt+y"}, why);
    EXPECT_EQ(game.WaitForEnd(10s), 0) << "Esc answered Yes ends the program";
    EXPECT_TRUE(watch.Saw("HI.SCO", true, 1s) || watch.Saw("HI.SCO.new", true, 0ms)) << "the exit writes there";
    EXPECT_EQ(Slurp(folder + "/HI.SCO"), " 850 \r\n");
    if (!rootHadOne) {
        EXPECT_FALSE(std::filesystem::exists("/HI.SCO")) << "nothing is written at the root";
    }
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"HI.SCO", "pexara", "box.wav", "down.wav", "line.wav", "off.wav",
                                            "leavme.wav"}));
    std::filesystem::remove_all(root);
}

// Without /proc the program cannot learn its folder: it says so in one line
// and ends before it touches any file, HI.SCO above all.
TEST(ProgramFolderNotText, AFolderThatCannotBeFoundEndsTheProgramFirst) {
    const QByteArray built = qgetenv("PEXARA_PROGRAM");
    ASSERT_FALSE(built.isEmpty()) << "PEXARA_PROGRAM must name the built program (CTest sets it)";
    char pattern[] = "/tmp/pexara-noproc-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    std::filesystem::copy_file(built.toStdString(), folder + "/pexara");
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(told[0]);
        ::dup2(told[1], 2);
        // /proc hidden in a mount namespace of the child's own; nothing leaks out.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0) {
            std::fprintf(stderr, "skip: cannot hide /proc: %s\n", std::strerror(errno));
            ::_exit(99);
        }
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::chdir(folder.c_str());
        ::alarm(20);  // kept across exec: a program that went on would be ended
        const std::string program = folder + "/pexara";
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(told[1]);
    std::string said;
    char piece[512];
    for (ssize_t n; (n = ::read(told[0], piece, sizeof piece)) > 0;) said.append(piece, static_cast<std::size_t>(n));
    ::close(told[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 99) {
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << said;
    }
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    std::vector<std::string> ours;
    for (std::size_t at = 0; at < said.size();) {
        std::size_t end = said.find('\n', at);
        if (end == std::string::npos) end = said.size();
        if (said.compare(at, 6, "Pexara") == 0) ours.push_back(said.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(ours.size(), 1u) << said;
    std::cout << "the program said: " << ours[0] << "\n";
    EXPECT_NE(ours[0].find("cannot find the folder"), std::string::npos) << ours[0];
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"pexara"}) << "no file is made in the program's folder";
    std::filesystem::remove_all(folder);
}

}  // namespace
