/*
 * Supplies the brushes the scenes share. Billows are heaps of puffs, puffs fade through blended
 * colours, and grain edits finished pixels directly instead of using a painter. The random brushes
 * advance the caller's dice, so adding, removing or reordering draws in one changes whatever is
 * painted after it.
 */
#include "scenery.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

double Dice::Next() {
    // Unsigned wraparound supplies the modulus 2^32. Dropping the low eight bits, the least random
    // ones, leaves 24, so the result stays below 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
}

QColor Mix(const QColor& a, const QColor& b, double share_of_b) {
    const auto blend = [share_of_b](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share_of_b)); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()),
                  blend(a.alpha(), b.alpha()));
}

void PaintSky(QPainter& painter, const QRectF& area, const QColor& top, const QColor& bottom) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(area, sky);
}

void PaintPuff(QPainter& painter, const QPointF& centre, double rx, double ry, const QColor& colour) {
    painter.save();
    painter.translate(centre);
    // Squashing the y axis turns the circular gradient into an ellipse; rx must not be zero.
    painter.scale(1, ry / rx);
    QRadialGradient puff(QPointF(0, 0), rx);
    QColor edge = colour;
    // Keeping the colour and dropping only the alpha avoids a tinted rim; an alpha of 200 becomes
    // 130 at the middle stop.
    edge.setAlpha(0);
    puff.setColorAt(0, colour);
    puff.setColorAt(0.6, Mix(colour, edge, 0.35));
    puff.setColorAt(1, edge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(puff);
    painter.drawEllipse(QPointF(0, 0), rx, rx);
    painter.restore();
}

void PaintBillow(QPainter& painter, const QPointF& centre, double rx, double ry, const QColor& light,
                 const QColor& shade, int puffs, Dice& dice) {
    for (int i = 0; i < puffs; ++i) {
        const double angle = dice.Between(0, 6.283185307179586);
        // The square root spreads the puffs evenly over the ellipse; without it they would crowd
        // the centre.
        const double reach = std::sqrt(dice.Next());
        const QPointF at(centre.x() + std::cos(angle) * rx * reach * 0.8, centre.y() + std::sin(angle) * ry * reach * 0.8);
        const double size = dice.Between(0.35, 0.6) * std::min(rx, ry) * 1.4;
        // Puffs low and to the right lie in their own shadow.
        const double shadow = std::clamp(0.5 + ((at.y() - centre.y()) / ry + (at.x() - centre.x()) / rx) * 0.35, 0.0, 1.0);
        PaintPuff(painter, at, size, size * 0.85, Mix(light, shade, shadow));
    }
}

QPainterPath Ridge(double left, double right, double height, double swing, double bottom, Dice& dice) {
    QPainterPath area;
    area.moveTo(left, bottom);
    constexpr int kKnots = 9;
    double phase = dice.Between(0, 6.28);
    QPointF previous(left, height + swing * std::sin(phase));
    area.lineTo(previous);
    for (int i = 1; i <= kKnots; ++i) {
        const double x = left + (right - left) * i / kKnots;
        phase += dice.Between(0.6, 1.4);
        // The weights 0.7 and 0.3 sum to 1, so no knot strays from height by more than swing.
        const QPointF next(x, height + swing * (0.7 * std::sin(phase) + 0.3 * dice.Between(-1, 1)));
        const double mid = (previous.x() + next.x()) / 2;
        // Control points level with their own knots make the curve horizontal there, so the pieces
        // join without a kink.
        area.cubicTo(QPointF(mid, previous.y()), QPointF(mid, next.y()), next);
        previous = next;
    }
    area.lineTo(right, bottom);
    area.closeSubpath();
    return area;
}

void Grain(QImage& image, const QRectF& area, int amount, Dice& dice) {
    // Clipping to the image keeps pixel access in bounds; an area wholly outside gives no
    // iterations.
    const QRect pixels = area.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // One nudge shared by all three channels shifts the brightness and leaves the hue
            // nearly alone.
            const int nudge = static_cast<int>(std::lround(dice.Between(-amount, amount)));
            const auto channel = [nudge](int value) { return std::clamp(value + nudge, 0, 255); };
            image.setPixel(x, y, qRgb(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel))));
        }
    }
}
