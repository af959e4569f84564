#pragma once
// Key preview: every key pressed while the play window is active reaches the
// window's key handler before any of its controls, so no child can swallow
// the arrow keys or Enter. Installed on the application.

#include <QObject>
#include <functional>

class QWidget;

class KeyPreview : public QObject {
    Q_OBJECT
public:
    // keyDown gets the key of every press (repeats too) aimed at window or one of its
    // controls; it returns whether it handled the key, which then goes no further.
    KeyPreview(QWidget& window, std::function<bool(int key)> keyDown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    std::function<bool(int)> keyDown;
};
