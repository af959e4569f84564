#pragma once
// The play window the start-up tests bring up.

#include "fake_play_window.h"

using PlayWindowUnderTest = FakePlayWindow;
