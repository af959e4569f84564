// Keys and the pointer over the board, each turned into one command of the
// game, and the tick relay. The handlers keep no state and test nothing of
// the game: each command decides for itself whether it acts.
#include <cmath>

#include <QMouseEvent>

#include "logic.h"
#include "sprite.h"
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

bool visual::eventFilter(QObject* watched, QEvent* event) {
    if (watched == center || watched == boxtemp1 || (watched->parent() == center && qobject_cast<Sprite*>(watched)))
        return BoardEvent(watched, event);
    return MenuEvent(watched, event);
}

// The board, a box quarter or the falling box. A disabled board gives
// nothing to itself or to its sprites.
bool visual::BoardEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    auto* control = static_cast<QWidget*>(watched);
    if (!control->isEnabled() || !pLogic) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);

    if (type == QEvent::MouseMove) {
        const auto pitch = static_cast<std::int16_t>(42 * twips.x);
        if (watched == center) {
            const float x = static_cast<float>(mouse->position().x()) * static_cast<float>(twips.x);
            pLogic->MouseToCol(static_cast<std::int16_t>(std::floor(x / static_cast<float>(pitch)) + 1));
        } else if (watched != boxtemp1) {
            // A quarter names its own cell's column wherever the pointer is on it, or has gone since.
            const float left = static_cast<float>(control->x() * twips.x);
            pLogic->MouseToCol(static_cast<std::int16_t>(std::nearbyint(left / static_cast<float>(pitch) + 1)));
        }
        return true;  // the falling box has no move handler
    }

    // A fast second press comes as a double click in place of its press:
    // it stands for that press, so every left press turns the box once.
    switch (mouse->button()) {
    case Qt::LeftButton: pLogic->RotateKeyPressed(); break;
    case Qt::RightButton:
        if (watched == center) {
            pLogic->DownMousePressed();  // the drop, from the bare board only
        } else {
            pLogic->DownKeyPressed();
        }
        break;
    default: break;
    }
    return true;
}
