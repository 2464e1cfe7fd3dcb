#pragma once
// A standard control made to say more to screen readers (MSAA): its window answers WM_GETOBJECT
// with an object of its own role, whose texts are read as its kind says; everything else goes on
// to the control class's own procedure.
#include "forms/win32/PictureAccessible.h"

#include <optional>
#include <string>

// What the control's model gave for screen readers, kept with its window, so that a late
// question never reaches a control that is gone.
struct TAccessibleTexts {
    std::wstring name{}, description{};
};

// One text of the object, read at each request from the window and its kept texts; no answer:
// the standard object's.
using TAccessibleRead = std::optional<std::wstring> (*)(HWND window, const TAccessibleTexts& kept);

struct TAccessibleReading {
    long role = 0; // 0: the standard object's
    TAccessibleRead name = nullptr, value = nullptr, description = nullptr;
    long (*states)(HWND window) = nullptr; // joined to the standard object's
};

// The readings most kinds share: the name kept (none kept: the standard object's); the name kept,
// else the window's caption as it reads; the name kept, else the label just before the window in
// the tab order (z-order), as it reads now, as Windows' own objects name a field by it (neither:
// the standard object's); the description kept.
std::optional<std::wstring> KeptName(HWND window, const TAccessibleTexts& kept);
std::optional<std::wstring> KeptNameOrCaption(HWND window, const TAccessibleTexts& kept);
std::optional<std::wstring> KeptNameOrLabel(HWND window, const TAccessibleTexts& kept);
std::optional<std::wstring> KeptDescription(HWND window, const TAccessibleTexts& kept);

// From now on the window answers as reading says, with texts kept; it is forgotten as it goes.
void SubclassAccessible(HWND window, const TAccessibleReading& reading, TAccessibleTexts texts);
// Null for a window not subclassed.
const TAccessibleTexts* KeptAccessibleTexts(HWND window);
// New texts (another language, another value): screen readers are told of a changed name or
// description.
void KeepAccessibleTexts(HWND window, const TAccessibleTexts& texts);

// The caption as it reads: "&Copy" is "Copy", "&&" is "&".
std::wstring CaptionRead(const std::wstring& caption);
std::wstring CaptionRead(HWND window);
