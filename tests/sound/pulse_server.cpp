/*
 * Runs child processes with an adjusted environment and uses them to keep a PulseAudio server in a
 * temporary directory. PulseServer::Start makes the directory, spawns the server with its paths
 * pointing there, and tries the socket until a connection succeeds or the server ends. Stop ends
 * the process first and then deletes the directory with the log in it, so Log has to be read
 * before Stop.
 */
#include "pulse_server.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extra, int outFd, int errFd) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        // Compares up to and including the equals sign, so HOME=/x replaces an inherited
        // HOME=/root but leaves HOMEPATH=/root alone.
        for (const std::string& x : extra) replaced |= entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
        if (!replaced) environment.push_back(entry);
    }
    environment.insert(environment.end(), extra.begin(), extra.end());
    // These arrays point into arguments and environment, which must not change until exec. They
    // are built before fork because allocating in the child of a threaded process can hang on a
    // lock another thread held.
    std::vector<char*> argv, envp;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    // fork rather than posix_spawn: the child also ends when the test does,
    // however the test ends.
    const pid_t pid = fork();
    if (pid == 0) {
        // Survives the exec. Linux ties it to the thread that forked, so the child gets SIGTERM
        // when that thread ends, even if the process lives on.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (outFd >= 0) dup2(outFd, STDOUT_FILENO);
        if (errFd >= 0) dup2(errFd, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent; the caller still has a valid pid, and sees the failure as a child that
        // ended with 127.
        _exit(127);
    }
    return pid;
}

void EndProcess(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        // WNOHANG makes this a poll; a match also reaps the child, after which its pid may be
        // reused and must not be signalled.
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

namespace {

bool Connects(const std::string& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    // where is zeroed and the last byte is left out of the copy, so the path stays terminated.
    std::strncpy(where.sun_path, socketPath.c_str(), sizeof(where.sun_path) - 1);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof(where)) == 0;
    close(fd);
    return ok;
}

}  // namespace

std::string PulseServer::Start() {
    char pattern[] = "/tmp/pexara-pulse-XXXXXX";
    if (!mkdtemp(pattern)) return std::string("no private directory: ") + std::strerror(errno);
    directory = pattern;
    const std::string socketPath = directory + "/native";
    address = "unix:" + socketPath;

    const int log = open((directory + "/log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // As root the server runs when it is told not to be the system-wide one;
    // -n and the two modules make it load nothing else (no D-Bus, no devices).
    pid = Spawn({"pulseaudio", "--daemonize=no", "--system=no", "--use-pid-file=no", "--exit-idle-time=-1",
                 "--disallow-exit", "--disable-shm=yes", "-n", "--log-target=stderr",
                 "--load=module-null-sink sink_name=cues rate=48000 channels=2 format=s16le",
                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socketPath},
                {"XDG_RUNTIME_DIR=" + directory, "HOME=" + directory, "PULSE_RUNTIME_PATH=" + directory,
                 "PULSE_STATE_PATH=" + directory, "XDG_CONFIG_HOME=" + directory},
                -1, log);
    // The child has its own copy of the descriptor by now.
    if (log >= 0) close(log);
    if (pid < 0) return "pulseaudio could not be started (is it installed?)";
    for (int i = 0; i < 1000; ++i) {
        if (Connects(socketPath)) return {};
        // Tells an early exit from a slow start. The call has reaped the process, so pid is
        // cleared to keep Stop from signalling a number that may belong to another.
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return "pulseaudio ended at once: " + Log();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "pulseaudio took no clients within 10 s: " + Log();
}

void PulseServer::Stop() {
    EndProcess(pid);
    pid = -1;
    if (!directory.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
        // Makes a later Stop, the destructor's included, skip the removal.
        directory.clear();
    }
}

std::string PulseServer::Log() const {
    std::ifstream in(directory + "/log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
