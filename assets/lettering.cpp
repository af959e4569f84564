/*
 * Turns text into stroked outlines and fits them to a pixel box. Each character becomes a path in
 * letter units with its own width; the widths and the gaps between them decide the horizontal
 * scale, and the box's height decides the vertical one. The placed letters are then joined into
 * one path, which is stroked once for the ink and, if there is a rim, once before that with a
 * wider pen.
 */
#include "lettering.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <initializer_list>
#include <vector>

namespace {

// Letters are drawn in units: capitals 10 high, y downward from their top.
constexpr double kCapHeight = 10;
// In letter units, so it is scaled along with the letters.
constexpr double kGap = 2.6;         // between two letters' strokes, before widening
constexpr double kSpace = 3.5;       // a blank, on top of the gaps around it

// The width runs from x = 0 to the path's right edge, without the pen's thickness.
struct Glyph {
    double width;
    QPainterPath path;
};

// Each inner list is one unbroken stroke and needs at least one point, because the first is read
// unconditionally.
QPainterPath Lines(std::initializer_list<std::initializer_list<QPointF>> strokes) {
    QPainterPath path;
    for (const auto& stroke : strokes) {
        const QPointF* p = stroke.begin();
        path.moveTo(*p);
        for (++p; p != stroke.end(); ++p) path.lineTo(*p);
    }
    return path;
}

// Qt measures arc angles in degrees from three o'clock, positive anticlockwise, so a sweep of -180
// from 90 draws a right-hand bowl from top to bottom. arcTo also joins the current point to the
// arc's start with a line; letters that begin with a curve therefore call arcMoveTo first.
QPainterPath Letter(char c) {
    QPainterPath p;
    switch (c) {
    case 'A': return Lines({{{0, 10}, {3.5, 0}, {7, 10}}, {{1.3, 6.6}, {5.7, 6.6}}});
    case 'B':
        p.moveTo(0, 10); p.lineTo(0, 0); p.lineTo(3.3, 0);
        // The arc's box is centred on x 3.3, where the top bar ends, so the bowl continues the bar
        // without a kink.
        p.arcTo(QRectF(0.8, 0, 5, 5), 90, -180); p.lineTo(0, 5);
        p.moveTo(3.6, 5); p.arcTo(QRectF(1.1, 5, 5.4, 5), 90, -180); p.lineTo(0, 10);
        return p;
    case 'C':
        p.arcMoveTo(QRectF(0, 0, 8, 10), 45); p.arcTo(QRectF(0, 0, 8, 10), 45, 270);
        return p;
    case 'D':
        p.moveTo(0, 0); p.lineTo(2.5, 0); p.arcTo(QRectF(-2, 0, 9, 10), 90, -180);
        p.lineTo(0, 10); p.lineTo(0, 0);
        return p;
    case 'E': return Lines({{{6, 0}, {0, 0}, {0, 10}, {6, 10}}, {{0, 5}, {4.6, 5}}});
    case 'F': return Lines({{{6, 0}, {0, 0}, {0, 10}}, {{0, 5}, {4.6, 5}}});
    case 'G':
        // 45 plus 315 comes to a full 360, so the curve ends at (8, 5), level with the bar drawn
        // inwards from there.
        p.arcMoveTo(QRectF(0, 0, 8, 10), 45); p.arcTo(QRectF(0, 0, 8, 10), 45, 315);
        p.lineTo(4.6, 5);
        return p;
    case 'H': return Lines({{{0, 0}, {0, 10}}, {{6.5, 0}, {6.5, 10}}, {{0, 5}, {6.5, 5}}});
    case 'I': return Lines({{{0, 0}, {0, 10}}});
    case 'J':
        p.moveTo(5, 0); p.lineTo(5, 7.5); p.arcTo(QRectF(0, 5, 5, 5), 0, -180);
        return p;
    case 'K': return Lines({{{0, 0}, {0, 10}}, {{6.2, 0}, {0, 6.2}}, {{2.2, 4.2}, {6.5, 10}}});
    case 'L': return Lines({{{0, 0}, {0, 10}, {5.6, 10}}});
    case 'M': return Lines({{{0, 10}, {0, 0}, {4, 7}, {8, 0}, {8, 10}}});
    case 'N': return Lines({{{0, 10}, {0, 0}, {6.5, 10}, {6.5, 0}}});
    case 'O': p.addEllipse(QRectF(0, 0, 8, 10)); return p;
    case 'P':
        p.moveTo(0, 10); p.lineTo(0, 0); p.lineTo(3.4, 0);
        p.arcTo(QRectF(0.8, 0, 5.4, 5.6), 90, -180); p.lineTo(0, 5.6);
        return p;
    case 'Q':
        p.addEllipse(QRectF(0, 0, 8, 10)); p.moveTo(4.8, 6.6); p.lineTo(8, 10);
        return p;
    case 'R':
        p = Letter('P'); p.moveTo(3.2, 5.6); p.lineTo(6.4, 10);
        return p;
    case 'S':
        // The upper arc ends at 270 degrees, the point (3.4, 5), which is also the top of the
        // lower ellipse, so the two halves join there.
        p.arcMoveTo(QRectF(0.3, 0, 6.2, 5), 30); p.arcTo(QRectF(0.3, 0, 6.2, 5), 30, 240);
        p.arcTo(QRectF(0, 5, 6.8, 5), 90, -240);
        return p;
    case 'T': return Lines({{{0, 0}, {7, 0}}, {{3.5, 0}, {3.5, 10}}});
    case 'U':
        p.moveTo(0, 0); p.lineTo(0, 6.6); p.arcTo(QRectF(0, 3.2, 6.6, 6.8), 180, 180); p.lineTo(6.6, 0);
        return p;
    case 'V': return Lines({{{0, 0}, {3.5, 10}, {7, 0}}});
    case 'W': return Lines({{{0, 0}, {2.5, 10}, {5, 2.8}, {7.5, 10}, {10, 0}}});
    case 'X': return Lines({{{0, 0}, {6.5, 10}}, {{6.5, 0}, {0, 10}}});
    case 'Y': return Lines({{{0, 0}, {3.5, 5}, {7, 0}}, {{3.5, 5}, {3.5, 10}}});
    case 'Z': return Lines({{{0, 0}, {6.5, 0}, {0, 10}, {6.5, 10}}});
    case '0': p.addEllipse(QRectF(0, 0, 6, 10)); return p;
    case '1': return Lines({{{0, 2.2}, {2.6, 0}, {2.6, 10}}});
    case '2':
        p.arcMoveTo(QRectF(0, 0, 6, 6), 160); p.arcTo(QRectF(0, 0, 6, 6), 160, -200);
        p.lineTo(0, 10); p.lineTo(6.2, 10);
        return p;
    case '3':
        p.arcMoveTo(QRectF(0, 0, 6, 5), 150); p.arcTo(QRectF(0, 0, 6, 5), 150, -240);
        p.arcTo(QRectF(-0.2, 5, 6.4, 5), 90, -240);
        return p;
    case '4': return Lines({{{4.6, 10}, {4.6, 0}, {0, 7}, {6.4, 7}}});
    case '5':
        p.moveTo(6, 0); p.lineTo(0.7, 0); p.lineTo(0.4, 4.6);
        p.arcTo(QRectF(0, 3.5, 6.4, 6.5), 140, -290);
        return p;
    case '6':
        p.addEllipse(QRectF(0, 4, 6.4, 6)); p.moveTo(5.4, 0.6);
        p.cubicTo(2.4, -0.6, 0, 1.6, 0, 7);
        return p;
    case '7': return Lines({{{0, 0}, {6.4, 0}, {2, 10}}});
    case '8':
        p.addEllipse(QRectF(0.4, 0, 5.6, 4.8)); p.addEllipse(QRectF(0, 4.8, 6.4, 5.2));
        return p;
    case '9':
        p.addEllipse(QRectF(0, 0, 6.4, 6)); p.moveTo(6.4, 3);
        p.cubicTo(6.4, 8.4, 4, 10.4, 1, 9.4);
        return p;
    // A very short stroke, which the round pen caps turn into a dot; an empty path would count as
    // a blank.
    case '.': return Lines({{{0, 9.95}, {0, 10}}});
    case '-': return Lines({{{0, 5.4}, {4, 5.4}}});
    default: return p;  // a blank
    }
}

Glyph GlyphOf(QChar c) {
    const char letter = c.toLatin1();
    QPainterPath path = Letter(letter);
    // The blank has a gap on both sides, so one is taken off here: 2.6 + 0.9 + 2.6 = 6.1, which is
    // a normal gap plus kSpace.
    if (path.isEmpty()) return {kSpace - kGap, path};
    return {path.boundingRect().right(), path};
}

}  // namespace

void DrawCapitals(QPainter& painter, const QString& text, const QRect& box, const Lettering& style) {
    std::vector<Glyph> glyphs;
    double shapes = 0;
    for (QChar c : text) {
        glyphs.push_back(GlyphOf(c));
        shapes += glyphs.back().width;
    }
    // Leaves before size() - 1, which would wrap round for an unsigned zero.
    if (glyphs.empty()) return;
    const double gaps = kGap * static_cast<double>(glyphs.size() - 1);

    // The ink reaches half the pen (and the rim) beyond the strokes' centre lines.
    const double reach = style.stroke / 2 + (style.rim.isValid() ? style.rimWidth : 0) + 0.25;
    const double height = box.height() - 2 * reach;
    const double width = box.width() - 2 * reach;
    const double sy = height / kCapHeight;
    double sx = width / (shapes + gaps);
    double gap = kGap * sx;
    // EXIT in a 40 x 12 box with a 2.2 pen would need sx 1.37, but 1.25 x 0.93 allows 1.16; its
    // gaps grow to about 4.9 pixels instead. A single letter has no gap to widen and keeps the
    // full stretch.
    if (sx > style.widest * sy && glyphs.size() > 1) {
        // A short word in a wide place: keep its letters' shape and space them out.
        sx = style.widest * sy;
        gap = (width - shapes * sx) / static_cast<double>(glyphs.size() - 1);
    }

    QPainterPath ink;
    double x = box.left() + reach;
    const double top = box.top() + reach;
    for (const Glyph& glyph : glyphs) {
        QTransform place;
        // Qt applies the scale to the points first and the move after it, so x and top stay in
        // pixels. Mapping the path instead of scaling the painter keeps the pen's width unscaled.
        place.translate(x, top);
        place.scale(sx, sy);
        ink.addPath(place.map(glyph.path));
        x += glyph.width * sx + gap;
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this, a brush set by the caller would fill the closed letters.
    painter.setBrush(Qt::NoBrush);
    if (style.rim.isValid()) {
        // The rim goes under the ink of the whole word, so no letter's rim covers a neighbour's
        // ink. The ink pen then leaves rimWidth showing on either side.
        painter.setPen(QPen(style.rim, style.stroke + 2 * style.rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(ink);
    }
    painter.setPen(QPen(style.ink, style.stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(ink);
    painter.restore();
}
