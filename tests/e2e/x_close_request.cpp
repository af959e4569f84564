// Asks an X window to close, as a window manager does for Alt+F4: a
// WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, sent to the client
// that made the window. Or destroys the window from outside, as a foreign
// client may. Usage: x_close_request delete|destroy WINDOW-ID (decimal or 0x hex).
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "delete") != 0 && std::strcmp(argv[1], "destroy") != 0)) {
        std::fprintf(stderr, "usage: %s delete|destroy WINDOW-ID\n", argv[0]);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 1;
    }
    xcb_void_cookie_t cookie;
    if (std::strcmp(argv[1], "destroy") == 0) {
        cookie = xcb_destroy_window_checked(connection, window);
    } else {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom(connection, "WM_PROTOCOLS");
        message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        // No event mask: the event goes to the client that created the window.
        cookie = xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                        reinterpret_cast<const char*>(&message));
    }
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    const int status = error ? 1 : 0;
    if (error) std::fprintf(stderr, "%s: X error %d for window 0x%x\n", argv[0], error->error_code, window);
    std::free(error);
    xcb_disconnect(connection);
    return status;
}
