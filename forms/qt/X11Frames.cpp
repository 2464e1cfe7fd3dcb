/*
 * Learns from the X server, over the connection Qt already uses, what frame the window manager
 * gives a window and where its client area lies. Connect hands out an object on X11 alone and
 * installs it as a native event filter. Before a window is mapped, Expected asks for its frame and
 * polls the property until an answer or a deadline. Later changes arrive through the filter, which
 * passes the window's id to one of two callbacks, and Current then reads the new value.
 */
#include "forms/qt/X11Frames.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// The atoms of the names, asked for together: one round trip to the X server, not one each.
template <std::size_t N>
void Atoms(xcb_connection_t* c, const char* const (&names)[N], unsigned* const (&atoms)[N]) {
    // The first loop only sends, the second only collects. Joined into one, each name would wait
    // for its own answer.
    xcb_intern_atom_cookie_t cookies[N];
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    for (std::size_t i = 0; i < N; ++i) {
        // A failed request leaves its atom 0, which names no property.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
        *atoms[i] = reply ? reply->atom : 0;
        std::free(reply);
    }
}

// Window managers answer a frame request within milliseconds; one that never does must not
// hold the program up for long.
constexpr auto kAnswerDeadline = std::chrono::milliseconds(300);

} // namespace

// Both callbacks must hold a function, since the filter calls them unchecked. The caller owns the
// result.
std::unique_ptr<TX11Frames> TX11Frames::Connect(std::function<void(WId)> extentsChanged,
                                                std::function<void(WId)> configured) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return nullptr;
    std::unique_ptr<TX11Frames> frames(
        new TX11Frames(x11->connection(), std::move(extentsChanged), std::move(configured)));
    qApp->installNativeEventFilter(frames.get());
    return frames;
}

TX11Frames::TX11Frames(xcb_connection_t* connection, std::function<void(WId)> extentsChanged,
                       std::function<void(WId)> configured)
    : connection_(connection), extentsChanged_(std::move(extentsChanged)),
      configured_(std::move(configured)) {
    // The root of the first screen: frame requests are sent to it, and client positions are
    // measured from it.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    Atoms(connection_,
          {"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK",
           "_NET_WM_WINDOW_OPACITY"},
          {&frameExtents_, &requestFrameExtents_, &supportingWmCheck_, &opacity_});
}

TX11Frames::~TX11Frames() {
    // qApp is null once the application object is gone, and there is then no filter list to leave.
    if (qApp) qApp->removeNativeEventFilter(this);
}

bool TX11Frames::WindowManagerRunning() {
    // Asked once and kept for the life of this object, so a window manager that starts later goes
    // unnoticed.
    if (!wmRunning_) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, root_, supportingWmCheck_, XCB_ATOM_WINDOW, 0, 1),
            nullptr);
        // The property holds one window id, 4 bytes; where it is not set the length is 0.
        wmRunning_ = reply && xcb_get_property_value_length(reply) == 4;
        std::free(reply);
    }
    return *wmRunning_;
}

std::optional<QMargins> TX11Frames::Read(WId window) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, xcb_window_t(window), frameExtents_,
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr);
    std::optional<QMargins> extents;
    // Four 32-bit values make 16 bytes. Anything else counts as no answer, which keeps Expected
    // polling.
    if (reply && xcb_get_property_value_length(reply) == 16) {
        // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 30, 4
        // becomes QMargins(1, 30, 2, 4).
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // left, right, top, bottom
        extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(reply);
    return extents;
}

std::optional<QMargins> TX11Frames::Expected(QWidget& window) {
    if (!WindowManagerRunning()) return QMargins();
    const WId id = window.winId(); // creates the native window, still unmapped
    if (auto known = Read(id); known && !known->isNull()) return known;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(id);
    request.type = requestFrameExtents_;
    // Sent to the root with these masks, the message reaches the window manager, which listens
    // there for its clients' requests.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
    // This blocks the calling thread and dispatches no events, hence the reading of the property
    // instead of waiting for its notification.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto answer = Read(id)) return answer->isNull() ? std::nullopt : answer;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

QMargins TX11Frames::Current(WId window) {
    return Read(window).value_or(QMargins());
}

QRect TX11Frames::ClientOnScreen(WId window) {
    const auto w = xcb_window_t(window);
    // Geometry gives a position relative to the parent, which may be the window manager's frame.
    // Only the size is taken from it; the position is the client's own corner translated to the
    // root.
    auto* geometry = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, w), nullptr);
    auto* origin = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, w, root_, 0, 0), nullptr);
    QRect rect;
    if (geometry && origin)
        rect = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    std::free(geometry);
    std::free(origin);
    return rect;
}

void TX11Frames::SetTransparent(WId window, bool transparent) {
    if (transparent) {
        // Opacity 0 hides the window; deleting the property brings back the default, opaque.
        const std::uint32_t none = 0;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, xcb_window_t(window), opacity_,
                            XCB_ATOM_CARDINAL, 32, 1, &none);
    } else {
        xcb_delete_property(connection_, xcb_window_t(window), opacity_);
    }
    // No reply is awaited here, so without the flush the change could sit in xcb's buffer.
    xcb_flush(connection_);
}

bool TX11Frames::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, such as a window manager's own configure
    // notice: 150 & 0x7f is 22, XCB_CONFIGURE_NOTIFY.
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->atom == frameExtents_) extentsChanged_(WId(property->window));
    } else if ((event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
        configured_(WId(static_cast<const xcb_configure_notify_event_t*>(message)->window));
    }
    // False even for the events used above, so that Qt handles them as well.
    return false;
}
