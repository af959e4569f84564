// Stand-ins for the start-up members of the game object, for the window's tests.
#include "logic.h"
#include "startup_calls.h"

StartupCalls& Calls() {
    static StartupCalls calls;
    return calls;
}

void ResetCalls() { Calls() = StartupCalls{}; }

void logic::VisualInitDone() {
    ++Calls().visualInitDone;
    if (Calls().onVisualInitDone) Calls().onVisualInitDone();
}

void logic::splashDone() { ++Calls().splashDone; }

void logic::ExitPressed() {
    ++Calls().exitPressed;
    if (Calls().onExitPressed) Calls().onExitPressed();
}
