#pragma once
// What the game object asks of the play window: the drawing members, in the
// window's interface order, and the few controls the game sets or reads.
// The real window (window/visual.h) and the tests' recorder both implement it.

#include <cstdint>
#include <string>

#include "level_picture_table.h"

class logic;

class PlayWindow {
public:
    virtual ~PlayWindow() = default;

    // Hides every box quarter; the falling box and the beam segments stay. No yield.
    virtual void ClearBoxes() = 0;
    // Hides every beam segment; nothing else changes. No yield.
    virtual void ClearBugQuelms() = 0;
    // Builds the board's sprites, all hidden, sets the help panel's title,
    // yields once, then calls VisualInitDone on the game object.
    virtual void Init() = 0;
    // Hides the help panel (ending a pause) and plays "off.wav", on every call. No yield.
    virtual void MessageOff() = 0;
    // Puts the falling box on cell (iY, iX); shown or hidden stays as it was. Yields.
    virtual void MoveTemp(std::int16_t iY, std::int16_t iX) = 0;
    // Hides the cell's four box quarters. Yields.
    virtual void Remove(std::int16_t iY, std::int16_t iX) = 0;
    // Paints and shows the cell's quarters in the pattern PaintTemp last recorded. Yields.
    virtual void SaveTemp(std::int16_t iY, std::int16_t iX) = 0;
    // Shows the falling box on the cell in the pattern of its four codes (each 1 or 3,
    // at least two 3) and records the pattern number. Yields twice.
    virtual void PaintTemp(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown,
                           std::int16_t iLeft, std::int16_t iRight) = 0;
    // Paints and shows the cell's quarters from four side codes (1 none, 2 struck, 3 pipe). Yields.
    virtual void PaintChange(std::int16_t iY, std::int16_t iX, std::int16_t iUp, std::int16_t iDown,
                             std::int16_t iLeft, std::int16_t iRight) = 0;
    // Hides the falling box. Yields.
    virtual void RemoveTemp() = 0;
    // Shows beam segment iNr (1 left, 2 right, 3 upper, 4 lower) of the cell;
    // any other iNr shows nothing. Yields in every case.
    virtual void PaintQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) = 0;
    // Hides beam segment iNr of the cell; any other iNr hides nothing. Yields in every case.
    virtual void ClearQuelmCorr(std::int16_t iY, std::int16_t iX, std::int16_t iNr) = 0;
    // The write-only property visual.logic: the game object the window calls from now on.
    virtual void SetLogic(logic& game) = 0;

    // Controls. The interval read back is the one last set.
    virtual void SetTimer1Enabled(bool enabled) = 0;
    virtual void SetTimer1Interval(std::int32_t milliseconds) = 0;
    virtual std::int32_t Timer1Interval() const = 0;
    virtual void SetScoreCaption(const std::string& text) = 0;
    virtual void SetLevelCaption(const std::string& text) = 0;
    virtual void SetHiscoreCaption(const std::string& text) = 0;
    // The board shows a copy of one level picture behind its sprites.
    virtual void SetCenterPicture(LevelPicture picture) = 0;
    // A disabled board gives no pointer events to itself or its sprites; keys still arrive.
    virtual void SetCenterEnabled(bool enabled) = 0;
    virtual void SetGameOverVisible(bool visible) = 0;
    // Whether the help panel is shown: the game's pause.
    virtual bool MessageVisible() const = 0;
    // Shows the play window (not modal); it becomes the active window.
    virtual void Show() = 0;
};
