/*
 * Paints a ball as one outlined ellipse, shaded by a radial gradient whose bright focus lies up
 * and left of the centre.
 */
#include "menu_ball.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

QColor Mix(const QColor& a, const QColor& b, double share_of_b) {
    // Adding 0.5 rounds to the nearest whole channel value.
    const auto blend = [share_of_b](int x, int y) { return static_cast<int>(x + (y - x) * share_of_b + 0.5); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()));
}

}  // namespace

void DrawMenuBall(QPainter& painter, const QRect& box, const QColor& colour) {
    // The outline reaches 0.7 beyond the ellipse, half its 1.4 pen, so an inset of 0.8 keeps it
    // inside the box.
    const QRectF ball = QRectF(box).adjusted(0.8, 0.8, -0.8, -0.8);
    QRadialGradient light(ball.center(), ball.width() * 0.62,
                          QPointF(ball.left() + ball.width() * 0.34, ball.top() + ball.height() * 0.3));
    light.setColorAt(0.0, Mix(colour, Qt::white, 0.85));
    light.setColorAt(0.18, Mix(colour, Qt::white, 0.4));
    light.setColorAt(0.55, colour);
    light.setColorAt(1.0, Mix(colour, Qt::black, 0.6));

    painter.save();
    painter.setClipRect(box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(light);
    painter.setPen(QPen(Mix(colour, Qt::black, 0.8), 1.4));
    painter.drawEllipse(ball);
    painter.restore();
}
