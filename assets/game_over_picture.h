#pragma once
// The game-over picture, 200 x 200: "GAME" over "OVER" in pale yellow rounded
// capitals with a thin green rim, on very dark blue.

#include <QImage>

QImage GameOverPicture();
