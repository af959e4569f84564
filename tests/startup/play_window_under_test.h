#pragma once
// The play window the start-up tests bring up: the real one.

#include "visual.h"

using PlayWindowUnderTest = visual;

// The play window brought up last, as the program's own type.
visual& ThePlayWindow();
