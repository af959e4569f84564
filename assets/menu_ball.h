#pragma once
// A menu ball: a shaded sphere lit from the upper left, with a dark outline.

#include <QColor>
#include <QRect>

class QPainter;

// Paints the ball to fill `box` (inclusive) and touches no pixel outside it;
// the field inside the box around the ball is left as it was.
void DrawMenuBall(QPainter& painter, const QRect& box, const QColor& colour);
