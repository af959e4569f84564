#pragma once
// A program the test started, and only that one: ended (asked first, then
// killed) when the object goes, so a failing test leaves nothing running.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { End(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts program with arguments in directory (empty: the test's own) and
    // environment; returns an empty string, or why it could not start.
    QString Start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  const QString& directory = QString());
    bool Running() const { return process.state() != QProcess::NotRunning; }
    // Waits up to milliseconds for the program to end by itself.
    bool WaitForEnd(int milliseconds) { return !Running() || process.waitForFinished(milliseconds); }
    // SIGTERM, a short wait, then SIGKILL; nothing if it has ended.
    void End();
    QProcess& Process() { return process; }

private:
    QProcess process;
};

// Runs a short helper (xdotool, xwd) to its end; returns its standard output,
// or sets why (an empty why means it ran and exited 0).
QByteArray RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                   QString& why, int milliseconds = 10000);
