// The waterfall picture: water falling from a grassy lip between two cliffs into a misty pool.
#include <QLinearGradient>
#include <QPainter>

#include "level_pictures.h"
#include "scenery.h"

namespace {

constexpr int kWidth = 297;
constexpr int kHeight = 424;
constexpr double kLip = 96;    // where the water goes over
constexpr double kPool = 344;  // where it lands

// One cliff face with its ledges, lit from the left.
void PaintCliff(QPainter& painter, const QPainterPath& face, const QColor& lit, const QColor& shaded, Dice& dice) {
    const QRectF bounds = face.boundingRect();
    QLinearGradient light(bounds.left(), 0, bounds.right(), 0);
    light.setColorAt(0, lit);
    light.setColorAt(1, shaded);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(face);
    painter.save();
    painter.setClipPath(face);
    painter.setBrush(Qt::NoBrush);
    for (double y = bounds.top() + 14; y < bounds.bottom(); y += dice.Between(16, 30)) {
        // A ledge in a few broken lengths, with moss along it.
        for (double x = bounds.left() + dice.Between(-10, 10); x < bounds.right();) {
            const double length = dice.Between(18, 48);
            const double drop = dice.Between(-3, 3);
            painter.setPen(QPen(Mix(shaded, Qt::black, 0.18), dice.Between(1, 2)));
            painter.drawLine(QPointF(x, y), QPointF(x + length, y + drop));
            if (dice.Next() < 0.5) {
                painter.setPen(QPen(QColor(112, 150, 84, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
                painter.drawLine(QPointF(x + 3, y - 2), QPointF(x + length * 0.6, y - 2 + drop * 0.6));
            }
            x += length + dice.Between(6, 20);
        }
        // Cracks running down to the next ledge.
        for (int i = 0; i < 2; ++i) {
            const double x = dice.Between(bounds.left(), bounds.right());
            painter.setPen(QPen(QColor(70, 66, 60, 70), 1));
            painter.drawLine(QPointF(x, y + 2), QPointF(x + dice.Between(-3, 3), y + dice.Between(8, 16)));
        }
    }
    painter.restore();
}

}  // namespace

QImage WaterfallScene() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    Dice dice(9157);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintSky(painter, QRectF(0, 0, kWidth, kLip + 10), QColor(140, 186, 222), QColor(214, 230, 236));
        PaintBillow(painter, QPointF(200, 34), 50, 14, QColor(255, 255, 255, 190), QColor(210, 220, 232, 150), 14, dice);

        // The grass above the falls.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(122, 168, 96));
        painter.drawPath(Ridge(-10, kWidth + 10, kLip - 10, 6, kLip + 20, dice));

        // The gorge's back wall behind the water.
        painter.fillRect(QRectF(80, kLip, 140, kPool - kLip + 12), QColor(112, 112, 106));

        // The falling water: pale streaks of varying brightness, edge to edge.
        QLinearGradient fall(0, kLip, 0, kPool);
        fall.setColorAt(0, QColor(206, 226, 236));
        fall.setColorAt(1, QColor(236, 244, 248));
        painter.fillRect(QRectF(108, kLip, 84, kPool - kLip + 12), fall);
        for (int i = 0; i < 70; ++i) {
            const double x = dice.Between(110, 190);
            const double top = kLip + dice.Between(0, 120);
            painter.setPen(QPen(i % 3 ? QColor(255, 255, 255, 130) : QColor(170, 200, 214, 110), dice.Between(1, 2.5)));
            painter.drawLine(QPointF(x, top), QPointF(x + dice.Between(-1, 1), top + dice.Between(60, 200)));
        }

        // The cliffs on either side.
        QPainterPath left;
        left.moveTo(-10, kLip - 4);
        left.lineTo(96, kLip - 2);
        left.cubicTo(104, 180, 100, 260, 112, kPool + 10);
        left.lineTo(-10, kPool + 20);
        left.closeSubpath();
        QPainterPath right;
        right.moveTo(204, kLip - 2);
        right.lineTo(kWidth + 10, kLip - 6);
        right.lineTo(kWidth + 10, kPool + 20);
        right.lineTo(188, kPool + 10);
        right.cubicTo(198, 260, 196, 170, 204, kLip - 2);
        right.closeSubpath();
        PaintCliff(painter, left, QColor(160, 150, 132), QColor(118, 110, 98), dice);
        PaintCliff(painter, right, QColor(150, 142, 126), QColor(104, 98, 90), dice);

        // The pool, and the mist where the water lands.
        QLinearGradient pool(0, kPool, 0, kHeight);
        pool.setColorAt(0, QColor(120, 176, 180));
        pool.setColorAt(1, QColor(86, 140, 150));
        painter.setPen(Qt::NoPen);
        painter.setBrush(pool);
        painter.drawPath(Ridge(-10, kWidth + 10, kPool + 6, 3, kHeight + 5, dice));
        PaintBillow(painter, QPointF(150, kPool + 4), 80, 20, QColor(255, 255, 255, 200), QColor(206, 222, 228, 170), 24, dice);

        // Boulders along the near shore.
        for (int i = 0; i < 7; ++i) {
            const QPointF at(dice.Between(0, kWidth), dice.Between(392, 420));
            const double r = dice.Between(10, 20);
            painter.setBrush(QColor(132, 126, 112));
            painter.drawEllipse(at, r, r * 0.55);
            painter.setBrush(QColor(112, 150, 84, 160));
            painter.drawEllipse(at + QPointF(-r * 0.2, -r * 0.3), r * 0.6, r * 0.2);
        }
    }
    Grain(picture, QRectF(0, kLip, kWidth, kHeight - kLip), 4, dice);
    return picture;
}
