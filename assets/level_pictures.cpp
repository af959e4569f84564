/*
 * Walks the table of level pictures and draws each row's scene under its name, so the table sets
 * the order.
 */
#include "level_pictures.h"

#include "level_picture_table.h"

namespace {

QImage Draw(LevelPicture picture) {
    switch (picture) {
    case LevelPicture::geysir0: return GeyserErupting();
    case LevelPicture::geysir1: return GeyserAtDusk();
    case LevelPicture::eldfell: return VolcanoScene();
    case LevelPicture::sheep: return SheepScene();
    case LevelPicture::waterf: return WaterfallScene();
    }
    // A value outside the cases above yields a null image.
    return QImage();
}

}  // namespace

Pictures LevelPictures() {
    Pictures pictures;
    for (const LevelPictureRow& row : kLevelPictures) pictures.push_back({row.name, Draw(row.picture)});
    return pictures;
}
