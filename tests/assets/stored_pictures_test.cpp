// Every picture the windows use loads from the program's resources, as a
// QPixmap with no set-up call, at its size.
#include <gtest/gtest.h>

#include <QPixmap>

#include <iterator>
#include <vector>

#include "level_picture_table.h"

namespace {

struct Stored {
    const char* name;
    int width;
    int height;
};

const Stored kPictures[] = {
    {"emp", 20, 20}, {"H", 20, 20},  {"V", 20, 20},  {"hv", 20, 20},  {"H0", 20, 20},
    {"v0", 20, 20},  {"h0v", 20, 20}, {"hv0", 20, 20}, {"h0v0", 20, 20},
    {"p1", 40, 40},  {"p2", 40, 40},  {"p3", 40, 40},  {"p4", 40, 40},   {"p5", 40, 40},
    {"p6", 40, 40},  {"p7", 40, 40},  {"p8", 40, 40},  {"p9", 40, 40},   {"p10", 40, 40},
    {"p11", 40, 40},
    {"quelmv", 4, 2}, {"quelmh", 2, 4},
    {"icon", 32, 32}, {"arrow", 32, 32}, {"downarrow", 32, 32}, {"hand", 32, 32},
    {"background", 640, 480}, {"gameover", 200, 200}, {"splash", 293, 221},
    {"start0", 103, 40}, {"options0", 122, 36}, {"exit0", 88, 36}, {"help0", 84, 38},
};

// The level pictures are appended to a copy of the fixed table, so a row added to kLevelPictures
// is checked with no change here, provided its picture is 297 x 424.
TEST(StoredPictures, EachLoadsAtItsSize) {
    std::vector<Stored> pictures(std::begin(kPictures), std::end(kPictures));
    for (const LevelPictureRow& level : kLevelPictures) pictures.push_back({level.name, 297, 424});
    for (const Stored& picture : pictures) {
        SCOPED_TRACE(picture.name);
        // QPixmap, unlike QImage, needs a QGuiApplication to exist before it is constructed.
        const QPixmap pixmap(QString(":/pictures/%1.png").arg(picture.name));
        // A picture that fails to load leaves the whole test here, so those after it go unchecked;
        // a wrong size is only recorded and the loop goes on.
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.width(), picture.width);
        EXPECT_EQ(pixmap.height(), picture.height);
    }
}

}  // namespace
