// The game object's start-up members for the benchmark programs, which build
// the play window themselves: no backdrop, no splash, no high-score file.
#include "globals.h"
#include "logic.h"

void logic::VisualInitDone() {}

void logic::splashDone() {}

void logic::ExitPressed() { Startup::EndProgram(); }
