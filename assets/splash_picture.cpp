#include "splash_picture.h"

#include <QHash>
#include <QPainter>

#include <vector>

#include "lettering.h"

namespace {

constexpr int kWidth = 293;
constexpr int kHeight = 221;
constexpr int kLevels = 7;  // steps of a letter's soft edge; few enough for one palette

const QColor kShadow(0, 153, 0);

struct Line {
    const char* text;
    QRect box;  // inclusive, shadow included
    QColor ink;
    double stroke;
};

const Line kLines[] = {
    {"PEX", QRect(QPoint(41, 15), QPoint(248, 68)), QColor(255, 0, 0), 10.5},
    {"ARA", QRect(QPoint(46, 91), QPoint(247, 134)), QColor(153, 204, 255), 9},
    {"VERSION 1.2 - LOADING", QRect(QPoint(6, 183), QPoint(284, 201)), QColor(255, 255, 204), 2.4},
};

// How much of each pixel a line's letters cover, in steps 0 to kLevels.
std::vector<int> Coverage(const Line& line) {
    QImage mask(kWidth, kHeight, QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        QPainter painter(&mask);
        // The letters leave the box's last column and row to their shadow.
        DrawCapitals(painter, line.text, line.box.adjusted(0, 0, -1, -1), {Qt::white, line.stroke, {}, 0, 2.7});
    }
    std::vector<int> steps(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) steps[y * kWidth + x] = (qRed(mask.pixel(x, y)) * kLevels + 127) / 255;
    return steps;
}

QRgb Blend(const QColor& under, const QColor& over, int step) {
    const auto channel = [step](int a, int b) { return (a * (kLevels - step) + b * step + kLevels / 2) / kLevels; };
    return qRgb(channel(under.red(), over.red()), channel(under.green(), over.green()),
                channel(under.blue(), over.blue()));
}

}  // namespace

QImage SplashPicture() {
    // Paint in full colour from the quantised coverage, so only a few hundred colours can occur.
    std::vector<QRgb> colours(kWidth * kHeight, qRgb(0, 0, 0));
    for (const Line& line : kLines) {
        const std::vector<int> letters = Coverage(line);
        for (int y = line.box.top(); y <= line.box.bottom(); ++y) {
            for (int x = line.box.left(); x <= line.box.right(); ++x) {
                const int shadow = letters[(y - 1) * kWidth + (x - 1)];
                const int letter = letters[y * kWidth + x];
                const QColor ground = QColor::fromRgb(Blend(Qt::black, kShadow, shadow));
                colours[y * kWidth + x] = Blend(ground, line.ink, letter);
            }
        }
    }

    // The palette lists the colours in the order they first occur, row by row.
    QList<QRgb> palette;
    QHash<QRgb, int> index;
    std::vector<int> pixels;
    pixels.reserve(colours.size());
    for (QRgb colour : colours) {
        auto found = index.find(colour);
        if (found == index.end()) {
            found = index.insert(colour, static_cast<int>(palette.size()));
            palette.push_back(colour);
        }
        pixels.push_back(found.value());
    }
    QImage splash(kWidth, kHeight, QImage::Format_Indexed8);
    splash.setColorTable(palette);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) splash.setPixel(x, y, static_cast<uint>(pixels[y * kWidth + x]));
    return splash;
}
