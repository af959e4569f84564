#pragma once
// The three mouse pointers, 32 x 32 and transparent around their shapes: the
// window's arrow, the board's down arrow and the menu's hand. Their hot spots
// are in pointers.h.

#include "named_picture.h"

// arrow, downarrow, hand.
Pictures PointerPictures();
