// Text between the model's UTF-8 and the W functions' UTF-16.
#include "forms/win32/Win32Controls.h"

// Each conversion calls the system twice, first with no buffer to learn the length, then to fill a
// string of that size; the window setter writes only text that differs.
std::wstring Widen(const std::string& text) {
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

void SetWindowTextIfNew(HWND window, const std::wstring& text) {
    // One unit extra for the terminator GetWindowTextW writes; its returned count omits it, so the
    // resize drops it.
    std::wstring now(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    now.resize(std::size_t(GetWindowTextW(window, now.data(), int(now.size()))));
    if (now != text) SetWindowTextW(window, text.c_str());
}

std::string Narrow(const std::wstring& text) {
    // A length of 0 is an error to the converter.
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string narrow(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}
