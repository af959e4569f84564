/*
 * Builds the full window picture in layers and then cuts small highlighted patches out of the
 * finished result. Text and balls go onto the plain field first, then the frame, then the level
 * picture in the hole the frame leaves. The patches are copied from that same image, so they match
 * their surroundings when laid back over it.
 */
#include "background_picture.h"

#include <QPainter>

#include "board_frame.h"
#include "lettering.h"
#include "menu_ball.h"
#include "menu_items.h"

namespace {

const QColor kField(0, 102, 0);
const QColor kRim(0, 153, 0);
const QPoint kBoardPlace(165, 26);

// Captions of the score column: the word, where its ink lies, and its look.
struct Caption {
    const char* word;
    QRect box;
    Lettering style;
};

}  // namespace

QImage BackgroundPicture(const QImage& firstLevel) {
    QImage background(640, 480, QImage::Format_RGB32);
    background.fill(kField);
    {
        QPainter painter(&background);
        // The title in two lines: PEX above ARA.
        DrawCapitals(painter, "PEX", QRect(QPoint(20, 47), QPoint(140, 76)), {QColor(255, 0, 0), 7, {}, 0, 2.7});
        DrawCapitals(painter, "ARA", QRect(QPoint(20, 95), QPoint(143, 120)),
                     {QColor(0, 0, 102), 6, kRim, 1.3, 2.7});

        for (const MenuItem& item : kMenuItems) {
            DrawMenuBall(painter, item.ball, item.colour);
            DrawCapitals(painter, item.word, item.word_box, {QColor(255, 255, 204), 2.2});
        }

        const Caption captions[] = {
            {"SCORE", QRect(QPoint(506, 72), QPoint(599, 94)), {QColor(153, 153, 255), 4.2}},
            {"LEVEL", QRect(QPoint(511, 168), QPoint(596, 190)), {QColor(255, 0, 0), 4.0, kRim, 1.1}},
            {"HISCORE", QRect(QPoint(486, 354), QPoint(617, 376)), {QColor(255, 102, 0), 4.2}},
        };
        for (const Caption& caption : captions) DrawCapitals(painter, caption.word, caption.box, caption.style);
    }
    // The first painter has ended with its block, because the frame is written straight into the
    // image's pixels.
    DrawBoardFrame(background);
    QPainter board(&background);
    // Drawn unscaled, a 297 x 424 picture covers x 165 to 461 and y 26 to 449, just the place the
    // frame skips.
    board.drawImage(kBoardPlace, firstLevel.convertToFormat(QImage::Format_RGB32));
    return background;
}

Pictures LitMenuPictures(const QImage& background) {
    Pictures lit;
    for (const MenuItem& item : kMenuItems) {
        QImage patch = background.copy(item.lit);
        QPainter painter(&patch);
        // Only the ball changes: clear its box to the field and paint it lit.
        const QRect ball = item.ball.translated(-item.lit.topLeft());
        painter.fillRect(ball, kField);
        DrawMenuBall(painter, ball, item.lit_colour);
        lit.push_back({QString(item.name) + "0", patch});
    }
    return lit;
}
