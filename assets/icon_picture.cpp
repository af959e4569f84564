#include "icon_picture.h"

#include <QColor>
#include <QList>

namespace {

// The sixteen colours of a classic 4-bit icon; the picture uses five of them.
const QList<QRgb> kSixteenColours{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
constexpr int kNavy = 4;
constexpr int kSilver = 7;
constexpr int kGrey = 8;
constexpr int kRed = 9;
constexpr int kWhite = 15;

int IconColour(int x, int y) {
    if (y >= 8 && y <= 13) return kRed;  // the band lies over the pipe
    if (x >= 8 && x <= 11) return kWhite;
    if (x == 12) return y % 2 == 0 ? kWhite : kSilver;  // a soft edge between white and silver
    if (x == 13) return kSilver;
    if (x == 14 || x == 15) return kGrey;
    return kNavy;
}

}  // namespace

QImage IconPicture() {
    QImage icon(32, 32, QImage::Format_Indexed8);
    icon.setColorTable(kSixteenColours);
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) icon.setPixel(x, y, IconColour(x, y));
    return icon;
}
