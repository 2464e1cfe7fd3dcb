#pragma once
// What an X11 window manager says about the frames it puts around our windows: their extents
// (_NET_FRAME_EXTENTS), asked for before a window is first mapped, and followed afterwards.
#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

struct xcb_connection_t;

class TX11Frames : public QAbstractNativeEventFilter {
public:
    // Null when the platform is not X11. The callbacks tell of a window whose frame extents
    // changed, and of one the window system moved or resized.
    static std::unique_ptr<TX11Frames> Connect(std::function<void(WId)> extentsChanged,
                                               std::function<void(WId)> configured);
    ~TX11Frames() override;

    // The frame a window will get: asks the window manager before the window is mapped, and
    // waits a bounded time for the answer. No window manager: no frame. None when the window
    // manager cannot tell before the window is mapped (it answers nothing, or an empty frame, as
    // mutter does once its frames are drawn by a separate client).
    std::optional<QMargins> Expected(QWidget& window);
    // The frame as the window manager last reported it; none reported yet: no frame.
    QMargins Current(WId window);
    // The client area on the screen, as the X server has it now.
    QRect ClientOnScreen(WId window);
    // A transparent window is mapped but not seen (_NET_WM_WINDOW_OPACITY 0).
    void SetTransparent(WId window, bool transparent);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    TX11Frames(xcb_connection_t* connection, std::function<void(WId)> extentsChanged,
               std::function<void(WId)> configured);
    bool WindowManagerRunning();
    std::optional<QMargins> Read(WId window);

    xcb_connection_t* connection_;
    std::function<void(WId)> extentsChanged_, configured_;
    unsigned root_ = 0;
    unsigned frameExtents_ = 0, requestFrameExtents_ = 0, supportingWmCheck_ = 0, opacity_ = 0;
    std::optional<bool> wmRunning_;
};
