#pragma once
// A private X server (Xvfb) on a display it picks itself, with the tools the
// test uses on it: xwd to read the screen, xdotool to play.

#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>

#include "child_process.h"

using Clock = std::chrono::steady_clock;

// One reading of the screen. The screen was in this state at some instant
// between taken and read.
struct Shot {
    QImage screen;
    Clock::time_point taken;
    Clock::time_point read;
};

class XDisplay {
public:
    // Starts Xvfb with one screen of size x 24 bits; returns an empty string,
    // or why there is no server.
    QString Start(int width, int height);
    // Ends the server, as if the display went away under its programs.
    void Stop() { server.End(); }
    // The display, ":N".
    const QString& Name() const { return name; }
    // This environment with DISPLAY set to the private server and no platform
    // chosen for Qt, so a program started in it draws on the server.
    QProcessEnvironment Environment() const;
    // The whole screen now; a null screen and why on failure.
    Shot Read(QString& why) const;
    // Runs xdotool with arguments; returns its output, why set on failure.
    QByteArray Xdotool(const QStringList& arguments, QString& why) const;

private:
    ChildProcess server;
    QString name;
};
