/*
 * Starts and ends programs, and runs short tools to completion, reporting trouble as text. RunTool
 * holds its tool in a local ChildProcess, whose destructor ends it on each way out, including a
 * timeout.
 */
#include "child_process.h"

QString ChildProcess::Start(const QString& program, const QStringList& arguments,
                            const QProcessEnvironment& environment, const QString& directory) {
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    if (!directory.isEmpty()) process.setWorkingDirectory(directory);
    process.start();
    if (!process.waitForStarted(10000))
        return QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
    return QString();
}

void ChildProcess::End() {
    if (!Running()) return;
    process.terminate();
    if (process.waitForFinished(3000)) return;
    process.kill();
    // A kill also needs a wait, so that QProcess notices the end before it is destroyed. With both
    // waits, End can block for about 6 seconds.
    process.waitForFinished(3000);
}

QByteArray RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                   QString& why, int milliseconds) {
    ChildProcess tool;
    why = tool.Start(program, arguments, environment);
    if (!why.isEmpty()) return {};
    if (!tool.WaitForEnd(milliseconds)) {
        why = QStringLiteral("%1 %2 did not finish within %3 ms").arg(program, arguments.join(' ')).arg(milliseconds);
        return {};
    }
    QProcess& process = tool.Process();
    const QByteArray out = process.readAllStandardOutput();
    // A failed tool's output is still returned below, so callers must judge success by why and not
    // by the bytes.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        why = QStringLiteral("%1 %2 failed (exit code %3): %4")
                  .arg(program, arguments.join(' '))
                  .arg(process.exitCode())
                  .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    }
    return out;
}
