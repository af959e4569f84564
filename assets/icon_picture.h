#pragma once
// The window's and the program's icon: 32 x 32 in the 16 standard colours, a
// shaded grey pipe down a navy field crossed by a red band.

#include <QImage>

QImage IconPicture();
