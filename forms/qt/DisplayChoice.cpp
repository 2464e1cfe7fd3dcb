/*
 * Finds out whether Qt will have a display to start on by opening a real connection to the X
 * server or the compositor's socket and closing it at once. Each probe returns a reason in words,
 * or an empty string for success. DisplayProblem tries X11 first and Wayland second, and records
 * the one that answers in QT_QPA_PLATFORM. Qt reads that variable when its application object is
 * created, so this has to run earlier.
 */
#include "forms/qt/DisplayChoice.h"

#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string Env(const char* name) {
    return qEnvironmentVariable(name).toStdString();
}

// Why the X server named by DISPLAY cannot be used, or empty.
std::string X11Problem() {
    if (Env("DISPLAY").empty()) return _("DISPLAY is not set");
    // xcb_connect returns an object even when it fails, so the error is asked of it and it is
    // disconnected either way.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return failed ? Filled(_("cannot open display %s"), {Env("DISPLAY")}) : std::string();
}

// Why the Wayland compositor named by WAYLAND_DISPLAY cannot be used, or empty.
std::string WaylandProblem() {
    const std::string name = Env("WAYLAND_DISPLAY");
    if (name.empty()) return _("WAYLAND_DISPLAY is not set");
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqwayland-generic.so");
    if (!QFileInfo::exists(plugin))
        return _("Qt's Wayland platform plugin is not installed (Debian: qt6-wayland)");
    // A bare name lies in the runtime directory: "wayland-0" with "/run/user/1000" gives
    // "/run/user/1000/wayland-0".
    const std::string path = name[0] == '/' ? name : Env("XDG_RUNTIME_DIR") + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave one byte for the closing zero, which the zeroed address already
    // supplies.
    if (path.size() >= sizeof address.sun_path) return _("the Wayland socket path is too long");
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool reached =
        fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return reached ? std::string() : Filled(_("cannot reach the Wayland compositor %s"), {name});
}

} // namespace

std::string DisplayProblem() {
    const std::string chosen = Env("QT_QPA_PLATFORM");
    // A platform named beforehand is the only one probed, with no falling back to the other.
    if (chosen == "xcb") return X11Problem();
    if (chosen == "wayland") return WaylandProblem();
    if (!chosen.empty()) return {}; // another platform, chosen on purpose: Qt's to judge

    const std::string x11 = X11Problem();
    if (x11.empty()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return {};
    }
    const std::string wayland = WaylandProblem();
    if (wayland.empty()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return {};
    }
    if (Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty())
        return _("no display is reachable (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return Filled(_("no display is reachable (%s; %s)"), {x11, wayland});
}
