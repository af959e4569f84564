#pragma once
// The play window's background, 640 x 480, and the lit menu pictures cut from it.

#include "named_picture.h"

// The dark green field with the title, the menu's balls and words, the board's
// frame with `firstLevel` (297 x 424) at the board's place, and the captions.
QImage BackgroundPicture(const QImage& firstLevel);

// start0, options0, exit0, help0: each the patch of `background` under its
// highlight, with only the ball repainted in its lighter colour.
Pictures LitMenuPictures(const QImage& background);
