// The window icon pixel for pixel, and the three pointers' shapes: where they
// lie, their colours, their black outlines and the pixels their hot spots name.
#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "pointers.h"
#include "stored_picture.h"

namespace {

TEST(Icon, PipeAcrossANavyFieldUnderARedBand) {
    // Columns 8 to 15 are the pipe: white, white-or-silver in column 12, silver, grey.
    const std::string evenRow = "NNNNNNNNWWWWWSGGNNNNNNNNNNNNNNNN";
    const std::string oddRow = "NNNNNNNNWWWWSSGGNNNNNNNNNNNNNNNN";
    const std::string band(32, 'R');
    Glyphs rows;
    for (int y = 0; y < 32; ++y) rows.push_back(y >= 8 && y <= 13 ? band : y % 2 == 0 ? evenRow : oddRow);
    const Legend colours{{'N', qRgb(0, 0, 128)},
                         {'W', qRgb(255, 255, 255)},
                         {'S', qRgb(192, 192, 192)},
                         {'G', qRgb(128, 128, 128)},
                         {'R', qRgb(255, 0, 0)}};
    EXPECT_EQ(FirstDifference(StoredPicture("icon"), rows, colours), "");
}

TEST(Icon, IsSixteenColours) {
    const QImage icon(":/pictures/icon.png");
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 16);
}

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kGrey = qRgb(128, 128, 128);

bool Opaque(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) != 0;
}

struct PointerCase {
    const char* name;
    int left, top, right, bottom;  // the shape's extent, inclusive
    std::set<QRgb> colours;        // every colour it uses
    bool outlined;                 // black wherever the shape meets the transparent ground
};

void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.name; }

class PointerShape : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerShape, LiesInItsBoxInItsColoursOnATransparentGround) {
    const PointerCase& c = GetParam();
    const QImage pointer = StoredPicture(c.name);
    ASSERT_EQ(pointer.size(), QSize(32, 32));
    int left = 32, top = 32, right = -1, bottom = -1;
    std::set<QRgb> used;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = pointer.pixel(x, y);
            if (qAlpha(pixel) == 0) continue;
            ASSERT_EQ(qAlpha(pixel), 255) << x << ", " << y << " is half transparent";
            used.insert(pixel);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            const bool edge = !Opaque(pointer, x - 1, y) || !Opaque(pointer, x + 1, y) ||
                              !Opaque(pointer, x, y - 1) || !Opaque(pointer, x, y + 1);
            if (c.outlined && edge) {
                EXPECT_EQ(pixel, kBlack) << "outline at " << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(bottom, c.bottom);
    EXPECT_EQ(used, c.colours);
}

INSTANTIATE_TEST_SUITE_P(Pointers, PointerShape,
                         ::testing::Values(PointerCase{"arrow", 6, 7, 16, 25, {kBlack, kWhite, kSilver, kGrey}, true},
                                           PointerCase{"downarrow", 11, 8, 19, 24, {kBlack, kSilver, kGrey}, false},
                                           PointerCase{"hand", 2, 0, 17, 18, {kBlack, kWhite}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointerHotSpots, PointWhereTheShapePoints) {
    // The arrow's tip is the top of its left edge: nothing lies above or left of it.
    const QImage arrow = StoredPicture("arrow");
    EXPECT_TRUE(Opaque(arrow, pointers::kArrow.x, pointers::kArrow.y));
    EXPECT_EQ(arrow.pixel(pointers::kArrow.x, pointers::kArrow.y), kBlack);
    EXPECT_EQ(pointers::kArrow.x, 6);
    EXPECT_EQ(pointers::kArrow.y, 7);

    // The hand's fingertip is on its top row.
    const QImage hand = StoredPicture("hand");
    EXPECT_EQ(pointers::kHand.x, 6);
    EXPECT_EQ(pointers::kHand.y, 0);
    EXPECT_TRUE(Opaque(hand, pointers::kHand.x, pointers::kHand.y));

    // The down arrow's hot spot is the clear pixel just above its shaft's black cap.
    const QImage down = StoredPicture("downarrow");
    EXPECT_EQ(pointers::kDownArrow.x, 15);
    EXPECT_EQ(pointers::kDownArrow.y, 7);
    EXPECT_FALSE(Opaque(down, 15, 7));
    EXPECT_EQ(down.pixel(15, 8), kBlack);
}

TEST(PointerShapes, TheHandPointsUpWithOneFinger) {
    const QImage hand = StoredPicture("hand");
    // Across the finger's rows the hand is no wider than one finger, and holds the tip's column.
    for (int y = 0; y <= 4; ++y) {
        SCOPED_TRACE(y);
        int width = 0;
        for (int x = 0; x < 32; ++x) width += Opaque(hand, x, y);
        EXPECT_LE(width, 4);
        EXPECT_TRUE(Opaque(hand, 6, y));
    }
}

TEST(PointerShapes, TheDownArrowIsAShaftUnderACapAboveANarrowingHead) {
    const QImage down = StoredPicture("downarrow");
    for (int x = 14; x <= 16; ++x) EXPECT_EQ(down.pixel(x, 8), kBlack) << "cap at " << x;
    for (int y = 9; y <= 19; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(down.pixel(14, y), kGrey);
        EXPECT_EQ(down.pixel(15, y), kSilver);
        EXPECT_EQ(down.pixel(16, y), kBlack);
        EXPECT_FALSE(Opaque(down, 13, y));
        EXPECT_FALSE(Opaque(down, 17, y));
    }
    // Each row of the head is two pixels narrower than the one above it, down to the tip.
    for (int y = 20; y <= 24; ++y) {
        SCOPED_TRACE(y);
        const int half = 24 - y;
        for (int x = 0; x < 32; ++x) EXPECT_EQ(Opaque(down, x, y), x >= 15 - half && x <= 15 + half) << x;
    }
}

}  // namespace
