#pragma once
// The program's entry: measures the display, refuses any but 15 twips per
// pixel, records the program's directory and creates the one game object.
// Returns with the backdrop and splash shown and the play window built; the
// program then lives in its event handlers.

#include "display_check.h"
#include "forms.h"

namespace Startup {

// With the primary screen, a real modal box and the real play window.
void Main();

// The same steps with the screen's metric, the run of the display check's
// box and the play window's load handed in. A refused display ends the
// program inside, after run has closed the box.
void Main(const ScreenMetric& metric, const BoxRunner& run, PlayFormLoader load);

}  // namespace Startup
