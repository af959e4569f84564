#pragma once
// The real play window on Qt's offscreen platform, built as the program
// builds it (loaded, handed the game, its sprites made), shown and exposed,
// with a game object on it. Make the QApplication first, after UseOffscreen.

#include <QCoreApplication>
#include <QSize>

#include "game_services.h"
#include "logic.h"
#include "visual.h"

// Chooses the offscreen platform.
void UseOffscreen();

// The build folder is the program's directory, so the game plays the sound
// files beside build/pexara.
struct ShownGame {
    ShownGame();
    GameServices services{QCoreApplication::applicationDirPath() + "/"};
    visual window{QSize(1024, 768), services, Twips{}};
    logic game{window, services};
};
