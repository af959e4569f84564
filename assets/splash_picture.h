#pragma once
// The splash, 293 x 221, 8 bits a pixel with a palette: the title in two
// centred lines over a line of small text, on black, every letter casting a
// dark green shadow one pixel right and down.

#include <QImage>

QImage SplashPicture();
