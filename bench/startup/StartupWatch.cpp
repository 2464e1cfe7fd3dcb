// startup-watch COUNT COMMAND...: starts COMMAND and prints, in milliseconds, how long after its
// exec COUNT top-level windows were mapped and showed their own pixels on the X server, then ends
// it. This is the start-up a user sees, measured on the real binary from outside: nothing in the
// program is changed or asked.
// A window counts as painted once the pixel at (2, 2) of its client is no longer black: run on a
// server whose root is black (Xvfb -br), where an unpainted window (Qt's have no background of
// their own) still shows the root. Exits 1 when that has not happened within 10 seconds.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

bool ShowsOwnPixel(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 2, 2, 1, 1, ~0u), nullptr);
    if (!image) return false; // not viewable yet
    const std::uint8_t* data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    bool lit = false;
    for (int i = 0; i < length && i < 3; ++i)
        lit = lit || data[i] != 0;
    std::free(image);
    return lit;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup-watch COUNT COMMAND...\n");
        return 2;
    }
    const std::size_t count = std::size_t(std::atoi(argv[1]));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup-watch: cannot open the display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(c);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    std::set<xcb_window_t> mapped, painted;
    const auto deadline = start + std::chrono::seconds(10);
    int status = 1;
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Top-level windows only (a window manager's frames would be reparented ones).
                if (map->event == root && !map->override_redirect) mapped.insert(map->window);
            }
            std::free(event);
        }
        for (xcb_window_t window : mapped)
            if (!painted.count(window) && ShowsOwnPixel(c, window)) painted.insert(window);
        if (painted.size() >= count) {
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::printf("%.2f\n", ms);
            status = 0;
            break;
        }
        if (xcb_connection_has_error(c)) break;
        usleep(200);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    if (status != 0) std::fprintf(stderr, "startup-watch: the windows did not show in time\n");
    return status;
}
