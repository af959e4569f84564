// The volcano picture: a cone of cinders with a smoking crater, lava glowing down its flank.
#include <QLinearGradient>
#include <QPainter>

#include "level_pictures.h"
#include "scenery.h"

namespace {

constexpr int kWidth = 297;
constexpr int kHeight = 424;

QPainterPath Cone() {
    QPainterPath cone;
    cone.moveTo(-10, 330);
    cone.cubicTo(60, 300, 100, 200, 118, 150);
    cone.cubicTo(130, 138, 168, 138, 182, 148);
    cone.cubicTo(204, 200, 240, 290, kWidth + 10, 318);
    cone.lineTo(kWidth + 10, kHeight);
    cone.lineTo(-10, kHeight);
    cone.closeSubpath();
    return cone;
}

}  // namespace

QImage VolcanoScene() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    Dice dice(4099);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintSky(painter, QRectF(0, 0, kWidth, 330), QColor(164, 166, 184), QColor(236, 196, 160));

        // The sea behind the island, and a far headland.
        painter.fillRect(QRectF(0, 300, kWidth, 40), QColor(128, 150, 170));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(142, 140, 150));
        painter.drawPath(Ridge(180, kWidth + 10, 292, 5, 304, dice));

        // Ash rising from the crater and drifting away to the right.
        for (int i = 0; i < 9; ++i) {
            const double rise = i / 8.0;
            PaintBillow(painter, QPointF(150 + rise * 90, 128 - rise * 100), 24 + 22 * rise, 16 + 12 * rise,
                        QColor(206, 198, 196, 200), QColor(128, 116, 118, 200), 10, dice);
        }

        // The cone, lit from the upper left.
        QLinearGradient flank(90, 0, 230, 0);
        flank.setColorAt(0, QColor(150, 104, 84));
        flank.setColorAt(1, QColor(108, 74, 64));
        painter.setBrush(flank);
        painter.drawPath(Cone());
        // Gullies worn down the flank by loose cinders.
        painter.save();
        painter.setClipPath(Cone());
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < 14; ++i) {
            const double top = dice.Between(128, 172);
            const double lean = (top - 150) * 3.2;
            QPainterPath gully;
            const double start = 150 + dice.Between(8, 40);
            const double end = start + dice.Between(60, 150);
            gully.moveTo(top, start);
            gully.cubicTo(top + lean * 0.2, start + 30, top + lean * 0.5, end - 30, top + lean * 0.8, end);
            painter.setPen(QPen(QColor(84, 56, 50, static_cast<int>(dice.Between(25, 55))), dice.Between(1.5, 3),
                                Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(gully);
        }
        painter.restore();

        // The crater's rim glows faintly from the heat below.
        PaintPuff(painter, QPointF(150, 146), 30, 7, QColor(255, 150, 80, 180));

        // Two lava runs down the flank, each a soft glow round a bright thread.
        const QPainterPath runs[] = {
            [] { QPainterPath p; p.moveTo(140, 150); p.cubicTo(132, 200, 104, 250, 86, 318); return p; }(),
            [] { QPainterPath p; p.moveTo(166, 152); p.cubicTo(176, 210, 204, 262, 226, 326); return p; }(),
        };
        painter.setBrush(Qt::NoBrush);
        for (const QPainterPath& run : runs) {
            painter.setPen(QPen(QColor(255, 120, 50, 80), 9, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(run);
            painter.setPen(QPen(QColor(255, 170, 80, 220), 2.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(run);
        }

        // The old lava field in front, with moss coming back on it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(122, 112, 98));
        painter.drawPath(Ridge(-10, kWidth + 10, 352, 8, kHeight + 5, dice));
        for (int i = 0; i < 40; ++i) {
            const double y = dice.Between(362, kHeight);
            const double w = 3 + (y - 350) * 0.12;
            painter.setBrush(QColor(124, 140, 96, static_cast<int>(dice.Between(50, 100))));
            painter.drawEllipse(QPointF(dice.Between(0, kWidth), y), w, w * 0.35);
        }
    }
    Grain(picture, QRectF(0, 340, kWidth, kHeight - 340), 4, dice);
    return picture;
}
