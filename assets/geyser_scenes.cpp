// The two geyser pictures: one place, seen in the day while it spouts and at dusk while it rests.
#include <QLinearGradient>
#include <QPainter>

#include "level_pictures.h"
#include "scenery.h"

namespace {

constexpr int kWidth = 297;
constexpr int kHeight = 424;
// The sky ends and the ground begins at this height in both scenes, and the vent is shared too, so
// the place stays the same between them.
constexpr double kHorizon = 262;
const QPointF kVent(150, 340);

// The colours of one time of day. Both scenes fill this by position, so a new or moved field must
// be matched in each list.
struct Light {
    QColor skyTop, skyLow, farHills, nearHills, groundFar, groundNear, crust, pool, steam, steamShade;
};

// Paints from back to front. The dice are shared with the rest of the scene, so an added or
// reordered draw also changes the random details that follow.
void PaintLand(QPainter& painter, const Light& light, Dice& dice) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(light.farHills);
    painter.drawPath(Ridge(-10, kWidth + 10, kHorizon - 38, 16, kHorizon + 4, dice));
    painter.setBrush(light.nearHills);
    painter.drawPath(Ridge(-10, kWidth + 10, kHorizon - 10, 9, kHorizon + 6, dice));

    QLinearGradient ground(0, kHorizon, 0, kHeight);
    ground.setColorAt(0, light.groundFar);
    ground.setColorAt(1, light.groundNear);
    // Painted after the ridges, this covers whatever part of them reaches below the horizon.
    painter.fillRect(QRectF(0, kHorizon, kWidth, kHeight - kHorizon), ground);

    // Pale mineral crust spreads round the vent in flat patches.
    for (int i = 0; i < 26; ++i) {
        // Depth 0 is far and 1 is near: the patch's centre goes from y 270 to 424, its half-width
        // from 14 to 60 and its sideways spread from 60 to 180, which gives the perspective.
        const double depth = dice.Next();
        const double y = kHorizon + 8 + depth * (kHeight - kHorizon - 8);
        const double x = kVent.x() + dice.Between(-1, 1) * (60 + 120 * depth);
        const double w = 14 + 46 * depth;
        QColor crust = light.crust;
        crust.setAlpha(static_cast<int>(70 + 60 * dice.Next()));
        painter.setBrush(crust);
        // The small height flattens the patch as if seen from low down; a half-width of 60 gets a
        // half-height of 9.6.
        painter.drawEllipse(QPointF(x, y), w, w * 0.16);
    }

    // The pool, a little lighter at its far rim.
    QLinearGradient pool(0, kVent.y() - 12, 0, kVent.y() + 12);
    pool.setColorAt(0, Mix(light.pool, Qt::white, 0.35));
    pool.setColorAt(1, light.pool);
    // The larger pale ellipse goes first, so that 8 pixels of it at the sides and 4 above and
    // below stay visible as a rim round the pool.
    painter.setBrush(Mix(light.crust, Qt::white, 0.3));
    painter.drawEllipse(kVent, 62, 15);
    painter.setBrush(pool);
    painter.drawEllipse(kVent, 54, 11);
}

void PaintSmallVents(QPainter& painter, const Light& light, Dice& dice) {
    // Each vent's four puffs climb 9 pixels at a time while they grow and fade: the last is 35
    // above the vent, sized 19 by 13, with an alpha of 34 against 70 for the first.
    const QPointF vents[] = {{40, 300}, {250, 292}, {228, 378}, {62, 390}};
    for (const QPointF& vent : vents)
        for (int i = 0; i < 4; ++i)
            PaintPuff(painter, vent + QPointF(dice.Between(-4, 8), -8 - 9 * i), 10 + 3 * i, 7 + 2 * i,
                      QColor(light.steam.red(), light.steam.green(), light.steam.blue(), 70 - 12 * i));
}

}  // namespace

QImage GeyserErupting() {
    // A new QImage has undefined pixels. The sky from 0 to 262 and the ground from 262 to 424 span
    // it between them.
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    Dice dice(1771);
    const Light day{QColor(118, 168, 214), QColor(205, 224, 236), QColor(142, 160, 182), QColor(118, 136, 128),
                    QColor(156, 146, 112), QColor(128, 118, 88),  QColor(214, 206, 180), QColor(96, 190, 200),
                    QColor(252, 252, 255), QColor(176, 188, 204)};
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintSky(painter, QRectF(0, 0, kWidth, kHorizon), day.skyTop, day.skyLow);
        PaintBillow(painter, QPointF(58, 70), 46, 16, QColor(255, 255, 255, 150), QColor(214, 224, 236, 120), 14, dice);
        PaintLand(painter, day, dice);
        PaintSmallVents(painter, day, dice);

        // The spout: a column of water widening as it rises, crowned by spray drifting right.
        for (int i = 0; i < 60; ++i) {
            // Dividing by 59.0 makes the last of the 60 puffs land exactly on 1. The column then
            // runs from y 334 up to 44.
            const double rise = i / 59.0;
            const double y = kVent.y() - 6 - rise * 290;
            // Squaring the rise keeps the foot nearly upright and bends the top by 26 pixels; the
            // jitter also starts from nothing at the vent.
            const double x = kVent.x() + rise * rise * 26 + dice.Between(-3, 3) * rise;
            const double r = 7 + rise * 26 + dice.Between(0, 5);
            const int alpha = static_cast<int>(210 - 70 * rise);
            PaintPuff(painter, QPointF(x, y), r, r * 1.3, QColor(255, 255, 255, alpha));
        }
        // These two billows come after the column, so they lie over its top and its foot.
        PaintBillow(painter, QPointF(190, 58), 62, 36, QColor(255, 255, 255, 210), QColor(190, 200, 214, 190), 26, dice);
        PaintBillow(painter, kVent + QPointF(0, -14), 78, 18, QColor(250, 250, 252, 170), day.steamShade, 18, dice);
    }
    // The painter's block has closed before the grain is worked into the finished image, over the
    // ground alone.
    Grain(picture, QRectF(0, kHorizon, kWidth, kHeight - kHorizon), 4, dice);
    return picture;
}

QImage GeyserAtDusk() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    Dice dice(2291);
    const Light dusk{QColor(150, 140, 196), QColor(246, 194, 160), QColor(150, 128, 158), QColor(120, 110, 128),
                     QColor(160, 132, 118), QColor(118, 100, 92),  QColor(222, 196, 176), QColor(120, 150, 196),
                     QColor(255, 238, 226), QColor(188, 160, 170)};
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintSky(painter, QRectF(0, 0, kWidth, kHorizon), dusk.skyTop, dusk.skyLow);
        // Painted ahead of clouds and land, so that both lie in front of it.
        PaintPuff(painter, QPointF(222, kHorizon - 44), 38, 38, QColor(255, 236, 200, 150));  // the low sun's glow
        PaintBillow(painter, QPointF(90, 90), 70, 14, QColor(255, 214, 200, 140), QColor(190, 160, 190, 110), 16, dice);
        PaintBillow(painter, QPointF(228, 150), 56, 10, QColor(255, 220, 200, 120), QColor(190, 160, 190, 100), 12, dice);
        PaintLand(painter, dusk, dice);
        PaintSmallVents(painter, dusk, dice);

        // Between spouts the pool only steams, the plume leaning with the evening breeze.
        for (int i = 0; i < 34; ++i) {
            const double rise = i / 33.0;
            // The lean is linear here: from x 140 to 210 before jitter, while y goes from 332 to
            // 182.
            const QPointF at(kVent.x() - 10 + rise * 70 + dice.Between(-4, 4), kVent.y() - 8 - rise * 150);
            const double r = 12 + rise * 30;
            // Alpha falls from 150 to 50 as the puffs widen, so the plume thins out towards its
            // end.
            PaintPuff(painter, at, r, r * 0.8, QColor(255, 240, 232, static_cast<int>(150 - 100 * rise)));
        }
    }
    Grain(picture, QRectF(0, kHorizon, kWidth, kHeight - kHorizon), 4, dice);
    return picture;
}
