#pragma once
// The window's tests link this in place of the start-up code: the game
// object's start-up members only count their calls and run a hook.

#include <functional>

struct StartupCalls {
    int visualInitDone = 0;
    int splashDone = 0;
    int exitPressed = 0;
    std::function<void()> onVisualInitDone;
    std::function<void()> onExitPressed;  // ExitPressed records and returns: the test goes on
};

// The one record, fresh for each test after Reset.
StartupCalls& Calls();
void ResetCalls();
