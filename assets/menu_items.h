#pragma once
// Where the four menu items stand in the background picture, and the patch
// that each one's lit picture covers.

#include <QColor>
#include <QRect>

#include <array>

struct MenuItem {
    const char* name;  // the lit picture is stored as "<name>0"
    const char* word;
    QRect ball;        // the ball's box, inclusive
    QRect word_box;    // the word's ink, inclusive
    QRect lit;         // the patch of the background that the lit picture covers
    QColor colour;     // the ball as painted in the background
    QColor lit_colour; // the ball as it lights up
};

inline const std::array<MenuItem, 4> kMenuItems{{
    {"start", "START", QRect(QPoint(23, 174), QPoint(54, 206)), QRect(QPoint(65, 185), QPoint(118, 196)),
     QRect(20, 171, 103, 40), QColor(0, 0, 255), QColor(153, 153, 255)},
    {"options", "OPTIONS", QRect(QPoint(23, 232), QPoint(54, 264)), QRect(QPoint(65, 243), QPoint(140, 254)),
     QRect(21, 231, 122, 36), QColor(153, 0, 153), QColor(255, 153, 255)},
    {"exit", "EXIT", QRect(QPoint(23, 287), QPoint(54, 319)), QRect(QPoint(66, 299), QPoint(105, 310)),
     QRect(21, 286, 88, 36), QColor(255, 0, 0), QColor(255, 153, 153)},
    {"help", "HELP", QRect(QPoint(24, 395), QPoint(55, 427)), QRect(QPoint(66, 407), QPoint(103, 418)),
     QRect(23, 393, 84, 38), QColor(153, 0, 153), QColor(255, 153, 255)},
}};
