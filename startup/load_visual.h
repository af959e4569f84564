#pragma once
// Loads the real play window, visual.

#include "forms.h"

namespace Startup {
PlayForm LoadVisual(QSize screen);
}
