// Pexara: hands over to the entry module, then lives in the event loop.
#include <QApplication>
#include <QIcon>

#include "entry.h"
#include "globals.h"
#include "program_ends.h"

int main(int argc, char* argv[]) {
    Startup::PrepareEnds();
    QApplication application(argc, argv);  // with no display, ends here in one sentence
    Startup::StartedOnDisplay();
    application.setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));  // the program's own icon too
    Startup::Main();
    // The game's own ends leave from inside the loop; nothing should end it.
    Startup::EventLoopEnded(application.exec());
}
