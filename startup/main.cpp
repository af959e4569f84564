// Pexara: hands over to the entry module, then lives in the event loop.
#include <QApplication>
#include <QIcon>

#include "entry.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));  // the program's own icon too
    Startup::Main();
    return application.exec();
}
