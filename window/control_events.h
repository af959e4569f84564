#pragma once
// One control's own event handler: it sees the events of that control alone
// and says whether it took each, so no other control's handling reaches it.

#include <QObject>
#include <functional>

class QEvent;

class ControlEvents : public QObject {
    Q_OBJECT
public:
    // True from the handler takes the event; false lets the control and its parents have it.
    using Handler = std::function<bool(QEvent* event)>;

    // Installs handler on control, which owns it from then on.
    static void Install(QObject* control, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ControlEvents(QObject* control, Handler handler);

    QObject* control;
    Handler handler;
};
