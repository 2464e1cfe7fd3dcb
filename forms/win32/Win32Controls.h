#pragma once
// The dialog controls on the standard Win32 controls, one file each: Create makes the child
// window, Sync shows the model's state, Command takes the control's WM_COMMAND notification.
// Only what the user did reaches the model's events.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <optional>
#include <string>

class TEdit;
class TLabel;
class TComboBox;
class TCheckBox;
class TPopupMenu;
class TBitmap;
class TTimer;
class TImage;

std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

HWND CreateTextField(HWND parent, HMENU id, bool multiLine);
// WM_GETOBJECT for a field: its control's AccessibleName and problem, where it has a name.
LRESULT AnswerFieldObject(HWND field, WPARAM wParam, LPARAM lParam, WNDPROC editProc);
void SyncTextField(TEdit& edit, HWND window);
void TextFieldCommand(TEdit& edit, HWND window, WORD code);

HWND CreateFieldLabel(HWND parent, HMENU id);
void SyncFieldLabel(TLabel& label, HWND window);

HWND CreateDropDown(HWND parent, HMENU id);
void SyncDropDown(TComboBox& combo, HWND window);
void DropDownCommand(TComboBox& combo, HWND window, WORD code);
// A drop-down list's window holds its open list too: this many pixels below the closed box.
constexpr int kDropDownListHeight = 220;

HWND CreateCheckBox(HWND parent, HMENU id);
void SyncCheckBox(TCheckBox& check, HWND window);
void CheckBoxCommand(TCheckBox& check, HWND window, WORD code);

// Opens menu at a screen position (TrackPopupMenu) and runs the chosen item.
void PopUpMenu(TPopupMenu& menu, HWND owner, POINT at);
// A key press as the menus spell shortcuts ("Ctrl+M", "F8", "Esc"); empty for other keys.
std::string ShortCutOf(WPARAM key);

// The picture on the clipboard as a CF_DIB.
void CopyImageToClipboard(HWND owner, const TBitmap& bitmap);
// The common save dialog for a PNG; no answer when cancelled.
std::optional<std::string> AskSavePngPath(HWND owner, const std::string& suggestedName);

// Starts (or changes the interval of) or stops the timer's thread timer.
void SyncTimer(TTimer& timer, bool running);
// Client-area animation is turned off in the system's settings.
bool SystemAsksForLessMotion();

// The picture's pointer, wheel, cursor and keys (PicturePointer.cpp): true when the message was
// the picture's, with result its answer.
bool PicturePointerMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, TImage& image,
                           LRESULT& result);
// The model's note over the picture, after the picture is painted.
void PaintPictureNote(HDC dc, const TImage& image, int k, const RECT& client);
