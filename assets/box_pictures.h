#pragma once
// The box pictures, exact to the pixel: nine 20 x 20 quarter tiles, the eleven
// 40 x 40 pattern pictures laid out from them, and the two red beam pieces.

#include "named_picture.h"

// emp H V hv H0 v0 h0v hv0 h0v0, background #000033 with their grey or red bands.
Pictures QuarterTiles();
// p1 to p11: each the four tiles its box shows once landed, side by side.
Pictures PatternPictures();
// quelmv (4 x 2) and quelmh (2 x 4), solid red.
Pictures BeamPieces();
