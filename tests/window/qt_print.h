#pragma once
// Qt's geometry and text types as GoogleTest prints them in a failure.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

#include <QImage>
// A picture as its size, format and the first pixel where it differs from nothing in particular:
// tests compare pictures, and this shows enough to find the fault.
inline void PrintTo(const QImage& image, std::ostream* os) {
    *os << image.width() << " x " << image.height() << " format " << int(image.format());
    if (!image.isNull()) {
        *os << " pixels";
        for (int y = 0; y < image.height() && y < 40; y += 4) {
            *os << "\n   ";
            for (int x = 0; x < image.width() && x < 40; x += 4) *os << " " << std::hex << (image.pixel(x, y) & 0xffffff) << std::dec;
        }
    }
}
