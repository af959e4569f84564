#pragma once
// The game's own rounded capitals: every letter is a few strokes drawn with
// round caps and joins, so the pictures never depend on the fonts of the
// machine that builds them.

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

struct Lettering {
    QColor ink;
    double stroke = 2;    // pen width in pixels
    QColor rim{};         // a thin outline in this colour, when valid
    double rimWidth = 0;  // pixels of rim on each side of the stroke
    double widest = 1.25; // how far a short word's letters may widen beyond their shape
};

// Draws `text` (A to Z, 0 to 9, space, '.', '-') so that its ink, rim
// included, spans `box` (inclusive pixel edges) from edge to edge: the letters
// take the box's height and widen up to `widest`; more width goes between them.
void DrawCapitals(QPainter& painter, const QString& text, const QRect& box, const Lettering& style);
