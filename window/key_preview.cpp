#include "key_preview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget& window, std::function<bool(int key)> keyDown)
    : QObject(&window), window(window), keyDown(std::move(keyDown)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // Keys meant for another window (the quit question among them) pass by.
    if (static_cast<QWidget*>(watched)->window() != &window) return false;
    return keyDown(static_cast<QKeyEvent*>(event)->key());
}
