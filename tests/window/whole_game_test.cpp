// A whole game on the real window, driven through the game object's members.
#include <gtest/gtest.h>

#include <QLabel>

#include "sprite_board.h"
#include "window_fixture.h"

namespace {

using WholeGame = WindowTest;

TEST_F(WholeGame, EndsInGameOverWithTheBoardEmptiedAndTheGameOverPictureShown) {
    ShowWindow();
    game.StartPressed();
    window.Timer1.setInterval(24 * 3600 * 1000);  // the test runs the ticks itself
    EXPECT_TRUE(Control("center")->isEnabled());
    EXPECT_EQ(static_cast<QLabel*>(Control("score"))->text(), QStringLiteral("0"));

    // Boxes drop into the middle column and pile up until no new box can enter.
    bool boxSeen = false;
    int ticks = 0;
    while (!window.Control("gameOver")->isVisibleTo(&window) && ticks < 20000) {
        if (game.iState == 2) {
            boxSeen = boxSeen || !window.Boxtemp1()->isHidden();
            game.DownMousePressed();
        } else {
            game.Timer();
        }
        ++ticks;
    }
    ASSERT_TRUE(Shown("gameOver")) << "after " << ticks << " ticks";
    EXPECT_TRUE(boxSeen);
    EXPECT_FALSE(Control("center")->isEnabled());
    EXPECT_EQ(game.iState, 1);
    for (int i = 33; i <= 312; ++i) ASSERT_TRUE(window.Box1(i)->isHidden()) << i;
    EXPECT_FALSE(window.Timer1.isActive());
    EXPECT_EQ(static_cast<QLabel*>(Control("hiscore"))->text().toInt(), game.iHiScore);

    // The disabled board still shows its pictures as they are, not greyed.
    const QImage board = Control("center")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage gameOver = static_cast<Sprite*>(Control("gameOver"))->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage level = static_cast<Sprite*>(Control("center"))->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(gameOver.size(), QSize(200, 200));
    EXPECT_EQ(board.copy(48, 110, 200, 200), gameOver);
    EXPECT_EQ(board.copy(0, 0, 297, 100), level.copy(0, 0, 297, 100));

    // A new game leaves game over behind.
    game.StartPressed();
    EXPECT_TRUE(Control("gameOver")->isHidden());
    EXPECT_TRUE(Control("center")->isEnabled());
}

}  // namespace
