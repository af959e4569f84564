// Runs a program in the X server of $DISPLAY and watches it from outside.
//
//   whole_run bringup [--watch NAME:X,Y,W,H:R,G,B:COUNT]... -- PROGRAM ARGS...
//       Starts the program and, for each watch in turn, waits until at least
//       COUNT pixels of the rectangle have the colour. Prints start_ns and
//       NAME_ns (steady clock, -1 when it never came), then ends the program
//       and prints its peak resident memory.
//
//   whole_run session --ready NAME:X,Y,W,H:R,G,B:COUNT --changes X,Y,W,H
//                     --idle S --game S -- PROGRAM ARGS...
//       Starts the program, waits until it is ready, lets it idle for S
//       seconds, presses Enter, lets the game run S seconds, then quits it
//       with Esc and Y. Prints the CPU share of each stretch, whether the
//       --changes rectangle changed during the game, the program's own
//       resident memory at the game's end, the peak resident memory of the
//       whole run and how it ended.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "screen_watch.h"

namespace {

using Clock = std::chrono::steady_clock;

long long Nanoseconds(Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

// Waits until the watch is seen on screen; the moment it was, or nothing after timeout.
bool WaitFor(ScreenWatch& screen, const WatchedPatch& watch, pid_t child, Clock::time_point& seen, double timeout = 30) {
    const auto give_up = Clock::now() + std::chrono::duration<double>(timeout);
    while (Clock::now() < give_up) {
        if (screen.Count(watch.rect, watch.colour) >= watch.count) {
            seen = Clock::now();
            return true;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// CPU time of every thread of the process so far, in ns (the scheduler's own count).
long long CpuNanoseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long long total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            long long onCpu = 0;
            if (schedstat >> onCpu) total += onCpu;
        }
        closedir(dir);
    }
    return total;
}

// The CPU share of the process over the next seconds, in per cent of one core.
double CpuShare(pid_t pid, double seconds) {
    const long long before = CpuNanoseconds(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const long long used = CpuNanoseconds(pid) - before;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return 100.0 * static_cast<double>(used) / (elapsed * 1e9);
}

// Resident memory of the process's own: its anonymous pages and the shared
// images it hands the X server, without the libraries' file pages.
long PrivateKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long total = 0;
    while (status >> key) {
        long kb = 0;
        if ((key == "RssAnon:" || key == "RssShmem:") && status >> kb) total += kb;
        status.ignore(1 << 20, '\n');
    }
    return total;
}

void Keys(const char* keys) {
    const std::string command = std::string("xdotool key ") + keys;
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "whole_run: %s failed\n", command.c_str());
}

// Waits up to timeout for the child to end by itself, then kills it. True when it ended by itself.
bool Reap(pid_t child, double timeout, rusage& usage) {
    const auto give_up = Clock::now() + std::chrono::duration<double>(timeout);
    int status = 0;
    while (Clock::now() < give_up) {
        if (wait4(child, &status, WNOHANG, &usage) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, SIGKILL);
    wait4(child, &status, 0, &usage);
    return false;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: whole_run bringup [--watch NAME:X,Y,W,H:R,G,B:COUNT]... -- PROGRAM ARGS...\n"
                 "       whole_run session --ready NAME:X,Y,W,H:R,G,B:COUNT --changes X,Y,W,H --idle S --game S"
                 " -- PROGRAM ARGS...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    std::vector<WatchedPatch> watches;
    double idle = 10, game = 10;
    ScreenRect changes;
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        if (option == "--watch" || option == "--ready") {
            WatchedPatch watch;
            if (!ParseWatchedPatch(argv[++i], watch)) return Usage();
            watches.push_back(watch);
        } else if (option == "--changes") {
            if (std::sscanf(argv[++i], "%d,%d,%d,%d", &changes.x, &changes.y, &changes.width, &changes.height) != 4)
                return Usage();
        } else if (option == "--idle") {
            idle = std::atof(argv[++i]);
        } else if (option == "--game") {
            game = std::atof(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (i + 1 >= argc || (mode != "bringup" && mode != "session") || watches.empty()) return Usage();
    char** program = argv + i + 1;

    ScreenWatch screen;
    if (!screen.Open()) {
        std::fprintf(stderr, "whole_run: cannot open the X display\n");
        return 1;
    }

    const auto start = Clock::now();
    const pid_t child = Start(program);
    rusage usage{};

    if (mode == "bringup") {
        std::printf("start_ns=%lld\n", Nanoseconds(start));
        for (const WatchedPatch& watch : watches) {
            Clock::time_point seen;
            const bool ok = WaitFor(screen, watch, child, seen);
            std::printf("%s_ns=%lld\n", watch.name.c_str(), ok ? Nanoseconds(seen) : -1LL);
        }
        kill(child, SIGTERM);
        Reap(child, 5, usage);
        std::printf("peak_rss_kb=%ld\n", usage.ru_maxrss);
        return 0;
    }

    Clock::time_point seen;
    if (!WaitFor(screen, watches.front(), child, seen)) {
        std::fprintf(stderr, "whole_run: %s never came on screen\n", watches.front().name.c_str());
        kill(child, SIGKILL);
        Reap(child, 5, usage);
        return 1;
    }
    // The bring-up's last steps (the high-score file) settle first.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::printf("idle_cpu_pct=%.3f\n", CpuShare(child, idle));
    const std::uint64_t before = screen.Checksum(changes);
    Keys("Return");
    std::printf("game_cpu_pct=%.3f\n", CpuShare(child, game));
    std::printf("game_started=%d\n", screen.Checksum(changes) != before ? 1 : 0);
    std::printf("private_kb=%ld\n", PrivateKilobytes(child));
    Keys("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Keys("y");
    const bool ended = Reap(child, 5, usage);
    std::printf("ended=%s\n", ended ? "exit" : "killed");
    std::printf("peak_rss_kb=%ld\n", usage.ru_maxrss);
    return 0;
}
