// Reads the picture window's accessible object from another process, as a screen reader does:
//   accessibility-probe describe TITLE          role, name and description, one per line
//   accessibility-probe watch TITLE SECONDS     waits for the description-changed event
//   accessibility-probe fields TITLE            each text field's name, one per line
//   accessibility-probe slider TITLE            the trackbar's role, name, value and description
//   accessibility-probe controls TITLE          each visible control's role, name, value,
//                                               description, and whether it is checked
//   accessibility-probe items TITLE             the first drop-down list's items, one per line
//   accessibility-probe focus TITLE             the focused control's place in the client, the
//                                               client's size, and the number of tab stops
//   accessibility-probe layout TITLE            controls that cover one another, and texts cut
//                                               off by their boxes
//   accessibility-probe choose TITLE NAME       chooses the last item of the drop-down list of
//                                               that name, as a click in its open list does
//   accessibility-probe lists TITLE             each drop-down list's name, value, and how its
//                                               closed box shows the chosen item
#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

namespace {

const IID kIAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
HWND picture = nullptr;
bool changed = false;

// A named callback: on 32-bit Windows a lambda cannot be a stdcall function pointer.
BOOL CALLBACK AddChild(HWND child, LPARAM out) {
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(child);
    return TRUE;
}

// The window's child windows and theirs, in their order.
std::vector<HWND> ChildrenOf(HWND top) {
    std::vector<HWND> children;
    if (top) EnumChildWindows(top, AddChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

std::vector<HWND> VisibleChildrenOf(HWND top) {
    std::vector<HWND> visible;
    for (HWND c : ChildrenOf(top))
        if (IsWindowVisible(c)) visible.push_back(c);
    return visible;
}

bool IsOfClass(HWND window, const wchar_t* kind) {
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    return _wcsicmp(name, kind) == 0;
}

HWND FirstOfClass(HWND top, const wchar_t* kind) {
    for (HWND c : ChildrenOf(top))
        if (IsOfClass(c, kind)) return c;
    return nullptr;
}

HWND FindPicture(const wchar_t* title) {
    HWND top = FindWindowW(nullptr, title);
    return top ? FirstOfClass(top, L"LinearTransformPicture") : nullptr;
}

// The object itself rather than one of its children.
VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The window's client as a screen reader reaches it; null where it does not answer.
IAccessible* ObjectOf(HWND window) {
    IAccessible* object = nullptr;
    if (!window || FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), kIAccessible,
                                                     reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

void PrintUtf8(const char* label, const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
    std::printf("%s=%s\n", label, utf8.c_str());
}

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                      DWORD) {
    if (event == EVENT_OBJECT_DESCRIPTIONCHANGE && window == picture && object == OBJID_CLIENT &&
        child == CHILDID_SELF)
        changed = true;
}

// The window of that title, waited for as it opens.
HWND WaitForWindow(const wchar_t* title) {
    HWND top = nullptr;
    for (int i = 0; i < 100 && !top; ++i) {
        top = FindWindowW(nullptr, title);
        if (!top) Sleep(100);
    }
    return top;
}

} // namespace

// The window's slider as a screen reader hears it.
int PrintSlider(const wchar_t* title) {
    HWND top = WaitForWindow(title), slider = nullptr;
    for (int i = 0; i < 100 && top && !slider; ++i) {
        slider = FirstOfClass(top, L"msctls_trackbar32");
        if (!slider) Sleep(100);
    }
    IAccessible* object = ObjectOf(slider);
    if (!object) {
        std::puts("no slider");
        return 1;
    }
    const VARIANT self = Self();
    VARIANT role;
    VariantInit(&role);
    BSTR name = nullptr, value = nullptr, description = nullptr;
    const bool ok = SUCCEEDED(object->get_accRole(self, &role)) &&
                    SUCCEEDED(object->get_accName(self, &name)) &&
                    SUCCEEDED(object->get_accDescription(self, &description));
    object->get_accValue(self, &value); // the standard object's, which may have none
    if (!ok) {
        std::puts("the slider did not answer");
        return 1;
    }
    std::printf("role=%ld\n", role.vt == VT_I4 ? role.lVal : -1L);
    PrintUtf8("name", name ? name : L"");
    PrintUtf8("value", value ? value : L"");
    PrintUtf8("description", description ? description : L"");
    SysFreeString(name);
    SysFreeString(value);
    SysFreeString(description);
    object->Release();
    return 0;
}

// Each text field of the window, in its order, as a screen reader names it.
int PrintFieldNames(const wchar_t* title) {
    HWND top = WaitForWindow(title);
    std::vector<HWND> fields;
    for (HWND c : ChildrenOf(top))
        if (IsOfClass(c, L"Edit")) fields.push_back(c);
    if (fields.empty()) {
        std::puts("no fields");
        return 1;
    }
    const VARIANT self = Self();
    for (HWND field : fields) {
        IAccessible* object = ObjectOf(field);
        BSTR name = nullptr;
        if (!object || FAILED(object->get_accName(self, &name))) {
            std::puts("a field did not answer");
            return 1;
        }
        PrintUtf8("name", name ? name : L"");
        SysFreeString(name);
        object->Release();
    }
    return 0;
}

// Every visible control of the window, in its order, as a screen reader hears it:
// role=N|name=...|value=...|description=... and |checked where it is.
int PrintControls(const wchar_t* title) {
    HWND top = WaitForWindow(title);
    const std::vector<HWND> controls = VisibleChildrenOf(top);
    if (controls.empty()) {
        std::puts("no controls");
        return 1;
    }
    const VARIANT self = Self();
    for (HWND control : controls) {
        if (GetParent(control) != top) continue; // a drop-down list's own edit, say
        IAccessible* object = ObjectOf(control);
        VARIANT role;
        VariantInit(&role);
        VARIANT state;
        VariantInit(&state);
        BSTR name = nullptr, value = nullptr, description = nullptr;
        if (!object || FAILED(object->get_accRole(self, &role))) {
            std::puts("a control did not answer");
            return 1;
        }
        object->get_accName(self, &name);
        object->get_accValue(self, &value);
        object->get_accDescription(self, &description);
        object->get_accState(self, &state);
        const bool checked = state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_CHECKED);
        const std::string label =
            "role=" + std::to_string(role.vt == VT_I4 ? role.lVal : -1L) + "|name";
        const std::wstring line = std::wstring(name ? name : L"") + L"|value=" +
                                  (value ? value : L"") + L"|description=" +
                                  (description ? description : L"") + (checked ? L"|checked" : L"");
        PrintUtf8(label.c_str(), line.c_str());
        SysFreeString(name);
        SysFreeString(value);
        SysFreeString(description);
        object->Release();
    }
    return 0;
}

// The items of the window's first drop-down list.
int PrintItems(const wchar_t* title) {
    HWND list = FirstOfClass(WaitForWindow(title), L"ComboBox");
    if (!list) {
        std::puts("no list");
        return 1;
    }
    const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring item(std::size_t(SendMessageW(list, CB_GETLBTEXTLEN, WPARAM(i), 0)) + 1,
                          L'\0');
        SendMessageW(list, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(item.data()));
        PrintUtf8("item", item.c_str());
    }
    std::printf("chosen=%ld\n", long(SendMessageW(list, CB_GETCURSEL, 0, 0)));
    return 0;
}

// Where the window's focused control is, in its client: focus=left,top,right,bottom id=its id (or
// focus=none), client=width,height, stops=the visible, enabled tab stops.
int PrintFocus(const wchar_t* title) {
    HWND top = WaitForWindow(title);
    if (!top) {
        std::puts("no window");
        return 1;
    }
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &thread);
    RECT client{};
    GetClientRect(top, &client);
    if (thread.hwndFocus && IsChild(top, thread.hwndFocus)) {
        RECT r{};
        GetWindowRect(thread.hwndFocus, &r);
        MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&r), 2);
        std::printf("focus=%ld,%ld,%ld,%ld id=%d ", r.left, r.top, r.right, r.bottom,
                    GetDlgCtrlID(thread.hwndFocus));
    } else {
        std::printf("focus=none ");
    }
    int stops = 0;
    for (HWND c : VisibleChildrenOf(top))
        if (GetParent(c) == top && IsWindowEnabled(c) &&
            (GetWindowLongW(c, GWL_STYLE) & WS_TABSTOP))
            ++stops;
    std::printf("client=%ld,%ld stops=%d\n", client.right, client.bottom, stops);
    return 0;
}

// Any two visible controls of the window whose boxes meet (a drop-down list by its closed box),
// and any static text broken into more lines than its box holds in the forms' font:
// one line each, then controls=N problems=N.
int PrintLayout(const wchar_t* title) {
    HWND top = WaitForWindow(title);
    std::vector<HWND> controls;
    for (HWND c : VisibleChildrenOf(top))
        if (GetParent(c) == top) controls.push_back(c);
    const auto name = [](HWND c) {
        wchar_t kind[64], text[80];
        GetClassNameW(c, kind, 64);
        GetWindowTextW(c, text, 80);
        return std::wstring(kind) + L" \"" + text + L"\"";
    };
    int problems = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        RECT a{}, b{}, both{};
        GetWindowRect(controls[i], &a);
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            GetWindowRect(controls[j], &b);
            if (!IntersectRect(&both, &a, &b)) continue;
            PrintUtf8("overlap", (name(controls[i]) + L" and " + name(controls[j])).c_str());
            ++problems;
        }
        const int length = GetWindowTextLengthW(controls[i]);
        if (!IsOfClass(controls[i], L"Static") || length == 0) continue;
        std::wstring text(std::size_t(length) + 1, L'\0');
        GetWindowTextW(controls[i], text.data(), length + 1);
        RECT box{};
        GetClientRect(controls[i], &box);
        // Another process cannot select the control's own font: the forms' font, made alike.
        HDC dc = GetDC(controls[i]);
        HFONT font =
            CreateFontW(MulDiv(-11, GetDeviceCaps(dc, LOGPIXELSY), 96), 0, 0, 0, FW_NORMAL, FALSE,
                        FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
        HGDIOBJ before = SelectObject(dc, font);
        RECT needed{0, 0, box.right, 0};
        // "&" marks a mnemonic unless the control shows it as it is.
        const bool plain = (GetWindowLongW(controls[i], GWL_STYLE) & SS_NOPREFIX) != 0;
        DrawTextW(dc, text.c_str(), length, &needed,
                  DT_CALCRECT | DT_WORDBREAK | (plain ? DT_NOPREFIX : 0u));
        SelectObject(dc, before);
        DeleteObject(font);
        ReleaseDC(controls[i], dc);
        if (needed.bottom > box.bottom) {
            PrintUtf8("cut", name(controls[i]).c_str());
            ++problems;
        }
    }
    std::printf("controls=%d problems=%d\n", int(controls.size()), problems);
    return 0;
}

// The control's name as a screen reader hears it; empty where it does not answer.
std::wstring AccessibleName(HWND control) {
    IAccessible* object = ObjectOf(control);
    if (!object) return std::wstring();
    BSTR name = nullptr;
    object->get_accName(Self(), &name);
    std::wstring read = name ? name : L"";
    SysFreeString(name);
    object->Release();
    return read;
}

std::vector<HWND> ListsOf(HWND top) {
    std::vector<HWND> lists;
    for (HWND c : VisibleChildrenOf(top))
        if (GetParent(c) == top && IsOfClass(c, L"ComboBox")) lists.push_back(c);
    return lists;
}

int ChooseLast(const wchar_t* title, const wchar_t* name) {
    HWND top = WaitForWindow(title);
    for (HWND list : ListsOf(top)) {
        if (AccessibleName(list) != name) continue;
        const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
        if (count <= 0) break;
        SendMessageW(list, CB_SETCURSEL, WPARAM(count - 1), 0);
        SendMessageW(top, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        return 0;
    }
    std::puts("no such list");
    return 1;
}

// The closed box's pixels, read from the screen, end in three dots: the last three marks left of
// its button are each a few pixels wide and high, on one line.
bool EndsInDots(const RECT& box) {
    const int width = box.right - box.left, height = box.bottom - box.top;
    HDC screen = GetDC(nullptr), copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ before = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
    SelectObject(copy, before);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    GetDIBits(copy, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    // Within the frame and the focus rectangle, left of the button; ink is what differs much from
    // the commonest colour there.
    const int left = 4, right = width - GetSystemMetrics(SM_CXVSCROLL) - 4, top = 4,
              bottom = height - 4;
    if (right <= left || bottom <= top) return false;
    const auto at = [&](int x, int y) { return pixels[std::size_t(y * width + x)]; };
    std::map<std::uint32_t, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            ++counts[at(x, y) & 0xFFFFFFu];
    std::uint32_t ground = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) most = count, ground = colour;
    const auto ink = [&](int x, int y) {
        const std::uint32_t c = at(x, y);
        int difference = 0;
        for (int shift = 0; shift < 24; shift += 8)
            difference += std::abs(int((c >> shift) & 255u) - int((ground >> shift) & 255u));
        return difference > 150;
    };
    // The marks, right to left: runs of columns with ink, with their ink's rows.
    struct Mark {
        int columns = 0, topRow = 1 << 30, bottomRow = -1;
    };
    std::vector<Mark> marks;
    bool inMark = false;
    for (int x = right - 1; x >= left && marks.size() <= 3; --x) {
        Mark column;
        for (int y = top; y < bottom; ++y)
            if (ink(x, y)) {
                column.topRow = std::min(column.topRow, y);
                column.bottomRow = std::max(column.bottomRow, y);
            }
        if (column.bottomRow < 0) {
            inMark = false;
            continue;
        }
        if (!inMark) marks.push_back({});
        inMark = true;
        Mark& mark = marks.back();
        ++mark.columns;
        mark.topRow = std::min(mark.topRow, column.topRow);
        mark.bottomRow = std::max(mark.bottomRow, column.bottomRow);
    }
    if (marks.size() < 3) return false;
    for (int i = 0; i < 3; ++i) {
        const Mark& m = marks[std::size_t(i)];
        if (m.columns > 3 || m.bottomRow - m.topRow > 2 ||
            std::abs(m.bottomRow - marks[0].bottomRow) > 1)
            return false;
    }
    return true;
}

// Each drop-down list of the window: list=NAME|value=VALUE|SHOWN, where SHOWN is whole (the
// chosen item fits its closed box, in the forms' font), ellipsis (it does not, and the box shows
// it ending in dots), cut (it does not, without them) or hidden (the box is not on the screen).
int PrintLists(const wchar_t* title) {
    HWND top = WaitForWindow(title);
    const std::vector<HWND> lists = ListsOf(top);
    if (lists.empty()) {
        std::puts("no lists");
        return 1;
    }
    for (HWND list : lists) {
        IAccessible* object = ObjectOf(list);
        BSTR value = nullptr;
        if (object) object->get_accValue(Self(), &value);
        const std::wstring chosen = value ? value : L"";
        SysFreeString(value);
        if (object) object->Release();
        RECT box{};
        GetWindowRect(list, &box);
        HDC dc = GetDC(list);
        HFONT font =
            CreateFontW(MulDiv(-11, GetDeviceCaps(dc, LOGPIXELSY), 96), 0, 0, 0, FW_NORMAL, FALSE,
                        FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
        HGDIOBJ before = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, chosen.c_str(), int(chosen.size()), &size);
        SelectObject(dc, before);
        DeleteObject(font);
        ReleaseDC(list, dc);
        const int room = int(box.right - box.left) - GetSystemMetrics(SM_CXVSCROLL) - 6;
        const POINT middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        const wchar_t* shown = WindowFromPoint(middle) != list ? L"hidden"
                               : size.cx <= room               ? L"whole"
                               : EndsInDots(box)               ? L"ellipsis"
                                                               : L"cut";
        PrintUtf8("list", (AccessibleName(list) + L"|value=" + chosen + L"|" + shown).c_str());
    }
    return 0;
}

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (std::wcscmp(argv[1], L"fields") == 0) return PrintFieldNames(argv[2]);
    if (std::wcscmp(argv[1], L"slider") == 0) return PrintSlider(argv[2]);
    if (std::wcscmp(argv[1], L"controls") == 0) return PrintControls(argv[2]);
    if (std::wcscmp(argv[1], L"items") == 0) return PrintItems(argv[2]);
    if (std::wcscmp(argv[1], L"focus") == 0) return PrintFocus(argv[2]);
    if (std::wcscmp(argv[1], L"layout") == 0) return PrintLayout(argv[2]);
    if (std::wcscmp(argv[1], L"lists") == 0) return PrintLists(argv[2]);
    if (std::wcscmp(argv[1], L"choose") == 0 && argc == 4) return ChooseLast(argv[2], argv[3]);
    for (int i = 0; i < 100 && !picture; ++i) {
        picture = FindPicture(argv[2]);
        if (!picture) Sleep(100);
    }
    if (!picture) {
        std::puts("no picture window");
        return 1;
    }
    if (std::wcscmp(argv[1], L"describe") == 0) {
        IAccessible* object = ObjectOf(picture);
        if (!object) {
            std::puts("no accessible object");
            return 1;
        }
        const VARIANT self = Self();
        VARIANT role;
        VariantInit(&role);
        BSTR name = nullptr, description = nullptr;
        const bool ok = SUCCEEDED(object->get_accRole(self, &role)) &&
                        SUCCEEDED(object->get_accName(self, &name)) &&
                        SUCCEEDED(object->get_accDescription(self, &description));
        if (!ok) {
            std::puts("the object did not answer");
            return 1;
        }
        std::printf("role=%ld\n", role.vt == VT_I4 ? role.lVal : -1L);
        PrintUtf8("name", name ? name : L"");
        PrintUtf8("description", description ? description : L"");
        SysFreeString(name);
        SysFreeString(description);
        object->Release();
        return 0;
    }
    if (std::wcscmp(argv[1], L"watch") == 0 && argc == 4) {
        HWINEVENTHOOK hook =
            SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                            OnEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
        std::puts("watching");
        std::fflush(stdout);
        const DWORD until = GetTickCount() + DWORD(std::wcstol(argv[3], nullptr, 10)) * 1000;
        MSG message;
        while (!changed && GetTickCount() < until) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
        }
        UnhookWinEvent(hook);
        std::puts(changed ? "description changed" : "no description change");
        return changed ? 0 : 1;
    }
    return 2;
}
