// Qt's floor: a program that opens one borderless 640 x 480 window, plain
// green, in the middle of the screen, and does nothing else.
#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, QColor(0, 102, 0));
    window.setPalette(ground);
    window.setAutoFillBackground(true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setGeometry((screen.width() - 640) / 2, (screen.height() - 480) / 2, 640, 480);
    window.show();
    return application.exec();
}
