#include "entry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "desktop_start_up.h"
#include "globals.h"
#include "logic.h"
#include "program_folder.h"

namespace Startup {

void Main(const ScreenMetric& metric, const BoxRunner& run, PlayFormLoader load) {
    iTwipsX = TwipsPerPixel(metric.logicalDpiX, metric.devicePixelRatio);
    iTwipsY = TwipsPerPixel(metric.logicalDpiY, metric.devicePixelRatio);
    if (!DisplayAccepted(iTwipsX, iTwipsY)) {
        ShowDisplayMessage(run);
        EndProgram();
    }

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The folder's own bytes: a name that is not valid text would not survive
    // a trip through a QString. A slash, not the backslash of the game's
    // Windows home: that would make every file name wrong here.
    std::string why;
    const auto folder = ProgramFolder::Find(why);
    if (!folder) {
        // Without it every file name would point elsewhere: end before one is touched.
        std::fprintf(stderr, "Pexara cannot find the folder it was started from (%s), so it ends.\n", why.c_str());
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    sPath = *folder == "/" ? *folder : *folder + "/";
    loadPlayForm = std::move(load);
    oLogic = std::make_unique<logic>(TheStartUp());
    QCoreApplication::processEvents();
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace Startup
