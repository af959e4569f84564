// The soak plays without the start-up: the game object's start-up members
// are stand-ins, and the exit must never be reached.
#include <gtest/gtest.h>

#include "logic.h"

void logic::VisualInitDone() {}
void logic::splashDone() {}
void logic::ExitPressed() { ADD_FAILURE() << "the automatic player reached the exit"; }
