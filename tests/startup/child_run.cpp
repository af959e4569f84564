/*
 * Runs a test step in a forked child and brings its string back through a pipe. The child sends
 * the text and exits, while the parent collects it until end of file or a deadline, then reaps the
 * child and turns its exit status into a ChildOutcome.
 */
#include "child_run.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

bool RunningAsRoot() { return ::geteuid() == 0; }

void GiveToOrdinaryUser(const std::string& path) {
    // lchown changes a symlink itself, not the file it points to.
    if (RunningAsRoot()) (void)::lchown(path.c_str(), kOrdinaryUid, kOrdinaryGid);
}

namespace {

void SendAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // An interrupted write is tried again, and any other failure drops the rest of the text.
        if (n <= 0 && errno != EINTR) return;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
}

}  // namespace

ChildOutcome InChild(const std::function<std::string()>& step, bool asOrdinaryUser, int seconds) {
    int channel[2];
    if (::pipe(channel) != 0) return {false, std::string("no pipe: ") + std::strerror(errno)};
    const pid_t child = ::fork();
    if (child < 0) return {false, std::string("no fork: ") + std::strerror(errno)};
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(static_cast<unsigned>(seconds));  // ends the child even if the parent's watch fails
        // The order matters: after setuid the process would lack the privilege to change its
        // groups.
        if (asOrdinaryUser && RunningAsRoot() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryGid) != 0 || ::setuid(kOrdinaryUid) != 0)) {
            SendAll(channel[1], std::string("could not become an ordinary user: ") + std::strerror(errno));
            ::_exit(2);
        }
        SendAll(channel[1], step());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string text;
    // Two seconds of slack let the child's own alarm go first: with 10 seconds, the alarm comes at
    // 10 and the parent gives up at 12.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds + 2);
    bool late = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        pollfd watch{channel[0], POLLIN, 0};
        // A timeout or an interrupted poll goes back to the top, where the time left is worked out
        // afresh.
        if (::poll(&watch, 1, static_cast<int>(left.count())) <= 0) continue;
        char piece[512];
        const ssize_t n = ::read(channel[0], piece, sizeof piece);
        if (n < 0 && errno == EINTR) continue;
        // Zero means end of file, which can come only because the parent closed its own copy of
        // the write end.
        if (n <= 0) break;
        text.append(piece, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    // Killing comes before waitpid, which would otherwise block on a child still running.
    if (late) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !late) return {true, text};
    if (WIFSIGNALED(status)) {
        return {false, "the step did not end within " + std::to_string(seconds) + " s (signal " +
                           std::to_string(WTERMSIG(status)) + ") " + text};
    }
    return {false, text};
}
