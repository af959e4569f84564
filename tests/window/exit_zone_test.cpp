// The EXIT zone beside its highlight ends the program at once: no panel
// closing, no sound, no high score written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <cstdlib>

#include "window_fixture.h"

namespace {

struct ExitZone : WindowTest {
    QByteArray saved = "  1234\r\n";

    void SetUp() override {
        WindowTest::SetUp();
        QFile file(directory.filePath("HI.SCO"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(saved);
        file.close();
        ShowWindow();
        game.StartPressed();
        game.lScore = 5000;  // a high score reached in this run, lost by this exit
        game.iHiScore = 5000;
    }
    // In the dying child: any sound, or the exit that saves, ends it with another code.
    void NothingMayHappen() {
        QObject::connect(&services.cues, &CuePlayer::cueAsked, [] { std::_Exit(2); });
        startUp.onWrite = [](std::int16_t) { std::_Exit(3); };
        startUp.onEnd = [] { std::_Exit(3); };
    }
    QByteArray OnDisk() const {
        QFile file(directory.filePath("HI.SCO"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ExitZone, AClickOnAMarginStripBesideTheLitHighlightEndsAtOnce) {
    // The strips, in window pixels: left x 19 and 20, top y 283 to 285,
    // right x 109 to 113, bottom y 322 to 324.
    const QPoint strips[] = {{19, 300}, {20, 284}, {60, 283}, {100, 285}, {109, 300},
                             {113, 322}, {60, 322}, {30, 324}};
    for (QPoint at : strips) {
        SCOPED_TRACE(testing::Message() << at.x() << ", " << at.y());
        EXPECT_EXIT(
            {
                Move(&window, {60, 300});  // lights EXIT
                ASSERT_TRUE(Shown("exit0"));
                NothingMayHappen();
                Click(&window, at);
                std::_Exit(1);  // still running: the click did not end the program
            },
            ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(OnDisk(), saved);
    }
}

TEST_F(ExitZone, AClickAnywhereOnTheZoneWhileItsHighlightIsDarkEndsAtOnce) {
    for (QPoint at : {QPoint(1, 1), QPoint(47, 20), QPoint(93, 40)}) {
        SCOPED_TRACE(testing::Message() << at.x() << ", " << at.y());
        EXPECT_EXIT(
            {
                ASSERT_FALSE(Shown("exit0"));
                NothingMayHappen();
                // Sent straight to the zone: a real pointer would light the item on its way in.
                QTest::mouseClick(Control("exit"), Qt::LeftButton, {}, at);
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(OnDisk(), saved);
    }
}

TEST_F(ExitZone, OnlyALeftClickEndsAndOnlyWhereItWentDown) {
    // In a child of its own: a wrong end there, even with status 0, fails the test.
    EXPECT_EXIT(
        {
            Move(&window, {60, 300});
            // Leaving the lit item may sound; only an end of either kind must not come.
            startUp.onWrite = [](std::int16_t) { std::_Exit(3); };
            startUp.onEnd = [] { std::_Exit(3); };
            Press(&window, {19, 300}, Qt::RightButton);
            Release(&window, {19, 300}, Qt::RightButton);
            Press(&window, {19, 300});
            Move(&window, {5, 300});
            Release(&window, {5, 300});  // came up off the zone: no click
            std::_Exit(7);  // still running
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(OnDisk(), saved);
}

}  // namespace
