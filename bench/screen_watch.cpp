/*
 * Reads rectangles of the root window through Xlib and reduces them to a count or a checksum. Both
 * go through ForEachPixel, which fetches one image per call and hands over each pixel's channels
 * row by row. They need an open display, so check Open first; Width and Height give 0 without one.
 */
#include "screen_watch.h"

#include <cstdio>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Counts the zero bits below a channel's mask: 0xFF00 gives 8. An empty mask gives 0 instead of
// looping forever.
int Shift(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Calls each(red, green, blue) for every pixel of the rectangle; false when unreadable.
template <typename Each>
bool ForEachPixel(Display* display, const ScreenRect& rect, Each each) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, static_cast<unsigned>(rect.width),
                              static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    if (!image) return false;
    const int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
    const bool direct = image->bits_per_pixel == 32;
    for (int y = 0; y < rect.height; ++y) {
        // Steps by bytes_per_line, since rows may be padded beyond their pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < rect.width; ++x) {
            // The fast path reads 32-bit pixels straight; any other depth goes through Xlib.
            const unsigned long pixel = direct ? row[x] : XGetPixel(image, x, y);
            // Channels keep the depth of the screen and are not scaled, so a 5-bit channel runs
            // from 0 to 31.
            each(static_cast<int>((pixel & image->red_mask) >> rs), static_cast<int>((pixel & image->green_mask) >> gs),
                 static_cast<int>((pixel & image->blue_mask) >> bs));
        }
    }
    XDestroyImage(image);
    return true;
}

}  // namespace

ScreenWatch::ScreenWatch() : display(XOpenDisplay(nullptr)) {}

ScreenWatch::~ScreenWatch() {
    if (display) XCloseDisplay(display);
}

int ScreenWatch::Width() const { return display ? DisplayWidth(display, DefaultScreen(display)) : 0; }
int ScreenWatch::Height() const { return display ? DisplayHeight(display, DefaultScreen(display)) : 0; }

long ScreenWatch::Count(const ScreenRect& rect, const ScreenColour& colour) {
    long count = 0;
    const bool read = ForEachPixel(display, rect, [&](int r, int g, int b) {
        if (r == colour.red && g == colour.green && b == colour.blue) ++count;
    });
    // A failed read gives -1, which stays apart from a true count of 0.
    return read ? count : -1;
}

std::uint64_t ScreenWatch::Checksum(const ScreenRect& rect) {
    std::uint64_t sum = 1469598103934665603ULL;  // FNV-1a over the colours
    ForEachPixel(display, rect, [&](int r, int g, int b) {
        // The product wraps modulo 2^64. Each step depends on the one before, so the order of the
        // pixels counts as well as their colours.
        for (int channel : {r, g, b}) sum = (sum ^ static_cast<std::uint64_t>(channel)) * 1099511628211ULL;
    });
    // An unreadable rectangle leaves the starting value.
    return sum;
}

bool ParseWatchedPatch(const char* text, WatchedPatch& patch) {
    char name[64] = {};
    const int read = std::sscanf(text, "%63[^:]:%d,%d,%d,%d:%d,%d,%d:%ld", name, &patch.rect.x, &patch.rect.y,
                                 &patch.rect.width, &patch.rect.height, &patch.colour.red, &patch.colour.green,
                                 &patch.colour.blue, &patch.count);
    patch.name = name;
    // Nine fields are the name and eight numbers. An empty name or one over 63 characters stops
    // the scan early, and patch may then be partly filled.
    return read == 9;
}
