#pragma once
// The real play window with what a long automatic game needs around it: the
// tick at its 4 ms floor, the boxes drawn from a seed so a run replays, and
// a hook in every yield where the player may act in the middle of a tick.

#include <cstdint>
#include <functional>
#include <random>

#include "game_services.h"
#include "visual.h"

// The services of the soak: the real cues and yield, draws from a seed.
class SoakServices : public GameServices {
public:
    SoakServices(unsigned seed, QString folder);

    // Draws from the seed; the clock never reseeds them. Counts the runs of the tick routine.
    void Reseed() override;
    double Rnd() override;
    // Runs onYield, then lets pending events run, as the real yield does.
    void Yield() override;

    std::function<void()> onYield;
    // How many yields are under way now: 0 at the top of the event loop.
    int YieldDepth() const { return iYieldDepth; }

    long tickRuns = 0;  // runs of the tick routine that were not paused, nested ones included
    long yields = 0;

protected:
    bool drewSides = false;

private:
    std::mt19937 draws;
    int iYieldDepth = 0;
};

// The window on the soak's services; the services come first, so they outlive it.
class SoakWindow : public SoakServices, public visual {
public:
    SoakWindow(unsigned seed, QString folder);

    // The game asks for 333 ms at each new game and 10 % less at each level:
    // every interval is the floor, the shortest the game ever reaches.
    static constexpr std::int32_t kFloorMs = 4;
    void SetTimer1Interval(std::int32_t milliseconds) override;

    // Counts the boxes that come onto the board: the first painting after a draw of sides.
    void PaintTemp(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown, std::int16_t iLeft,
                   std::int16_t iRight) override;

    long boxes = 0;  // boxes that came onto the board
};
