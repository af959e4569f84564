/*
 * Loads pictures in one fixed pixel format and compares them with text drawings, so that a
 * mismatch comes back as one line of text naming the place and both colours.
 */
#include "stored_picture.h"

#include <cstdio>
#include <sstream>

QImage StoredPicture(const QString& name) {
    return QImage(":/pictures/" + name + ".png").convertToFormat(QImage::Format_ARGB32);
}

std::string ColourText(QRgb colour) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(colour), qGreen(colour), qBlue(colour));
    std::string result = text;
    if (qAlpha(colour) != 255) result += " alpha " + std::to_string(qAlpha(colour));
    return result;
}

std::string FirstDifference(const QImage& image, const Glyphs& rows, const Legend& legend) {
    const int height = static_cast<int>(rows.size());
    const int width = height == 0 ? 0 : static_cast<int>(rows[0].size());
    std::ostringstream out;
    // Sizes are compared first because pixel() is valid only inside the image. A null image
    // measures 0 x 0, so a missing picture is reported here unless rows is empty too.
    if (image.width() != width || image.height() != height) {
        out << "size " << image.width() << " x " << image.height() << ", want " << width << " x " << height;
        return out.str();
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // at() throws for a glyph the legend lacks. The comparison includes alpha, so a colour
            // built with qRgb matches only an opaque pixel.
            const QRgb want = legend.at(rows[y][x]);
            const QRgb got = image.pixel(x, y);
            if (got != want) {
                out << x << ", " << y << ": got " << ColourText(got) << ", want " << ColourText(want);
                return out.str();
            }
        }
    }
    return {};
}
