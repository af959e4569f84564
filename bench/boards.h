#pragma once
// Boards that set the game up for one tick of a chosen kind, and a stand-in
// player that keeps a game going. Plain game-object calls: they work on the
// real window and on the recorder alike.

#include <cstdint>

class logic;
class PlayWindow;
class Services;

enum class TickKind {
    stepDown,        // the falling box moves one row down an empty board
    landingNoLine,   // the box lands on row 1, no line: states 2, 3, 4, 5 and 1 in one tick
    lineMarked,      // a search that strikes a row of three upper pipes
    burning,         // three struck pipes burn
    vanishingFull,   // a full board: row 1 vanishes and 63 boxes drop into the gaps
    levelRise,       // the 30th vanished box raises the level
};

inline constexpr TickKind kAllTickKinds[] = {TickKind::stepDown, TickKind::landingNoLine, TickKind::lineMarked,
                                             TickKind::burning,  TickKind::vanishingFull, TickKind::levelRise};

// A short name for tables: "step_down", "landing_no_line", ...
const char* NameOf(TickKind kind);

// Starts a new game with the tick timer stopped and puts the board and the
// falling box in the state just before a tick of this kind, drawn on window.
// Ends with a yield, so that the set-up's own repaints are done.
void PrepareTick(logic& game, PlayWindow& window, Services& services, TickKind kind);

// Plays like someone who keeps the board low: a box that has just entered
// goes over the column with the fewest boxes.
void SteerToLowestColumn(logic& game);
