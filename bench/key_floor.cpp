// The floor for a key press: a plain Xlib window of 640 x 480, centred,
// green like the play window's corner, with one 40 x 40 box where the play
// window's falling box first stands. Each key press draws the box anew with
// its pipe turned, straight into the window, and flushes.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

namespace {

unsigned long Colour(Display* display, int red, int green, int blue) {
    XColor colour{};
    colour.red = static_cast<unsigned short>(red * 257);
    colour.green = static_cast<unsigned short>(green * 257);
    colour.blue = static_cast<unsigned short>(blue * 257);
    XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &colour);
    return colour.pixel;
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "key_floor: cannot open the X display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int left = (DisplayWidth(display, screen) - 640) / 2, top = (DisplayHeight(display, screen) - 480) / 2;
    const unsigned long green = Colour(display, 0, 102, 0), navy = Colour(display, 0, 0, 51),
                        grey = Colour(display, 210, 210, 210);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = green;
    attributes.override_redirect = True;  // placed where asked, as the play window is
    attributes.event_mask = ExposureMask | KeyPressMask | StructureNotifyMask;
    const Window window = XCreateWindow(display, RootWindow(display, screen), left, top, 640, 480, 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect | CWEventMask,
                                        &attributes);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    XMapRaised(display, window);

    // The box on the play window's board: (165, 26) plus the cell of row 10, column 4.
    const int boxX = 165 + 126, boxY = 26 + 4;
    bool turned = false;
    const auto drawBox = [&] {
        XSetForeground(display, gc, navy);
        XFillRectangle(display, window, gc, boxX, boxY, 40, 40);
        XSetForeground(display, gc, grey);
        if (turned) {
            XFillRectangle(display, window, gc, boxX + 7, boxY, 6, 40);
        } else {
            XFillRectangle(display, window, gc, boxX, boxY + 7, 40, 6);
        }
    };
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapNotify: XSetInputFocus(display, window, RevertToParent, CurrentTime); break;
        case Expose:
            if (event.xexpose.count == 0) drawBox();
            break;
        case KeyPress:
            turned = !turned;
            drawBox();
            break;
        default: break;
        }
        XFlush(display);
    }
}
