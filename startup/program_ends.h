#pragma once
// How the program ends when it is not the game that ends it. Every such end
// says why in one line on stderr where it still can; a closed terminal or a
// pipe whose reader has gone ends nothing, and a message that cannot be
// written is dropped.

namespace Startup {

// Before the application is made: ignores SIGPIPE and SIGHUP, says why on
// SIGTERM and SIGINT, takes Qt's messages, and says why when a library ends
// the process with exit().
void PrepareEnds();
// Around the application's construction: until StartedOnDisplay, Qt's
// messages are held back, and a failure to open a display ends the program
// with one sentence and status 1 instead of Qt's abort.
void StartedOnDisplay();
// The event loop returned, which no end of the game does: says so and ends.
[[noreturn]] void EventLoopEnded(int code);

}  // namespace Startup
