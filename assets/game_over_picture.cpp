/*
 * Paints two words, one above the other, in one shared style.
 */
#include "game_over_picture.h"

#include <QPainter>

#include "lettering.h"

QImage GameOverPicture() {
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 51));
    QPainter painter(&picture);
    const Lettering style{QColor(255, 255, 204), 4.6, QColor(0, 153, 0), 1.2, 1.6};
    DrawCapitals(painter, "GAME", QRect(QPoint(55, 62), QPoint(145, 88)), style);
    // Both boxes are 27 pixels high, which keeps the words' letters equally tall.
    DrawCapitals(painter, "OVER", QRect(QPoint(58, 104), QPoint(142, 130)), style);
    return picture;
}
