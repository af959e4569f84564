#pragma once
// Reads the X server's screen from outside a program: how many pixels of a
// rectangle have one colour, and a checksum of a rectangle. The screen of
// a plain X server with no compositor is what the windows last drew.

#include <cstdint>
#include <string>

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct ScreenColour {
    int red = 0, green = 0, blue = 0;
};

// A patch of the screen to watch for: COUNT pixels of colour R,G,B in the
// rectangle X,Y,W,H mean the thing called NAME is on screen.
struct WatchedPatch {
    std::string name;
    ScreenRect rect;
    ScreenColour colour;
    long count = 0;
};

// Reads "NAME:X,Y,W,H:R,G,B:COUNT"; false when the text is not of that form.
bool ParseWatchedPatch(const char* text, WatchedPatch& patch);

class ScreenWatch {
public:
    // Connects to $DISPLAY; Open tells whether that worked.
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    bool Open() const { return display != nullptr; }
    int Width() const;
    int Height() const;
    // Pixels of the rectangle that have exactly this colour; -1 when it cannot be read.
    long Count(const ScreenRect& rect, const ScreenColour& colour);
    // A checksum of the rectangle's pixels, to tell whether anything in it changed.
    std::uint64_t Checksum(const ScreenRect& rect);

private:
    struct _XDisplay* display = nullptr;
};
