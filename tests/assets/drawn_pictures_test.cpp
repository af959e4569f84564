// The pictures drawn to places and colours: the background with the board's
// level picture, its lettering, balls and frame; the lit menu pictures cut
// from it; the game-over picture, the splash, and the level pictures' calm.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "level_picture_table.h"
#include "stored_picture.h"

namespace {

QRect Box(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

const QRgb kGreenField = qRgb(0, 102, 0);
const QRgb kRim = qRgb(0, 153, 0);
const QRgb kPaleYellow = qRgb(255, 255, 204);
const QRgb kRed = qRgb(255, 0, 0);

// Something drawn at a place: its box (inclusive), the colours that must show
// in it exactly, and whether its ink reaches every edge of the box.
struct Element {
    const char* what;
    QRect box;
    std::vector<QRgb> colours;
    bool fillsBox;
};

const std::vector<Element> kBackground{
    {"title, first line", Box(20, 47, 140, 76), {kRed}, true},
    {"title, second line", Box(20, 95, 143, 120), {qRgb(0, 0, 102), kRim}, true},
    {"START ball", Box(23, 174, 54, 206), {}, true},
    {"START", Box(65, 185, 118, 196), {kPaleYellow}, true},
    {"OPTIONS ball", Box(23, 232, 54, 264), {}, true},
    {"OPTIONS", Box(65, 243, 140, 254), {kPaleYellow}, true},
    {"EXIT ball", Box(23, 287, 54, 319), {}, true},
    {"EXIT", Box(66, 299, 105, 310), {kPaleYellow}, true},
    {"HELP ball", Box(24, 395, 55, 427), {}, true},
    {"HELP", Box(66, 407, 103, 418), {kPaleYellow}, true},
    {"board frame", Box(157, 18, 469, 456), {}, true},
    {"SCORE", Box(506, 72, 599, 94), {qRgb(153, 153, 255)}, true},
    {"LEVEL", Box(511, 168, 596, 190), {kRed, kRim}, true},
    {"HISCORE", Box(486, 354, 617, 376), {qRgb(255, 102, 0)}, true},
};

// Every pixel outside the elements is the ground; inside each, the ink spans
// the box (to within a pixel of each edge) and shows its colours.
void ExpectElementsOnGround(const QImage& picture, QRgb ground, const std::vector<Element>& elements) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            bool inside = false;
            for (const Element& e : elements) inside = inside || e.box.contains(x, y);
            if (!inside && picture.pixel(x, y) != ground) {
                ADD_FAILURE() << "stray " << ColourText(picture.pixel(x, y)) << " at " << x << ", " << y;
                return;
            }
        }
    }
    for (const Element& e : elements) {
        SCOPED_TRACE(e.what);
        QRect ink;
        std::vector<QRgb> missing = e.colours;
        for (int y = e.box.top(); y <= e.box.bottom(); ++y) {
            for (int x = e.box.left(); x <= e.box.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (pixel != ground) ink |= QRect(x, y, 1, 1);
                missing.erase(std::remove(missing.begin(), missing.end(), pixel), missing.end());
            }
        }
        for (QRgb colour : missing) ADD_FAILURE() << "no pixel of " << ColourText(colour);
        if (e.fillsBox) {
            EXPECT_LE(ink.left() - e.box.left(), 1);
            EXPECT_LE(ink.top() - e.box.top(), 1);
            EXPECT_LE(e.box.right() - ink.right(), 1);
            EXPECT_LE(e.box.bottom() - ink.bottom(), 1);
        }
    }
}

TEST(Background, HoldsTheFirstLevelPictureAtTheBoardsPlace) {
    const QImage background = StoredPicture("background");
    const QImage level = StoredPicture("geysir0");
    ASSERT_EQ(level.size(), QSize(297, 424));
    for (int y = 0; y < level.height(); ++y)
        for (int x = 0; x < level.width(); ++x)
            ASSERT_EQ(background.pixel(165 + x, 26 + y), level.pixel(x, y)) << x << ", " << y;
}

TEST(Background, DrawsEachElementInItsPlaceOnTheGreenField) {
    ExpectElementsOnGround(StoredPicture("background"), kGreenField, kBackground);
}

bool Grey(QRgb pixel) { return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel); }

TEST(Background, FrameIsDarkAboveAndLeftLitBelowAndRight) {
    const QImage background = StoredPicture("background");
    // Across the rims halfway along each side, from the outer edge in.
    for (int depth = 0; depth < 8; ++depth) {
        SCOPED_TRACE(depth);
        for (QRgb shaded : {background.pixel(157 + depth, 240), background.pixel(313, 18 + depth)}) {
            EXPECT_TRUE(Grey(shaded));
            EXPECT_LE(qRed(shaded), 48);
        }
    }
    for (const auto& [outer, inner] : {std::pair{background.pixel(469, 240), background.pixel(462, 240)},
                                       std::pair{background.pixel(313, 456), background.pixel(313, 450)}}) {
        EXPECT_TRUE(Grey(outer) && Grey(inner));
        EXPECT_GE(qRed(outer), 50);
        EXPECT_LE(qRed(outer), 100);
        EXPECT_GE(qRed(inner), 200);
        EXPECT_LE(qRed(inner), 230);
    }
    // The outer corners are rounded off: the field shows at the very corner pixels.
    for (QPoint corner : {QPoint(157, 18), QPoint(469, 18), QPoint(157, 456), QPoint(469, 456)})
        EXPECT_EQ(background.pixel(corner), kGreenField) << corner.x() << ", " << corner.y();
}

struct LitItem {
    const char* name;
    QRect lit;   // the patch of the background it covers
    QRect ball;  // in the background's coordinates
};

const LitItem kLit[] = {
    {"start0", QRect(20, 171, 103, 40), Box(23, 174, 54, 206)},
    {"options0", QRect(21, 231, 122, 36), Box(23, 232, 54, 264)},
    {"exit0", QRect(21, 286, 88, 36), Box(23, 287, 54, 319)},
    {"help0", QRect(23, 393, 84, 38), Box(24, 395, 55, 427)},
};

int Brightness(const QImage& picture, const QRect& area) {
    int sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qRed(picture.pixel(x, y)) + qGreen(picture.pixel(x, y)) + qBlue(picture.pixel(x, y));
    return sum;
}

TEST(LitMenuPictures, EachIsItsBackgroundPatchWithOnlyTheBallLighter) {
    const QImage background = StoredPicture("background");
    for (const LitItem& item : kLit) {
        SCOPED_TRACE(item.name);
        const QImage lit = StoredPicture(item.name);
        ASSERT_EQ(lit.size(), item.lit.size());
        for (int y = 0; y < lit.height(); ++y) {
            for (int x = 0; x < lit.width(); ++x) {
                const QPoint at = item.lit.topLeft() + QPoint(x, y);
                if (item.ball.contains(at)) continue;
                ASSERT_EQ(lit.pixel(x, y), background.pixel(at)) << "at " << at.x() << ", " << at.y();
            }
        }
        const QRect ball = item.ball.translated(-item.lit.topLeft());
        EXPECT_GT(Brightness(lit, ball), Brightness(background, item.ball) * 5 / 4);
    }
}

TEST(LitMenuPictures, BallsLightUpInTheirOwnColours) {
    // Near the middle of each lit ball, below its highlight, the ball's own colour shows.
    const std::pair<const char*, QRgb> balls[] = {{"start0", qRgb(153, 153, 255)},
                                                  {"options0", qRgb(255, 153, 255)},
                                                  {"exit0", qRgb(255, 153, 153)},
                                                  {"help0", qRgb(255, 153, 255)}};
    for (const auto& [name, colour] : balls) {
        SCOPED_TRACE(name);
        const QImage lit = StoredPicture(name);
        const QRect ball = [&] {
            for (const LitItem& item : kLit)
                if (std::string(item.name) == name) return item.ball.translated(-item.lit.topLeft());
            return QRect();
        }();
        const QRgb middle = lit.pixel(ball.center() + QPoint(2, 3));
        EXPECT_NEAR(qRed(middle), qRed(colour), 40);
        EXPECT_NEAR(qGreen(middle), qGreen(colour), 40);
        EXPECT_NEAR(qBlue(middle), qBlue(colour), 40);
    }
}

TEST(GameOver, TwoLinesOfPaleYellowWithAGreenRimOnDarkBlue) {
    ExpectElementsOnGround(StoredPicture("gameover"), qRgb(0, 0, 51),
                           {{"GAME", Box(55, 62, 145, 88), {kPaleYellow, kRim}, true},
                            {"OVER", Box(58, 104, 142, 130), {kPaleYellow, kRim}, true}});
}

const std::vector<Element> kSplashLines{
    {"upper title line", Box(41, 15, 248, 68), {kRed, kRim}, true},
    {"lower title line", Box(46, 91, 247, 134), {qRgb(153, 204, 255), kRim}, true},
    {"small text", Box(6, 183, 284, 201), {kPaleYellow, kRim}, true},
};

TEST(Splash, IsEightBitsWithAPalette) {
    const QImage splash(":/pictures/splash.png");
    EXPECT_EQ(splash.format(), QImage::Format_Indexed8);
    EXPECT_LE(splash.colorCount(), 256);
}

TEST(Splash, ThreeLinesInTheirRowsAndColumnsOnBlack) {
    ExpectElementsOnGround(StoredPicture("splash"), qRgb(0, 0, 0), kSplashLines);
}

TEST(Splash, EveryLetterCastsItsShadowRightAndDown) {
    const QImage splash = StoredPicture("splash");
    for (const Element& line : kSplashLines) {
        SCOPED_TRACE(line.what);
        const QRgb ink = line.colours.front();
        for (int y = line.box.top(); y < line.box.bottom(); ++y) {
            for (int x = line.box.left(); x < line.box.right(); ++x) {
                if (splash.pixel(x, y) != ink) continue;
                // Right and down of a letter's pixel lies more letter, or its shadow: never the bare ground.
                ASSERT_NE(splash.pixel(x + 1, y + 1), qRgb(0, 0, 0)) << x + 1 << ", " << y + 1;
            }
        }
        // The shadow shows only along the lower right: no shadow pixel touches the ground above-left of a letter.
        int shadows = 0;
        for (int y = line.box.top() + 1; y <= line.box.bottom(); ++y)
            for (int x = line.box.left() + 1; x <= line.box.right(); ++x)
                if (splash.pixel(x, y) == kRim) {
                    ++shadows;
                    EXPECT_NE(splash.pixel(x - 1, y - 1), qRgb(0, 0, 0)) << x << ", " << y;
                }
        EXPECT_GT(shadows, 0);
    }
}

TEST(LevelPictures, LightEnoughForTheDarkBoxesToStandOut) {
    // A box is #000033, nearly black: hardly any of the picture may come near it.
    for (const LevelPictureRow& row : kLevelPictures) {
        SCOPED_TRACE(row.name);
        const QImage level = StoredPicture(row.name);
        int dark = 0;
        for (int y = 0; y < level.height(); ++y)
            for (int x = 0; x < level.width(); ++x) dark += qGray(level.pixel(x, y)) < 64;
        EXPECT_LT(dark, level.width() * level.height() / 100);
    }
}

}  // namespace
