// watch-windows CLASS: prints a line for each top-level window the moment it is mapped, and for
// each caption change of a mapped one, until it is terminated:
//   map ID "CAPTION" X Y WIDTH HEIGHT   (the client area, on the screen)
//   title ID "CAPTION"
// A window mapped fully transparent (_NET_WM_WINDOW_OPACITY 0) counts as shown only once it
// becomes opaque, with where it then is. Only windows whose WM_CLASS instance is CLASS count, so a
// window manager's frames (which may carry the same caption) do not. Started before a program, it
// shows everything of that program's windows that reached the screen, however briefly.
#include <xcb/xcb.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

// Asks the X server to report what happens to the root's children, then to each new child itself,
// and turns those events into printed lines. The loop keeps two sets: mapped holds the windows of
// the wanted class now on screen, and transparent, always a part of it, those whose map line is
// held back. A property change that makes such a window opaque takes it out of transparent and
// prints the line then. The signal handlers only set stop, which the loop reads on each turn.
volatile std::sig_atomic_t stop = 0;

// The 0 lets the server create a name nobody has used yet, so the atoms are valid even when the
// watcher starts before the program. Without a reply the result is XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    auto* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Tries _NET_WM_NAME as UTF-8 first, then the older WM_NAME, and takes the first that is not
// empty. A property of another type comes back with no value, so the search moves on. The 256
// counts 32-bit units, so at most 1024 bytes are read.
std::string Caption(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netName, xcb_atom_t utf8) {
    for (auto [atom, type] : {std::pair{netName, utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME),
                                                                  xcb_atom_t(XCB_ATOM_STRING)}}) {
        auto* reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom, type, 0, 256), nullptr);
        if (reply && xcb_get_property_value_length(reply) > 0) {
            std::string s(static_cast<const char*>(xcb_get_property_value(reply)),
                          std::size_t(xcb_get_property_value_length(reply)));
            std::free(reply);
            return s;
        }
        std::free(reply);
    }
    return {};
}

// Only an opacity of exactly 0 counts: a value of 1 is already opaque here, and so is a window
// without the property or one that gives no reply.
bool Transparent(xcb_connection_t* c, xcb_window_t w, xcb_atom_t opacity) {
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, opacity, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool transparent = reply && xcb_get_property_value_length(reply) == 4 &&
                             *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) == 0;
    std::free(reply);
    return transparent;
}

// WM_CLASS holds the instance, a NUL, then the class. Assigning from a char pointer stops at the
// first NUL, so "foo\0Foo\0" gives "foo". A window without the property gives an empty string.
std::string ClassInstance(xcb_connection_t* c, xcb_window_t w) {
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
    std::string instance;
    if (reply && xcb_get_property_value_length(reply) > 0)
        instance = static_cast<const char*>(xcb_get_property_value(reply)); // NUL-separated
    std::free(reply);
    return instance;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: watch-windows CLASS\n");
        return 2;
    }
    const std::string wanted = argv[1];
    std::signal(SIGTERM, [](int) { stop = 1; });
    std::signal(SIGINT, [](int) { stop = 1; });
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "watch-windows: cannot open the display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME"), utf8 = Atom(c, "UTF8_STRING");
    const xcb_atom_t opacity = Atom(c, "_NET_WM_WINDOW_OPACITY");
    const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Sent before "ready" is printed, so a caller that waits for that line starts its program
    // after the watch was asked for.
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_flush(c);
    std::printf("ready\n");
    std::fflush(stdout);

    std::set<xcb_window_t> mapped, transparent;
    // A window manager may have put the window inside a frame, where its own x and y count from
    // that frame. Translating its corner (0, 0) to the root gives the place on the screen instead.
    // If the window is already gone, a reply is null and nothing is printed.
    auto shown = [&](xcb_window_t w) {
        const std::string caption = Caption(c, w, netName, utf8);
        auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        auto* origin = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
        if (geometry && origin)
            std::printf("map %u \"%s\" %d %d %u %u\n", w, caption.c_str(), origin->dst_x,
                        origin->dst_y, geometry->width, geometry->height);
        std::free(geometry);
        std::free(origin);
    };
    while (!stop) {
        // Polling, with a pause of 1 ms when idle, lets the loop notice stop soon after a signal;
        // a blocking wait would sit there until the next event. Null also comes back when the
        // connection has broken, hence the check below.
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c)) break;
            struct timespec pause {
                0, 1000000
            };
            nanosleep(&pause, nullptr);
            continue;
        }
        // The top bit marks events sent by another client; masking it treats them like the
        // server's own. Errors have type 0, match no case and are just freed.
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (!e->override_redirect) {
                // Property changes are reported only to those who ask on the window itself. The
                // structure mask keeps map and unmap events coming after a window manager moves
                // the window into a frame, when it is no longer the root's child.
                const std::uint32_t mask =
                    XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, e->window, XCB_CW_EVENT_MASK, &mask);
                xcb_flush(c);
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
            // One mapping can be reported twice, through the root and through the window's own
            // mask; the set lets only the first through.
            if (e->override_redirect || mapped.count(e->window)) break;
            // Read at mapping rather than at creation, since a program sets WM_CLASS after it has
            // created the window.
            if (ClassInstance(c, e->window) != wanted) break;
            mapped.insert(e->window);
            if (Transparent(c, e->window, opacity))
                transparent.insert(e->window);
            else
                shown(e->window);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const xcb_window_t w = reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window;
            // Forgotten in both sets, so mapping the window again prints a new map line.
            mapped.erase(w);
            transparent.erase(w);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            auto* e = reinterpret_cast<xcb_property_notify_event_t*>(event);
            // Deleting the property counts as becoming opaque too, as Transparent is false without
            // it.
            if (e->atom == opacity && transparent.count(e->window) &&
                !Transparent(c, e->window, opacity)) {
                transparent.erase(e->window);
                shown(e->window);
            }
            // Caption changes of a still transparent window print nothing; its map line reads the
            // caption afresh when it comes.
            if (mapped.count(e->window) && !transparent.count(e->window) &&
                (e->atom == netName || e->atom == XCB_ATOM_WM_NAME))
                std::printf("title %u \"%s\"\n", e->window,
                            Caption(c, e->window, netName, utf8).c_str());
            break;
        }
        }
        // Output to a pipe is buffered in blocks, so without this a reader would get the lines
        // late.
        std::fflush(stdout);
        std::free(event);
    }
    xcb_disconnect(c);
    return 0;
}
