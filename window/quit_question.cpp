#include "quit_question.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <xcb/xcb.h>

namespace {

// Swallows Esc on its way to the question (the box would answer No), and
// answers No when the question's X window is destroyed under it: Qt is not
// told, and would wait for an answer from a window that no longer exists,
// with every other window of the program blocked behind it.
class QuestionGuard : public QObject, public QAbstractNativeEventFilter {
public:
    explicit QuestionGuard(QMessageBox& question) : question(question) {
        QCoreApplication::instance()->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~QuestionGuard() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        QCoreApplication::instance()->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !watched->isWidgetType()) return false;
        return static_cast<QWidget*>(watched)->window() == &question;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (question.internalWinId() && destroyed->window == static_cast<xcb_window_t>(question.internalWinId())) {
            question.done(QMessageBox::No);
        }
        return false;
    }

private:
    QMessageBox& question;
};

}  // namespace

QMessageBox::StandardButton AskQuit(QWidget* parent) {
    QMessageBox question(QMessageBox::Critical, QStringLiteral("System message"),
                         QStringLiteral("Do you really want to quit Pexara"), QMessageBox::Yes | QMessageBox::No,
                         parent);
    question.setDefaultButton(QMessageBox::No);
    QuestionGuard guard(question);
    return static_cast<QMessageBox::StandardButton>(question.exec());
}
