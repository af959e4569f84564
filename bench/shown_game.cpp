#include "shown_game.h"

#include <QCoreApplication>
#include <QFile>
#include <QWindow>

#include "globals.h"

void UseOffscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

void FindSoundsBesideTheProgram() {
    Startup::sPath = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/";
}

ShownGame::ShownGame() {
    window.SetLogic(game);
    window.Init();
    window.Show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) QCoreApplication::processEvents();
}
