// Starts a program in the X server of $DISPLAY and measures, from outside,
// how long a key press takes to change the screen: the key goes in through
// the XTest extension, and the screen is read back until a pixel of the
// box under the key's effect has changed.
//
//   key_latency --ready NAME:X,Y,W,H:R,G,B:COUNT [--start KEY] --grid X,Y
//               --presses N --key KEY -- PROGRAM ARGS...
//
// The box is found on a grid of 7 x 10 cells of 40 x 40 pixels at a pitch of
// 42, from the screen point X,Y: the one cell drawn mostly in #000033. With
// --start the key is pressed first and again whenever no single box is
// found or a press changed nothing (a box that looks the same turned).
// Prints one key_us=... line per press measured, then the program's end.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "screen_watch.h"

namespace {

using Clock = std::chrono::steady_clock;

int Usage() {
    std::fprintf(stderr,
                 "usage: key_latency --ready NAME:X,Y,W,H:R,G,B:COUNT [--start KEY] --grid X,Y --presses N --key KEY"
                 " -- PROGRAM ARGS...\n");
    return 2;
}

void Press(Display* display, KeyCode code) {
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

int main(int argc, char** argv) {
    WatchedPatch ready;
    std::string startKey, key = "Up";
    int gridX = 0, gridY = 0, presses = 56;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (option == "--ready") {
            if (!ParseWatchedPatch(value, ready)) return Usage();
        } else if (option == "--start") {
            startKey = value;
        } else if (option == "--grid") {
            if (std::sscanf(value, "%d,%d", &gridX, &gridY) != 2) return Usage();
        } else if (option == "--presses") {
            presses = std::atoi(value);
        } else if (option == "--key") {
            key = value;
        } else {
            return Usage();
        }
    }
    if (i + 1 >= argc || ready.count == 0) return Usage();

    ScreenWatch screen;
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!screen.Open() || !display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "key_latency: no X display with the XTest extension\n");
        return 1;
    }
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
    const KeyCode start = startKey.empty() ? 0 : XKeysymToKeycode(display, XStringToKeysym(startKey.c_str()));

    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[i + 1], argv + i + 1);
        std::perror(argv[i + 1]);
        _exit(127);
    }
    const auto giveUp = Clock::now() + std::chrono::seconds(30);
    while (screen.Count(ready.rect, ready.colour) < ready.count && Clock::now() < giveUp) Sleep(0.002);
    Sleep(1.0);  // the bring-up's last steps settle first

    const ScreenColour navy{0, 0, 51};
    const auto findBox = [&](ScreenRect& box) {
        int found = 0;
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 7; ++column) {
                const ScreenRect cell{gridX + 42 * column, gridY + 42 * row, 40, 40};
                if (screen.Count(cell, navy) > 800) {
                    box = cell;
                    ++found;
                }
            }
        }
        return found == 1;
    };

    int measured = 0, misses = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    if (start) Press(display, start);
    while (measured < presses && Clock::now() < deadline) {
        ScreenRect box;
        if (!findBox(box)) {
            // No box yet, or more than one: a new game clears the board.
            if (start && ++misses % 20 == 0) Press(display, start);
            Sleep(0.02);
            continue;
        }
        const std::uint64_t before = screen.Checksum(box);
        const auto sent = Clock::now();
        Press(display, code);
        bool changed = false;
        Clock::time_point seen;
        while (Clock::now() - sent < std::chrono::milliseconds(200)) {
            if (screen.Checksum(box) != before) {
                seen = Clock::now();
                changed = true;
                break;
            }
        }
        if (changed) {
            std::printf("key_us=%.1f\n", std::chrono::duration<double, std::micro>(seen - sent).count());
            ++measured;
        } else if (start) {
            Press(display, start);  // a box that looks the same turned: the next game's may not
        }
        Sleep(0.015);
    }
    kill(child, SIGTERM);
    int status = 0;
    for (int n = 0; n < 500 && waitpid(child, &status, WNOHANG) != child; ++n) Sleep(0.01);
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    std::printf("measured=%d\n", measured);
    return measured == presses ? 0 : 1;
}
