/*
 * Turns the bytes of an xwd dump into an RGB32 picture in one pass: header, checks, then pixels.
 * The header's words are decoded first, since they give the place, size and layout of everything
 * after them. Nothing past the header is read until format and lengths have been checked against
 * the dump. Each refusal sets why and returns a null image; on success why is left as it was.
 */
#include "xwd_image.h"

#include <array>
#include <cstdint>

namespace {

// The header's fields, in the order xwd writes them, each 32 bits, most
// significant byte first whatever the machine.
enum Field {
    headerSize, fileVersion, pixmapFormat, pixmapDepth, pixmapWidth, pixmapHeight, xOffset, byteOrder,
    bitmapUnit, bitmapBitOrder, bitmapPad, bitsPerPixel, bytesPerLine, visualClass, redMask, greenMask,
    blueMask, bitsPerRgb, colormapEntries, nColors, fieldCount = 20
};

constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColor = 4;
constexpr std::uint32_t kDirectColor = 5;
constexpr int kColourEntryBytes = 12;

std::uint32_t BigEndian(const unsigned char* at) {
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

// The 8 bits under mask, whatever its place.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask would keep the loop below from ever ending, as no shift brings up a set bit.
    if (mask == 0) return 0;
    int shift = 0;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    const std::uint32_t value = (pixel >> shift) & mask;
    // Other widths are scaled to 0..255, rounding down: under a ten-bit mask 512 becomes 512 * 255
    // / 1023 = 127.
    return mask == 0xff ? int(value) : int(value * 255 / mask);
}

}  // namespace

QImage ReadXwd(const QByteArray& dump, QString& why) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(dump.constData());
    if (dump.size() < fieldCount * 4) {
        why = QStringLiteral("the screen dump holds %1 bytes, too few for a header").arg(dump.size());
        return {};
    }
    std::array<std::uint32_t, fieldCount> h{};
    for (int i = 0; i < fieldCount; ++i) h[i] = BigEndian(bytes + 4 * i);

    const std::uint32_t bpp = h[bitsPerPixel];
    if (h[pixmapFormat] != kZPixmap || (bpp != 24 && bpp != 32) ||
        (h[visualClass] != kTrueColor && h[visualClass] != kDirectColor)) {
        why = QStringLiteral("the screen dump is format %1, %2 bits a pixel, visual class %3: not a true-colour screen")
                  .arg(h[pixmapFormat]).arg(bpp).arg(h[visualClass]);
        return {};
    }
    const qint64 width = h[pixmapWidth], height = h[pixmapHeight], stride = h[bytesPerLine];
    // The pixels follow the header, whose length the dump itself states, and the colour table: 104
    // bytes and 256 colours put them at 3176.
    const qint64 start = qint64(h[headerSize]) + qint64(h[nColors]) * kColourEntryBytes;
    // In 64 bits, with height capped first, stride * height cannot overflow and slip past the
    // length check.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || stride < width * (bpp / 8) ||
        start + stride * height > dump.size()) {
        why = QStringLiteral("the screen dump of %1 x %2 pixels is cut short (%3 bytes)").arg(width).arg(height).arg(dump.size());
        return {};
    }

    QImage image(int(width), int(height), QImage::Format_RGB32);
    const bool lsbFirst = h[byteOrder] == 0;
    const int pixelBytes = int(bpp / 8);
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which may exceed the pixels' own bytes; the padding is
        // skipped.
        const unsigned char* row = bytes + start + stride * y;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + x * pixelBytes;
            std::uint32_t pixel = 0;
            for (int b = 0; b < pixelBytes; ++b) {
                // Bytes 11 22 33 (hex) make 0x332211 when the least significant comes first,
                // otherwise 0x112233.
                const int shift = lsbFirst ? 8 * b : 8 * (pixelBytes - 1 - b);
                pixel |= std::uint32_t(p[b]) << shift;
            }
            out[x] = qRgb(Channel(pixel, h[redMask]), Channel(pixel, h[greenMask]), Channel(pixel, h[blueMask]));
        }
    }
    return image;
}
