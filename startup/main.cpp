// Pexara: hands over to the entry module, then lives in the event loop.
#include <QApplication>
#include <QIcon>
#include <cstdlib>

#include "entry.h"
#include "globals.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Should a library end the process (Qt does when the X server goes away),
    // end it at once: tearing the windows down would talk to a display that is gone.
    std::atexit([] { std::_Exit(EXIT_FAILURE); });
    application.setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));  // the program's own icon too
    Startup::Main();
    application.exec();
    // The loop ends only when the windows are closed from outside the game:
    // end at once, as the game's own ends do, with the windows still in place.
    Startup::EndProgram();
}
