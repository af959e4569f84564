/*
 * Gives the window its game before Init and Show, then runs Qt events until it is exposed.
 */
#include "shown_game.h"

#include <QCoreApplication>
#include <QWindow>


void UseOffscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

ShownGame::ShownGame() {
    window.SetLogic(game);
    window.Init();
    window.Show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) QCoreApplication::processEvents();
}
