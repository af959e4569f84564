// The quit question as the program asks it: only Yes and No answer it; Esc
// inside it, pressed or held, does nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "window_fixture.h"

namespace {

// Presses Esc to raise the quit question and then acts inside it. Key does not return while the
// box is open, so the test queues a callback first; it runs in the box's event loop, sends Esc
// pressed and held, notes whether the box is still there, and clicks an answer. After that Key
// returns, and the journal and the game can be checked.
struct QuitQuestion : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        ShowWindow();
    }
};

void Esc(QWidget* to, bool repeat) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)), repeat);
    QApplication::sendEvent(to, &press);
    if (repeat) return;  // a held key sends presses alone
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)), false);
    QApplication::sendEvent(to, &release);
}

TEST_F(QuitQuestion, EscInsideItDoesNothingAndOnlyYesOrNoAnswer) {
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "answered Yes" : "answered No");
        Falling(6, 4);
        TakeJournal();
        int questions = 0;
        bool stayed = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ++questions;
            QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
            // Esc goes to the focused widget and to the box itself, since either could be the one
            // to act on it.
            Esc(focus, false);
            Esc(box, false);
            for (int repeat = 0; repeat < 10; ++repeat) Esc(focus, true);  // Esc held down
            // Lets work that the presses may have queued, such as a delayed close, run before the
            // box is looked at.
            QCoreApplication::processEvents();
            stayed = box->isVisible() && QApplication::activeModalWidget() == box;
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        });
        Key(Qt::Key_Escape);
        EXPECT_EQ(questions, 1);
        EXPECT_TRUE(stayed) << "Esc answered the question";
        if (answer == QMessageBox::Yes) {
            EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"off.wav", "ExitPressed", "off.wav"}));
        } else {
            EXPECT_EQ(ExitsPressed(), 0);
            EXPECT_TRUE(TakeJournal().empty());
            Key(Qt::Key_Left);  // the game goes on, and takes keys again
            EXPECT_EQ(game.iTempX, 3);
        }
    }
}

}  // namespace
