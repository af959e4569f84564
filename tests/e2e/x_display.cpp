#include "x_display.h"

#include "xwd_image.h"

QString XDisplay::Start(int width, int height) {
    // -displayfd 1: the server takes the first free display and writes its
    // number on its standard output once it accepts clients. -noreset: the
    // server resets each time its last client leaves, and a program that
    // connects during the reset is refused, which happened when a screen
    // reading ended just as the game started.
    const QString why = server.Start(QStringLiteral("Xvfb"),
                                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                      QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")},
                                     QProcessEnvironment::systemEnvironment());
    if (!why.isEmpty()) return why + QStringLiteral(" (is the xvfb package installed?)");
    QProcess& process = server.Process();
    QByteArray out;
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    while (!out.contains('\n') && Clock::now() < deadline && server.Running()) {
        process.waitForReadyRead(200);
        out += process.readAllStandardOutput();
    }
    bool number = false;
    const int display = out.trimmed().toInt(&number);
    if (!number) {
        return QStringLiteral("Xvfb gave no display number within 15 s: %1")
            .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed().right(500));
    }
    name = QStringLiteral(":%1").arg(display);
    return QString();
}

QProcessEnvironment XDisplay::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

Shot XDisplay::Read(QString& why) const {
    Shot shot;
    shot.taken = Clock::now();
    const QByteArray dump = RunTool(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")},
                                    Environment(), why);
    shot.read = Clock::now();
    if (why.isEmpty()) shot.screen = ReadXwd(dump, why);
    return shot;
}

QByteArray XDisplay::Xdotool(const QStringList& arguments, QString& why) const {
    return RunTool(QStringLiteral("xdotool"), arguments, Environment(), why);
}
