#pragma once
// The real play window on Qt's offscreen platform, built as the program
// builds it (loaded, handed the game, its sprites made), shown and exposed,
// with a game object on it. Make the QApplication first, after UseOffscreen.

#include <QSize>

#include "logic.h"
#include "visual.h"

// Chooses the offscreen platform and the build folder as the program
// directory, so the game plays the sound files beside build/pexara.
void UseOffscreen();
void FindSoundsBesideTheProgram();

struct ShownGame {
    ShownGame();
    visual window{QSize(1024, 768)};
    logic game{window, window};
};
