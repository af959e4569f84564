/*
 * Hands a control's events to a handler function through an event filter that is the control's
 * child and is destroyed with it.
 */
#include "control_events.h"

ControlEvents::ControlEvents(QObject* control, Handler handler)
    : QObject(control), control(control), handler(std::move(handler)) {}

void ControlEvents::Install(QObject* control, Handler handler) {
    control->installEventFilter(new ControlEvents(control, std::move(handler)));
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    return watched == control && handler(event);
}
