// The picture's pointer and keys, handed to the model in picture pixels (through the picture's
// place on the client: the whole drawing window, or the middle of the full screen), and what the
// model shows back: the cursor, and a note beside the pointer painted over the picture but never
// into it.
#include "forms/StdCtrls.h"
#include "forms/win32/Win32Controls.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

namespace {

TShiftState ShiftOf(WPARAM keys) {
    TShiftState shift = 0;
    if (keys & MK_SHIFT) shift |= ssShift;
    if (keys & MK_CONTROL) shift |= ssCtrl;
    if (GetKeyState(VK_MENU) & 0x8000) shift |= ssAlt;
    if (keys & MK_LBUTTON) shift |= ssLeft;
    if (keys & MK_RBUTTON) shift |= ssRight;
    if (keys & MK_MBUTTON) shift |= ssMiddle;
    return shift;
}

// The keys the picture's handlers know, named as shortcuts are.
std::string KeyName(WPARAM key) {
    if ((GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000)) return {};
    const char* name = nullptr;
    switch (key) {
    case VK_TAB:
        name = "Tab";
        break;
    case VK_LEFT:
        name = "Left";
        break;
    case VK_RIGHT:
        name = "Right";
        break;
    case VK_UP:
        name = "Up";
        break;
    case VK_DOWN:
        name = "Down";
        break;
    case VK_ESCAPE:
        name = "Esc";
        break;
    default:
        return {};
    }
    return (GetKeyState(VK_SHIFT) & 0x8000) ? std::string("Shift+") + name : std::string(name);
}

void ShowCursorOf(const TImage& image) {
    switch (image.Cursor()) {
    case TCursor::crDefault:
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        break;
    case TCursor::crHandPoint:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        break;
    case TCursor::crDrag:
        SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
        break;
    }
}

POINT last{}; // where the pointer last was, in picture pixels, for a capture taken away

} // namespace

TScreenPlace PicturePlace(HWND window, const TImage& image) {
    RECT client;
    GetClientRect(window, &client);
    // The drawing window's client is a whole multiple of the picture: the fit is all of it.
    return FitOnScreen(std::max(1, image.Width()), std::max(1, image.Height()), int(client.right),
                       int(client.bottom));
}

bool PicturePointerMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, TImage& image,
                           bool fullScreen, LRESULT& result) {
    const TScreenPlace place = PicturePlace(window, image);
    const auto pictureX = [&](int device) {
        return PicturePixelAt(device, place.left, place.width, std::max(1, image.Width()));
    };
    const auto pictureY = [&](int device) {
        return PicturePixelAt(device, place.top, place.height, std::max(1, image.Height()));
    };
    const int x = pictureX(GET_X_LPARAM(lParam)), y = pictureY(GET_Y_LPARAM(lParam));
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetFocus(window);
        SetCapture(window);
        last = {x, y};
        image.UserMouseDown(message == WM_LBUTTONDOWN ? TMouseButton::mbLeft
                                                      : TMouseButton::mbMiddle,
                            ShiftOf(wParam), x, y);
        ShowCursorOf(image);
        return true;
    case WM_MOUSEMOVE:
        last = {x, y};
        image.UserMouseMove(ShiftOf(wParam), x, y);
        ShowCursorOf(image);
        return true;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
        last = {x, y};
        if (GetCapture() == window) ReleaseCapture();
        image.UserMouseUp(message == WM_LBUTTONUP ? TMouseButton::mbLeft : TMouseButton::mbMiddle,
                          ShiftOf(wParam), x, y);
        ShowCursorOf(image);
        return true;
    case WM_CAPTURECHANGED:
        // Another window took the pointer (a message box, Alt+Tab): the drag ends where it was.
        if (image.PointerHeld()) image.UserMouseUp(TMouseButton::mbLeft, 0, last.x, last.y);
        return true;
    case WM_MOUSEWHEEL: {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(window, &at);
        image.UserMouseWheel(ShiftOf(GET_KEYSTATE_WPARAM(wParam)), GET_WHEEL_DELTA_WPARAM(wParam),
                             pictureX(at.x), pictureY(at.y));
        return true;
    }
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT) return false;
        ShowCursorOf(image);
        result = TRUE;
        return true;
    case WM_GETDLGCODE:
        // Tab, the arrows and Escape reach the picture's handles before the dialog's navigation.
        result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
        return true;
    case WM_KEYDOWN: {
        if (fullScreen) {
            image.UserFullScreenKeyDown(KeyName(wParam), ShortCutOf(wParam));
            return true;
        }
        const std::string name = KeyName(wParam);
        if (!name.empty() && image.UserKeyDown(name)) return true;
        // Tab past the last handle leaves the picture.
        if (wParam == VK_TAB) {
            HWND root = GetAncestor(window, GA_ROOT);
            SetFocus(GetNextDlgTabItem(root, window, (GetKeyState(VK_SHIFT) & 0x8000) != 0));
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void PaintPictureNote(HDC dc, const TImage& image, const TScreenPlace& place) {
    if (image.Note().empty()) return;
    const std::wstring text = Widen(image.Note());
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE size;
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    const int pad = 3;
    const int w = std::max(1, image.Width()), h = std::max(1, image.Height());
    int left = place.left + image.NoteX() * place.width / w;
    int top = place.top + image.NoteY() * place.height / h;
    left = std::max(place.left, std::min(left, place.left + place.width - int(size.cx) - 2 * pad));
    top = std::max(place.top, std::min(top, place.top + place.height - int(size.cy) - 2 * pad));
    RECT box{left, top, left + size.cx + 2 * pad, top + size.cy + 2 * pad};
    HBRUSH fill = CreateSolidBrush(RGB(255, 255, 225));
    FillRect(dc, &box, fill);
    DeleteObject(fill);
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutW(dc, left + pad, top + pad, text.c_str(), int(text.size()));
    SelectObject(dc, oldFont);
}
