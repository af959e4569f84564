// The menu down the window's left side, the help panel that pauses the
// game, and the presses that close the panel.
#include <QMouseEvent>

#include "control_events.h"
#include "program_end.h"
#include "logic.h"
#include "sprite.h"
#include "visual.h"

void visual::WatchMenu() {
    // Each hover zone lights its own item and puts out the other three.
    for (Sprite* zone : {start, options, exit, help}) zone->setMouseTracking(true);
    ControlEvents::Install(start, [this](QEvent* event) { return ZoneEvent(start0, {exit0, options0, help0}, event); });
    ControlEvents::Install(options, [this](QEvent* event) { return ZoneEvent(options0, {start0, exit0, help0}, event); });
    ControlEvents::Install(help, [this](QEvent* event) { return ZoneEvent(help0, {start0, options0, exit0}, event); });
    ControlEvents::Install(exit, [this](QEvent* event) { return ExitZoneEvent(event); });

    ControlEvents::Install(start0, [this](QEvent* event) {
        return CommandItemEvent(start0, event, [this] { pLogic->StartPressed(); });
    });
    ControlEvents::Install(exit0, [this](QEvent* event) {
        return CommandItemEvent(exit0, event, [this] { pLogic->ExitPressed(); });
    });
    ControlEvents::Install(options0, [this](QEvent* event) {
        if (IsPress(event)) MessageOff();
        return TakesButton(event);
    });
    ControlEvents::Install(help0, [this](QEvent* event) {
        if (IsPress(event)) HelpToggle();
        return TakesButton(event);
    });
}

void visual::WatchHelpPanel(QWidget* part) {
    // A click on the panel or on any of its lines puts the panel out.
    ControlEvents::Install(part, [this, part](QEvent* event) {
        if (IsClick(part, event)) MessageOff();
        return TakesButton(event);
    });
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

bool visual::TakesButton(QEvent* event) {
    return LostDoubleClick(event) || IsPress(event) || event->type() == QEvent::MouseButtonRelease;
}

bool visual::ZoneEvent(Sprite* own, std::array<Sprite*, 3> others, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        Hover(own, others);
        return true;
    }
    return LostDoubleClick(event);  // a press on a zone reaches the background
}

bool visual::ExitZoneEvent(QEvent* event) {
    if (ZoneEvent(exit0, {start0, options0, help0}, event)) return true;
    // Only the left button clicks the EXIT zone; the others' presses
    // reach the background, as on every other zone.
    const bool press = IsPress(event);
    if (press && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    if (IsClick(exit, event)) {
        EndProgramNow();  // the exit that saves nothing
    }
    return press || event->type() == QEvent::MouseButtonRelease;
}

bool visual::CommandItemEvent(Sprite* item, QEvent* event, const std::function<void()>& command) {
    if (IsClick(item, event) && pLogic) {
        MessageOff();
        command();
    }
    return TakesButton(event);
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
