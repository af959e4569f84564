#pragma once
// Brushes for painting the level pictures: a seeded dice, skies, clouds and
// billows, ridges of hills, and a light grain. Everything is seeded, so each
// picture comes out the same on every build.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstdint>

class QImage;
class QPainter;

// A small linear congruential generator: the same numbers for the same seed everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    double Next();                   // in [0, 1)
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state_;
};

QColor Mix(const QColor& a, const QColor& b, double share_of_b);

// Fills `area` with a gradient from `top` to `bottom`.
void PaintSky(QPainter& painter, const QRectF& area, const QColor& top, const QColor& bottom);

// A soft round puff: `colour` at its heart fading to transparent at its edge.
void PaintPuff(QPainter& painter, const QPointF& centre, double rx, double ry, const QColor& colour);

// A heap of puffs around `centre` within rx, ry: a cloud, steam or smoke; lit from the upper left.
void PaintBillow(QPainter& painter, const QPointF& centre, double rx, double ry, const QColor& light,
                 const QColor& shade, int puffs, Dice& dice);

// The area under a wavy ridge from x = left to right, around `height`, swinging
// by up to `swing`, down to `bottom`.
QPainterPath Ridge(double left, double right, double height, double swing, double bottom, Dice& dice);

// Nudges every pixel of `area` by up to `amount` levels, so wide fields look painted, not flat.
void Grain(QImage& image, const QRectF& area, int amount, Dice& dice);
