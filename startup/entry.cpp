#include "entry.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include "globals.h"
#include "logic.h"

namespace Startup {

void Main(const ScreenMetric& metric, const BoxRunner& run, PlayFormLoader load) {
    iTwipsX = TwipsPerPixel(metric.logicalDpiX, metric.devicePixelRatio);
    iTwipsY = TwipsPerPixel(metric.logicalDpiY, metric.devicePixelRatio);
    if (!DisplayAccepted(iTwipsX, iTwipsY)) {
        ShowDisplayMessage(run);
        EndProgram();
    }

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // A slash, not the backslash of the game's Windows home: that would make
    // every file name wrong here.
    sPath = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/";
    loadPlayForm = std::move(load);
    oLogic = std::make_unique<logic>();
    QCoreApplication::processEvents();
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace Startup
