#pragma once
// The game object: the board's four side grids, the falling box, the tick
// state machine, the counters, and the commands the play window forwards.
// It never draws: every change reaches the screen through PlayWindow.

#include <array>
#include <cstdint>

class PlayWindow;
class ProgramStartUp;
class Services;

// One side of every cell, indexed [row 0..10][column 0..7]; row 0 and column 0
// stay 0. Codes: 0 no box, 1 no pipe, 2 pipe struck (burns next tick), 3 pipe.
using SideGrid = std::array<std::array<std::int16_t, 8>, 11>;

class logic {
public:
    // Headless: the game plays against any window and services (tests,
    // benchmarks). Without a start-up there is no splash timer, no
    // high-score file and no end: those members do only their window's part.
    logic(PlayWindow& window, Services& services);
    // Headless with a start-up of the caller's, for the members that frame a run.
    logic(PlayWindow& window, Services& services, ProgramStartUp& startUp);
    // The program's own: shows the backdrop with the splash, loads the play
    // window through the start-up and builds its sprites.
    explicit logic(ProgramStartUp& startUp);

    logic(const logic&) = delete;
    logic& operator=(const logic&) = delete;

    // Public members, in the order of the game object's interface.
    void ClearBoxes();          // empties all 70 cells and hides every box quarter; no yield
    // The steering commands act only while a box falls on a free cell (not
    // while its landing is being drawn).
    void DownKeyPressed();      // while a box falls: one tick now, then the timer restarts
    void ExitPressed();         // writes HI.SCO, closes the help panel, ends the program
    void LeftKeyPressed();      // while a box falls: one column left when that cell is free
    void MouseToCol(std::int16_t iX);  // while a box falls: toward column iX over free cells
    void Remove(std::int16_t iY, std::int16_t iX);  // empties the cell, hides its quarters
    void RightKeyPressed();     // while a box falls: one column right when that cell is free
    void RotateKeyPressed();    // while a box falls: a quarter turn
    void DownMousePressed();    // while a box falls: drop onto the stack, one tick, timer restart
    void RotateTemp();          // quarter turn clockwise of the falling box's sides, repainted
    void SaveTemp();            // writes the falling box into its cell and has it painted
    void splashDone();          // shows the play window, reads the high score
    void VisualInitDone();      // starts the splash timer
    void StartPressed();        // a new game, in any state; no yield
    void Timer();               // the tick: one run of the state machine

    // True while a run of Timer is under way, nested runs included. The tick
    // timer's relay starts no tick then: a tick never begins inside another's yield.
    bool TickRunning() const { return iRunDepth > 0; }

    // Fields, in declaration order. All start at 0.
    SideGrid iBoxUp{};
    SideGrid iBoxDown{};
    SideGrid iBoxLeft{};
    SideGrid iBoxRight{};
    std::int16_t iTempX = 0;
    std::int16_t iTempY = 0;
    std::int16_t iState = 0;
    std::int16_t iTempUp = 0;
    std::int16_t iTempDown = 0;
    std::int16_t iTempLeft = 0;
    std::int16_t iTempRight = 0;
    std::int16_t iLevel = 0;
    std::int32_t lScore = 0;
    std::int16_t iCount = 0;
    std::int16_t iHiScore = 0;

    // Games started so far. A tick that yields and comes back to a different
    // game stops there, so no step of the old game runs on the new one.
    std::uint32_t GamesStarted() const { return iGames; }

private:
    PlayWindow& visual() { return *pVisual; }
    Services& services() { return *pServices; }

    void NewBox();
    void FallOrLand();
    void SearchLines();
    void Burn();
    bool BurnPipe(SideGrid& grid, std::int16_t iY, std::int16_t iX, std::int16_t iNr, bool scoreFirst,
                  std::uint32_t game);
    void VanishAndClose();
    void RaiseLevel();
    void RaiseHiScore();
    bool CheckLine(SideGrid& grid, std::int16_t iNr, std::int16_t aY, std::int16_t aX,
                   std::int16_t dY, std::int16_t dX, std::uint32_t game);
    void Mark(SideGrid& grid, std::int16_t iY, std::int16_t iX, std::int16_t iNr, std::uint32_t game);
    void PaintCell(std::int16_t iY, std::int16_t iX);
    void AddScore(std::int32_t points);
    // A yield let a start command in: the interrupted step must stop.
    bool NewGameSince(std::uint32_t game) const { return iGames != game; }
    bool Taken(std::int16_t iY, std::int16_t iX) const { return iBoxUp[iY][iX] != 0; }
    bool Resting() const { return iTempY == 1 || Taken(iTempY - 1, iTempX); }
    // A box falls and is still the player's: between its landing and the end
    // of the landing's drawing the tick holds iState 2 while the box already
    // stands in its cell, and a command then would land it twice.
    bool Steerable() const { return iState == 2 && !Taken(iTempY, iTempX); }
    void RestartTickTimer();

    PlayWindow* pVisual = nullptr;
    Services* pServices = nullptr;
    ProgramStartUp* pStartUp = nullptr;
    std::uint32_t iGames = 0;
    std::int32_t iRunDepth = 0;

};
