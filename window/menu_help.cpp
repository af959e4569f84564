// The menu down the window's left side, the help panel that pauses the
// game, and the presses that close the panel.
#include <QMouseEvent>

#include "program_end.h"
#include "logic.h"
#include "sprite.h"
#include "visual.h"

void visual::WatchMenu() {
    for (Sprite* zone : {start, options, exit, help}) {
        zone->setMouseTracking(true);
        zone->installEventFilter(this);
    }
    for (Sprite* highlight : {start0, options0, exit0, help0}) highlight->installEventFilter(this);
}

// Qt sends a double click for a fast second press of any button, in place
// of its press. Only the second press of the left button is a double click
// to the game, and off the board nothing takes double clicks: that press is
// lost. The other buttons' second presses stay presses.
bool visual::LostDoubleClick(QEvent* event) {
    return event->type() == QEvent::MouseButtonDblClick &&
           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

bool visual::IsPress(QEvent* event) {
    const QEvent::Type type = event->type();
    return type == QEvent::MouseButtonPress || (type == QEvent::MouseButtonDblClick && !LostDoubleClick(event));
}

// A click: the left button goes down on a control and comes up on it again.
// A double click is no going down: the release after it makes no click.
bool visual::IsClick(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (type != QEvent::MouseButtonRelease) {
        pressed = watched;
        return false;
    }
    const bool click = pressed == watched && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    pressed = nullptr;
    return click;
}

bool visual::MenuEvent(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool lost = LostDoubleClick(event);
    const bool press = IsPress(event);
    const bool release = type == QEvent::MouseButtonRelease;

    if (watched == start || watched == options || watched == exit || watched == help) {
        if (type == QEvent::MouseMove) {
            if (watched == start) Hover(start0, {exit0, options0, help0});
            if (watched == options) Hover(options0, {start0, exit0, help0});
            if (watched == exit) Hover(exit0, {start0, options0, help0});
            if (watched == help) Hover(help0, {start0, options0, exit0});
            return true;
        }
        if (lost) return true;
        if (watched != exit) return false;  // a press on the other zones reaches the background
        // Only the left button clicks the EXIT zone; the others' presses
        // reach the background, as on every other zone.
        if (press && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        if (IsClick(watched, event)) {
            EndProgramNow();  // the exit that saves nothing
        }
        return press || release;
    }

    if (watched == start0 || watched == exit0) {
        if (IsClick(watched, event) && pLogic) {
            MessageOff();
            if (watched == start0) {
                pLogic->StartPressed();
            } else {
                pLogic->ExitPressed();
            }
        }
        return lost || press || release;
    }

    if (watched == options0 || watched == help0) {
        if (press) {
            if (watched == options0) {
                MessageOff();
            } else {
                HelpToggle();
            }
        }
        return lost || press || release;
    }

    // The help panel and its labels.
    if (IsClick(watched, event)) MessageOff();
    return lost || press || release;
}

void visual::Hover(Sprite* own, std::array<Sprite*, 3> others) {
    if (!own->isHidden()) return;  // already lit: nothing, not even the sound
    own->show();
    PlayCue("down.wav", false);
    for (Sprite* other : others) other->hide();
}

void visual::HelpToggle() {
    if (MessageVisible()) {
        MessageOff();
        return;
    }
    message->show();
    Yield();
    PlayCue("leavme.wav", true);  // the help tune, until the next cue
}

// A press where no control of the window takes it.
void visual::mousePressEvent(QMouseEvent*) { MessageOff(); }
void visual::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!LostDoubleClick(event)) MessageOff();
}
