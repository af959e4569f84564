// The board's sprites: what Init makes and where, the members that move,
// show and hide them, and which of those members yield.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include "board_geometry.h"
#include "sprite_board.h"
#include "window_fixture.h"

namespace {

// The board's geometry, from the bottom row up and the left column across.
constexpr int kX0[8] = {0, 0, 42, 84, 126, 168, 210, 252};
// Index 0 is a filler, so that rows count from 1. Cells are 42 apart, a box of 40 and a gap of 2,
// and rows are numbered upwards while y grows downwards: row r lies at 4 + (10 - r) * 42, which
// puts row 10 at 4 and row 1 at 382.
constexpr int kY0[11] = {0, 382, 340, 298, 256, 214, 172, 130, 88, 46, 4};

using Sprites = WindowTest;

// Builds the window and the game by hand so that Init itself runs under the probe. At its one
// yield the last sprites and the new title must be in place and the splash timer not yet asked
// for; that report comes after.
TEST(Init, MakesEverySpriteHiddenSetsTheTitleYieldsOnceThenReports) {
    GameServices services{QString()};
    visual window{QSize(1024, 768), services, Twips{}};
    std::vector<std::string> startUpLog;
    RecordingStartUp startUp(startUpLog);
    logic game{window, services, startUp};
    window.SetLogic(game);
    YieldProbe probe;
    bool readyAtYield = false;
    probe.watcher = [&] {
        readyAtYield = startUp.Count("startUp.StartSplashTimer") == 0 && window.Box1(312) && window.Quelm(312) &&
                       static_cast<QLabel*>(window.Control("Label1"))->text() == "PEXARA ver 1.2 for Windows 95";
    };
    probe.Arm();
    window.Init();
    EXPECT_EQ(probe.Disarm(), 1);
    EXPECT_TRUE(readyAtYield);
    EXPECT_EQ(startUp.Count("startUp.StartSplashTimer"), 1);

    const QImage vertical = static_cast<Sprite*>(window.Control("quelmv"))->pixmap().toImage();
    const QImage horizontal = static_cast<Sprite*>(window.Control("quelmh"))->pixmap().toImage();
    ASSERT_EQ(vertical.size(), QSize(4, 2));
    ASSERT_EQ(horizontal.size(), QSize(2, 4));
    for (int i = 0; i <= 312; ++i) {
        SCOPED_TRACE(i);
        const bool used = i >= 33;  // the 280 indexes in one unbroken run
        // Below 33 the only sprites are box1(1) and quelm(0), the two the window is loaded with.
        ASSERT_EQ(window.Box1(i) != nullptr, used || i == 1);
        ASSERT_EQ(window.Quelm(i) != nullptr, used || i == 0);
        if (!used) continue;
        EXPECT_TRUE(window.Box1(i)->isHidden());
        EXPECT_FALSE(window.Box1(i)->HasPicture());
        EXPECT_TRUE(window.Quelm(i)->isHidden());
        // k is the sprite's number within its cell: index 33 gives 1, 35 gives 3 and 312 gives 4.
        // Segments 1 and 2 take the picture of quelmv, 3 and 4 that of quelmh.
        const int k = (i - 33) % 4 + 1;
        EXPECT_EQ(window.Quelm(i)->pixmap().toImage(), k <= 2 ? vertical : horizontal);
    }
    EXPECT_TRUE(window.Boxtemp1()->isHidden());
    EXPECT_TRUE(window.Control("gameOver")->isHidden());
}

TEST_F(Sprites, EveryCellOwnsFourQuartersAndFourSegmentsInPlace) {
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 7; ++c) {
            SCOPED_TRACE(testing::Message() << "cell (" << r << ", " << c << ")");
            // SpriteBase is one less than the cell's first index: 32 for cell (1, 1) and 308 for
            // (10, 7), in line with the corner checks below.
            const int n = board::SpriteBase(r, c);
            const int x0 = kX0[c], y0 = kY0[r];
            EXPECT_EQ(window.Box1(n + 1)->pos(), QPoint(x0, y0));
            EXPECT_EQ(window.Box1(n + 2)->pos(), QPoint(x0 + 20, y0));
            EXPECT_EQ(window.Box1(n + 3)->pos(), QPoint(x0, y0 + 20));
            EXPECT_EQ(window.Box1(n + 4)->pos(), QPoint(x0 + 20, y0 + 20));
            // Segments fill the 2-pixel gap beyond the 40-pixel box, two below it and two to its
            // right. Under row 1 they end at 382 + 40 + 2 = 424, the board's height.
            EXPECT_EQ(window.Quelm(n + 1)->geometry(), QRect(x0 + 8, y0 + 40, 4, 2));
            EXPECT_EQ(window.Quelm(n + 2)->geometry(), QRect(x0 + 28, y0 + 40, 4, 2));
            EXPECT_EQ(window.Quelm(n + 3)->geometry(), QRect(x0 + 40, y0 + 8, 2, 4));
            EXPECT_EQ(window.Quelm(n + 4)->geometry(), QRect(x0 + 40, y0 + 28, 2, 4));
        }
    }
    // The corners of the board, by hand.
    EXPECT_EQ(window.Box1(33)->pos(), QPoint(0, 382));
    EXPECT_EQ(window.Box1(36)->pos(), QPoint(20, 402));
    EXPECT_EQ(window.Quelm(33)->pos(), QPoint(8, 422));
    EXPECT_EQ(window.Quelm(36)->pos(), QPoint(40, 410));
    EXPECT_EQ(window.Box1(309)->pos(), QPoint(252, 4));
    EXPECT_EQ(window.Quelm(309)->pos(), QPoint(260, 44));
    EXPECT_EQ(window.Quelm(312)->pos(), QPoint(292, 32));
    // The game-over picture lies above them all.
    EXPECT_EQ(Control("center")->children().last(), Control("gameOver"));
}

TEST_F(Sprites, MoveTempPlacesTheFallingBoxAndKeepsItsVisibility) {
    const struct {
        std::int16_t iY, iX;
        QPoint corner;
    } cases[] = {{10, 4, {126, 4}}, {1, 1, {0, 382}}, {10, 7, {252, 4}}, {0, 8, {294, 424}}};
    for (bool shown : {false, true}) {
        auto* board = static_cast<SpriteBoard*>(window.Control("center"));
        board->SetShown(board->SlotOf(window.Boxtemp1()), shown);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "(" << c.iY << ", " << c.iX << ") shown " << shown);
            // No clamping is expected: (0, 8) gives x 7 * 42 = 294 and y 4 + 10 * 42 = 424, a
            // place past the last column and row.
            window.MoveTemp(c.iY, c.iX);
            EXPECT_EQ(window.Boxtemp1()->pos(), c.corner);
            EXPECT_EQ(!window.Boxtemp1()->isHidden(), shown);
        }
    }
}

// Which sprites are shown, the falling box last.
std::vector<bool> ShownSprites(const visual& window) {
    std::vector<bool> shown;
    // Quarter and segment alternate over 280 indexes, so with the falling box each call returns
    // 561 flags in the same order, and two results can be compared directly.
    for (int i = 33; i <= 312; ++i) {
        shown.push_back(!window.Box1(i)->isHidden());
        shown.push_back(!window.Quelm(i)->isHidden());
    }
    shown.push_back(!window.Boxtemp1()->isHidden());
    return shown;
}

TEST_F(Sprites, BeamSegmentsShowAndHideOnlyForBeamNumbersOneToFour) {
    const int n = board::SpriteBase(3, 5);  // cell (3, 5)
    for (std::int16_t iNr = 1; iNr <= 4; ++iNr) {
        window.PaintQuelmCorr(3, 5, iNr);
        EXPECT_FALSE(window.Quelm(n + iNr)->isHidden()) << iNr;
    }
    const std::vector<bool> before = ShownSprites(window);
    // With n the base of cell (3, 5), number 0 would reach the last segment of (3, 4) and 5 the
    // first of (3, 6), so such numbers have to be refused and not merely added to n.
    for (std::int16_t iNr : {0, 5, -1}) {
        window.PaintQuelmCorr(3, 5, iNr);
        window.ClearQuelmCorr(3, 5, iNr);
        EXPECT_EQ(ShownSprites(window), before) << iNr;
    }
    window.ClearQuelmCorr(3, 5, 2);
    window.ClearQuelmCorr(3, 5, 2);  // already hidden: nothing changes
    EXPECT_TRUE(window.Quelm(n + 2)->isHidden());
    EXPECT_FALSE(window.Quelm(n + 1)->isHidden());
    EXPECT_FALSE(window.Quelm(n + 3)->isHidden());
}

TEST_F(Sprites, EmptyingTheBoardLeavesBeamsAndTheFallingBox) {
    window.PaintChange(1, 1, 3, 3, 3, 3);
    window.PaintChange(10, 7, 2, 1, 1, 1);
    window.PaintQuelmCorr(10, 7, 3);
    window.PaintTemp(10, 4, 3, 1, 1, 3);

    // The two clearing members split the work: ClearBoxes hides the quarters and ClearBugQuelms
    // the segments, and the falling box stays through both.
    window.ClearBoxes();
    for (int i = 33; i <= 312; ++i) ASSERT_TRUE(window.Box1(i)->isHidden()) << i;
    EXPECT_TRUE(window.Box1(33)->HasPicture());  // hidden, not emptied
    EXPECT_FALSE(window.Quelm(board::SpriteBase(10, 7) + 3)->isHidden());
    EXPECT_FALSE(window.Boxtemp1()->isHidden());

    // Puts a box back on the emptied board, so that ClearBugQuelms has one to leave alone.
    window.PaintChange(2, 2, 3, 3, 3, 3);
    window.ClearBugQuelms();
    for (int i = 33; i <= 312; ++i) ASSERT_TRUE(window.Quelm(i)->isHidden()) << i;
    EXPECT_FALSE(window.Box1(board::SpriteBase(2, 2) + 1)->isHidden());
    EXPECT_FALSE(window.Boxtemp1()->isHidden());
}

TEST_F(Sprites, RemoveHidesTheCellsQuartersAndKeepsTheirPictures) {
    window.PaintChange(4, 2, 3, 1, 3, 1);
    window.PaintChange(4, 3, 3, 1, 3, 1);
    window.Remove(4, 2);
    const int n = board::SpriteBase(4, 2);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(window.Box1(n + k)->isHidden());
        EXPECT_TRUE(window.Box1(n + k)->HasPicture());
        // The next column's cell starts 4 indexes further on, so n + 4 + k is a quarter of (4, 3).
        EXPECT_FALSE(window.Box1(n + 4 + k)->isHidden());  // the neighbour stays
    }
    window.Remove(4, 2);  // a free cell: nothing to see
    window.RemoveTemp();
    EXPECT_TRUE(window.Boxtemp1()->isHidden());
}

TEST_F(Sprites, OnlyTheMembersThatShouldYieldDoSoAndAsOftenAsTheyShould) {
    const struct {
        const char* member;
        std::function<void(visual&)> call;
        int yields;
    } cases[] = {
        {"MoveTemp", [](visual& w) { w.MoveTemp(5, 5); }, 1},
        {"RemoveTemp", [](visual& w) { w.RemoveTemp(); }, 1},
        {"Remove", [](visual& w) { w.Remove(5, 5); }, 1},
        {"PaintQuelmCorr", [](visual& w) { w.PaintQuelmCorr(5, 5, 3); }, 1},
        {"PaintQuelmCorr 0", [](visual& w) { w.PaintQuelmCorr(5, 5, 0); }, 1},
        {"ClearQuelmCorr", [](visual& w) { w.ClearQuelmCorr(5, 5, 3); }, 1},
        {"ClearQuelmCorr 5", [](visual& w) { w.ClearQuelmCorr(5, 5, 5); }, 1},
        {"PaintTemp", [](visual& w) { w.PaintTemp(10, 4, 3, 3, 3, 3); }, 2},
        {"PaintTemp unmatched", [](visual& w) { w.PaintTemp(10, 4, 2, 1, 1, 1); }, 2},
        {"PaintChange", [](visual& w) { w.PaintChange(5, 5, 3, 1, 1, 3); }, 1},
        {"SaveTemp", [](visual& w) { w.SaveTemp(5, 5); }, 1},
        {"ClearBoxes", [](visual& w) { w.ClearBoxes(); }, 0},
        {"ClearBugQuelms", [](visual& w) { w.ClearBugQuelms(); }, 0},
        {"MessageOff", [](visual& w) { w.MessageOff(); }, 0},
        {"SetLogic", [this](visual& w) { w.SetLogic(game); }, 0},
    };
    YieldProbe probe;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // Yields let keys and ticks in, so their number is part of how a member behaves: a refused
        // beam number or an unmatched pattern must yield as often as a valid one. Arming right
        // before the call keeps earlier yields out of the count.
        probe.Arm();
        c.call(window);
        EXPECT_EQ(probe.Disarm(), c.yields);
    }
}

TEST_F(Sprites, AYieldRunsPendingInputInsideTheDrawingMember) {
    // A key that arrives while a drawing member yields reaches the game there.
    Falling(8, 4);
    // Showing comes before posting, so that the yield in RemoveTemp is what delivers the key; the
    // test runs no event loop of its own.
    window.Show();
    // postEvent takes ownership of the event, which is why it is created with new and not deleted
    // here.
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
    window.RemoveTemp();
    EXPECT_EQ(game.iTempX, 3);
}

}  // namespace
