#include "pointer_pictures.h"

#include <QColor>

#include <initializer_list>

namespace {

// Each pointer is drawn as text, one string per row starting at (left, top):
// X black, W white, S silver, G grey, anything else transparent.
struct Drawing {
    const char* name;
    int left;
    int top;
    std::initializer_list<const char*> rows;
};

// Tip at (6, 7); white along the lit upper-left edge, grey on the shaded side.
const Drawing kArrow{"arrow", 6, 7, {
    "X",
    "XX",
    "XWX",
    "XWSX",
    "XWSSX",
    "XWWSSX",
    "XWWSSGX",
    "XWWSSSGX",
    "XWWSSSSGX",
    "XWWSSSSSGX",
    "XWWSSSSXXXX",
    "XWSXSSSX",
    "XWX XSSGX",
    "XX  XWSGX",
    "X    XWSGX",
    "     XWSGX",
    "      XWSGX",
    "      XWSGX",
    "       XXX",
}};

// A shaft in columns 14 to 16 under a black cap at row 8; the head from row 20 to its tip at (15, 24).
const Drawing kDownArrow{"downarrow", 11, 8, {
    "   XXX",
    "   GSX",
    "   GSX",
    "   GSX",
    "   GSX",
    "   GSX",
    "   GSX",
    "   GSX",
    "   GSX",
    "   GSX",
    "   GSX",
    "   GSX",
    "XGGGSSSSX",
    " XGGSSSX",
    "  XGSSX",
    "   XSX",
    "    X",
}};

// The index finger points up; its tip is at (6, 0).
const Drawing kHand{"hand", 2, 0, {
    "    XX",
    "   XWWX",
    "   XWWX",
    "   XWWX",
    "   XWWX",
    "   XWWXXX",
    "   XWWXWWXXX",
    "   XWWXWWXWWXX",
    " XXXWWXWWXWWXWX",
    "XWWXWWWWWWWWXWWX",
    "XWWXWWWWWWWWWWWX",
    " XWWWWWWWWWWWWWX",
    "  XWWWWWWWWWWWWX",
    "  XWWWWWWWWWWWX",
    "   XWWWWWWWWWWX",
    "   XWWWWWWWWWX",
    "    XWWWWWWWWX",
    "    XWWWWWWWWX",
    "    XXXXXXXXXX",
}};

QImage Paint(const Drawing& drawing) {
    QImage pointer(32, 32, QImage::Format_ARGB32);
    pointer.fill(Qt::transparent);
    int y = drawing.top;
    for (const char* row : drawing.rows) {
        for (int i = 0; row[i] != '\0'; ++i) {
            QRgb colour = 0;
            switch (row[i]) {
            case 'X': colour = qRgb(0, 0, 0); break;
            case 'W': colour = qRgb(255, 255, 255); break;
            case 'S': colour = qRgb(192, 192, 192); break;
            case 'G': colour = qRgb(128, 128, 128); break;
            default: continue;
            }
            pointer.setPixel(drawing.left + i, y, colour);
        }
        ++y;
    }
    return pointer;
}

}  // namespace

Pictures PointerPictures() {
    return {{kArrow.name, Paint(kArrow)}, {kDownArrow.name, Paint(kDownArrow)}, {kHand.name, Paint(kHand)}};
}
