// Pexara: hands over to the entry module, then lives in the event loop.
#include <cstdlib>

#include <QApplication>
#include <QIcon>

#include "entry.h"
#include "globals.h"
#include "program_ends.h"

int main(int argc, char* argv[]) {
    Startup::PrepareEnds();
    // Without shared-memory images Qt's X backing store needs no round trip
    // to the server before each paint: a key press reaches the screen sooner.
    // The player's own setting wins.
    setenv("QT_XCB_NO_MITSHM", "1", 0);
    QApplication application(argc, argv);  // with no display, ends here in one sentence
    Startup::StartedOnDisplay();
    application.setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));  // the program's own icon too
    Startup::Main();
    // The game's own ends leave from inside the loop; nothing should end it.
    Startup::EventLoopEnded(application.exec());
}
