// The sheep picture: a green hillside under a fair sky, sheep grazing along it.
#include <QLinearGradient>
#include <QPainter>

#include "level_pictures.h"
#include "scenery.h"

namespace {

constexpr int kWidth = 297;
constexpr int kHeight = 424;

// One sheep standing at `feet`, `size` its body's length, facing left or right.
void PaintSheep(QPainter& painter, const QPointF& feet, double size, bool facingLeft, Dice& dice) {
    painter.save();
    painter.translate(feet);
    painter.scale(facingLeft ? -size / 20 : size / 20, size / 20);
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor(0, 40, 0, 50));  // its shadow on the grass
    painter.drawEllipse(QPointF(0, 0), 13, 2.5);
    painter.setBrush(QColor(60, 56, 54));
    for (double leg : {-6.5, -3.0, 4.0, 7.0}) painter.drawRoundedRect(QRectF(leg - 1, -7, 2, 7), 1, 1);

    // Fleece: a row of puffs, lit on the upper left.
    const QColor fleece(246, 242, 228);
    const QColor shade(206, 198, 184);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, -10), 10.5, 6.5);
    for (int i = 0; i < 7; ++i) {
        const QPointF at(dice.Between(-8, 8), dice.Between(-14, -8));
        painter.setBrush(Mix(fleece, shade, (at.y() + 14) / 10));
        painter.drawEllipse(at, 3.6, 3.2);
    }
    // The head, dark, lowered to graze or raised to look.
    const bool grazing = dice.Next() < 0.5;
    painter.setBrush(QColor(58, 52, 50));
    painter.drawEllipse(grazing ? QPointF(12, -5) : QPointF(12, -13), 3.4, 2.6);
    painter.drawEllipse(grazing ? QPointF(10.5, -7.5) : QPointF(10.5, -15), 1.6, 1.0);  // an ear
    painter.restore();
}

}  // namespace

QImage SheepScene() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    Dice dice(7331);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintSky(painter, QRectF(0, 0, kWidth, 200), QColor(128, 182, 226), QColor(214, 232, 240));
        PaintBillow(painter, QPointF(80, 52), 56, 18, QColor(255, 255, 255, 200), QColor(208, 218, 232, 170), 18, dice);
        PaintBillow(painter, QPointF(230, 100), 44, 13, QColor(255, 255, 255, 180), QColor(208, 218, 232, 150), 14, dice);

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(150, 176, 160));  // far hills in the haze
        painter.drawPath(Ridge(-10, kWidth + 10, 172, 14, 230, dice));
        painter.setBrush(QColor(132, 184, 108));
        painter.drawPath(Ridge(-10, kWidth + 10, 196, 10, 300, dice));

        // The hillside itself, rising to the right.
        QPainterPath hill;
        hill.moveTo(-10, 262);
        hill.cubicTo(80, 250, 180, 216, kWidth + 10, 206);
        hill.lineTo(kWidth + 10, kHeight);
        hill.lineTo(-10, kHeight);
        hill.closeSubpath();
        QLinearGradient grass(0, 206, 0, kHeight);
        grass.setColorAt(0, QColor(138, 190, 96));
        grass.setColorAt(1, QColor(104, 160, 74));
        painter.setBrush(grass);
        painter.drawPath(hill);

        // A dry-stone wall running along the slope.
        painter.setPen(QPen(QColor(150, 146, 136), 3, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        QPainterPath wall;
        wall.moveTo(-10, 296);
        wall.cubicTo(90, 286, 190, 252, kWidth + 10, 238);
        painter.drawPath(wall);
        painter.setPen(Qt::NoPen);

        // Tufts and a few flowers in the grass.
        for (int i = 0; i < 90; ++i) {
            const double y = dice.Between(250, kHeight);
            const QPointF at(dice.Between(0, kWidth), y);
            painter.setBrush(QColor(92, 150, 66, 110));
            painter.drawEllipse(at, 3 + (y - 250) * 0.02, 1.2);
        }
        for (int i = 0; i < 24; ++i) {
            painter.setBrush(i % 2 ? QColor(250, 246, 200) : QColor(240, 210, 120));
            painter.drawEllipse(QPointF(dice.Between(0, kWidth), dice.Between(300, kHeight)), 1.2, 1.2);
        }

        // The flock: smaller further up the hill.
        const struct { double x, y, size; bool left; } flock[] = {
            {230, 236, 12, true}, {262, 250, 13, false}, {70, 282, 15, false}, {160, 272, 15, true},
            {40, 336, 20, true},  {200, 322, 20, false}, {120, 372, 25, false}, {250, 398, 26, true},
        };
        for (const auto& sheep : flock) PaintSheep(painter, QPointF(sheep.x, sheep.y), sheep.size, sheep.left, dice);
    }
    Grain(picture, QRectF(0, 200, kWidth, kHeight - 200), 3, dice);
    return picture;
}
