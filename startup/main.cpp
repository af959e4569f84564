// Pexara: hands over to the entry module, then lives in the event loop.
#include <QApplication>

#include "entry.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Startup::Main();
    return application.exec();
}
