#include "program_ends.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace Startup {

namespace {

bool starting = true;
std::string heldBack;     // Qt's messages while the application starts
std::string lastMessage;  // the last thing a library said, for an end it causes

// One write, its failure ignored: a reader that has gone must not end the game.
void Say(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::clearerr(stderr);
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const QString formatted = qFormatLogMessage(type, context, text);
    const std::string line = formatted.toLocal8Bit().toStdString() + "\n";
    if (type == QtFatalMsg) {
        if (starting) {
            const char* display = std::getenv("DISPLAY");
            const std::string which = display && *display ? "\"" + std::string(display) + "\"" : "not set";
            Say("Pexara could not open a display to show its windows (DISPLAY is " + which + ").\n");
        } else {
            Say("Pexara stopped on an error in a library it uses: " + formatted.toLocal8Bit().toStdString() + "\n");
        }
        std::_Exit(EXIT_FAILURE);
    }
    lastMessage = formatted.toLocal8Bit().toStdString();
    if (starting) {
        heldBack += line;
    } else {
        Say(line);
    }
}

void OnLibraryExit() {
    // The game's own ends never run this: they leave with _Exit. A library
    // does (Qt, when the X server goes away): end at once, since tearing the
    // windows down would talk to a display that is gone.
    Say("Pexara was ended by a library it uses" + (lastMessage.empty() ? "" : ", which said: " + lastMessage) +
        "; the high score of this run is not saved.\n");
    std::_Exit(EXIT_FAILURE);
}

extern "C" void OnEndSignal(int number) {
    // Only what is safe in a signal handler: one write, then the default end.
    const char* why = number == SIGTERM ? "Pexara was asked to end (SIGTERM); the high score of this run is not saved.\n"
                                        : "Pexara was interrupted (SIGINT); the high score of this run is not saved.\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, why, std::strlen(why));
    std::signal(number, SIG_DFL);
    std::raise(number);
}

}  // namespace

void PrepareEnds() {
    std::signal(SIGPIPE, SIG_IGN);  // writes to a gone reader fail instead
    std::signal(SIGHUP, SIG_IGN);   // a closed terminal leaves the game running
    std::signal(SIGTERM, OnEndSignal);
    std::signal(SIGINT, OnEndSignal);
    qInstallMessageHandler(OnMessage);
    std::atexit(OnLibraryExit);
}

void StartedOnDisplay() {
    starting = false;
    if (!heldBack.empty()) Say(heldBack);
    heldBack.clear();
}

void EventLoopEnded(int code) {
    Say("Pexara's event loop ended (code " + std::to_string(code) +
        ") while the game was running; the high score of this run is not saved.\n");
    std::_Exit(EXIT_FAILURE);
}

}  // namespace Startup
