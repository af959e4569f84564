// Keys and the pointer over the board, each turned into one command of the
// game, and the tick relay. The handlers keep no state and test nothing of
// the game: each command decides for itself whether it acts.
#include <cmath>

#include <QMouseEvent>

#include "board_geometry.h"
#include "logic.h"
#include "sprite.h"
#include "sprite_board.h"
#include "visual.h"

bool visual::KeyDown(int key) {
    if (!pLogic) return false;
    switch (key) {  // the key alone: modifiers make no difference
    case Qt::Key_Up: pLogic->RotateKeyPressed(); return true;
    case Qt::Key_Down: pLogic->DownKeyPressed(); return true;
    case Qt::Key_Left: pLogic->LeftKeyPressed(); return true;
    case Qt::Key_Right: pLogic->RightKeyPressed(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: pLogic->StartPressed(); return true;  // the help panel stays as it is
    case Qt::Key_Escape:
        // The tick timer runs on behind the question.
        if (askQuit() == QMessageBox::Yes) {
            MessageOff();
            pLogic->ExitPressed();
        }
        return true;
    default: return false;
    }
}

void visual::Tick() {
    // A timeout taken in a yield of a running tick starts no second tick inside it.
    if (pLogic && !pLogic->TickRunning()) pLogic->Timer();
}

// The bare board (sprite -1), a box quarter or the falling box; a beam
// segment, which has no handlers, leaves its events to the board beneath.
// A disabled board gives nothing to itself or to its sprites: the board,
// being disabled, gets no pointer events at all.
bool visual::BoardEvent(int sprite, QMouseEvent* mouse) {
    const QEvent::Type type = mouse->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    if (!pLogic) return false;
    const BoardSprite* on = sprite >= 0 ? &center->At(sprite) : nullptr;
    const bool fallingBox = sprite >= 0 && sprite == boxtemp1;
    const bool quarter = on && !fallingBox && on->name.startsWith(QLatin1String("box1("));
    if (!quarter && !fallingBox) on = nullptr;  // the bare board

    if (type == QEvent::MouseMove) {
        const auto pitch = static_cast<std::int16_t>(board::kPitch * twips.x);
        if (!on) {
            const float x = static_cast<float>(mouse->position().x()) * static_cast<float>(twips.x);
            pLogic->MouseToCol(static_cast<std::int16_t>(std::floor(x / static_cast<float>(pitch)) + 1));
        } else if (quarter) {
            // A quarter names its own cell's column wherever the pointer is on it, or has gone since.
            const float left = static_cast<float>(on->x() * twips.x);
            pLogic->MouseToCol(static_cast<std::int16_t>(std::nearbyint(left / static_cast<float>(pitch) + 1)));
        }
        return true;  // the falling box has no move handler
    }

    // A fast second press comes as a double click in place of its press:
    // it stands for that press, so every left press turns the box once.
    switch (mouse->button()) {
    case Qt::LeftButton: pLogic->RotateKeyPressed(); break;
    case Qt::RightButton:
        if (!on) {
            pLogic->DownMousePressed();  // the drop, from the bare board only
        } else {
            pLogic->DownKeyPressed();
        }
        break;
    default: break;
    }
    return true;
}
