#pragma once
// Helpers for the picture tests: a stored picture as the program loads it, and
// pictures written as text, one glyph a pixel.

#include <QImage>
#include <QRgb>
#include <QString>

#include <map>
#include <string>
#include <vector>

// The picture ":/pictures/<name>.png" in 32-bit ARGB; a null image when it is missing.
QImage StoredPicture(const QString& name);

// A picture as rows of glyphs, each glyph standing for one colour of the legend.
using Glyphs = std::vector<std::string>;
using Legend = std::map<char, QRgb>;

// The first pixel where `image` and the text differ, as "x, y: got #rrggbb, want #rrggbb",
// or an empty string when every pixel matches and the sizes agree.
std::string FirstDifference(const QImage& image, const Glyphs& rows, const Legend& legend);

// "#rrggbb" (and the alpha when it is not opaque), for readable failures.
std::string ColourText(QRgb colour);
