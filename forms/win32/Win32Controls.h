#pragma once
// The controls on the standard Win32 controls, a file each kind: Create makes the child window,
// Sync shows the model's state, Command takes the control's WM_COMMAND notification. Only what
// the user did reaches the model's events.
#include "forms/FormsForward.h"
#include "graphics/NearestScale.h"

#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where a control's window is made: in its parent, with its id, already at its place in the
// parent's client and shown as the control is (its form is not yet on the screen).
struct TNewChild {
    HWND parent = nullptr;
    HMENU id = nullptr;
    RECT place{};
    bool visible = false;
};
// The child window made so: under Wine each move or show after it is made would be a round trip
// to its server.
HWND CreateChildWindow(const TNewChild& at, DWORD exStyle, const wchar_t* windowClass,
                       const wchar_t* text, DWORD style);

// One kind of control's entry in the backend's table (Win32Backend.cpp).
struct TWin32Kind {
    bool (*is)(const TControl&) = nullptr;
    HWND (*create)(TControl&, const TNewChild&) = nullptr;
    // After the backend has placed the window; null: nothing of its own to show.
    void (*sync)(TControl&, HWND) = nullptr;
    // Its WM_COMMAND notifications (a slider's WM_HSCROLL); null: it has none the model hears.
    void (*command)(TControl&, HWND, WORD code) = nullptr;
    // Enter with the focus on it, in a form that has no default button; null: nothing.
    void (*enter)(TControl&) = nullptr;
    // The font of its text, at the form's DPI; null: it shows no text of its own.
    const TControlFont* (*font)(TControl&) = nullptr;
    // Its window is this many pixels taller than the control, for a list that opens below it.
    int listHeight = 0;
    // Its window is a picture window: painted and described again after every event.
    bool picture = false;
};

std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);
// Under Wine a new text is a round trip to its server (for a form, to the X server as well):
// a window that already reads so is left alone.
void SetWindowTextIfNew(HWND window, const std::wstring& text);

// The control's hint, shown as a tooltip while the pointer rests on it.
void AddToolTip(HWND control, const std::string& hint);

HWND CreateButton(TButton& button, const TNewChild& at);
// Its caption, and the name screen readers hear where it has one of its own.
void SyncButton(TButton& button, HWND window);
void ButtonCommand(TButton& button, HWND window, WORD code);
void PressButton(TButton& button);

HWND CreateTextField(TEdit& edit, const TNewChild& at);
// WM_GETOBJECT for a field: its control's AccessibleName and problem, where it has a name.
LRESULT AnswerFieldObject(HWND field, WPARAM wParam, LPARAM lParam, WNDPROC editProc);
void SyncTextField(TEdit& edit, HWND window);
void TextFieldCommand(TEdit& edit, HWND window, WORD code);

HWND CreateFieldLabel(TLabel& label, const TNewChild& at);
void SyncFieldLabel(TLabel& label, HWND window);

HWND CreateDropDown(TComboBox& combo, const TNewChild& at);
void SyncDropDown(TComboBox& combo, HWND window);
void DropDownCommand(TComboBox& combo, HWND window, WORD code);
// Its WM_DRAWITEM: the closed box's chosen item, or an item of the open list.
void DrawDropDownItem(const DRAWITEMSTRUCT& item);
// A drop-down list's window holds its open list too: this many pixels below the closed box.
constexpr int kDropDownListHeight = 220;

HWND CreateCheckBox(TCheckBox& check, const TNewChild& at);
void SyncCheckBox(TCheckBox& check, HWND window);
void CheckBoxCommand(TCheckBox& check, HWND window, WORD code);

HWND CreateSlider(TTrackBar& bar, const TNewChild& at);
void SyncSlider(TTrackBar& bar, HWND window);
// Its WM_HSCROLL, with the trackbar's notification code: the user moved it.
void SliderScrolled(TTrackBar& bar, HWND window, WORD code);

HWND CreateStaticText(TStaticText& text, const TNewChild& at);
const TControlFont* StaticTextFont(TStaticText& text);
// A STATIC window of either kind (a label, a static text) heard as static text, and its caption.
void SubclassStatic(HWND window);
void SyncStatic(TControl& control, HWND window);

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
// the picture's, with result its answer. fullScreen: the window is the picture's full-screen view,
// where every key is the picture's, its form's shortcuts' or Escape's.
bool PicturePointerMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, TImage& image,
                           bool fullScreen, LRESULT& result);
// Where the picture lies on a picture window's client, in device pixels: the whole client of the
// drawing window (a whole multiple of the picture), or as large as it fits on the full screen.
TScreenPlace PicturePlace(HWND window, const TImage& image);
// The picture's bitmap on the picture window's client (PicturePaint.cpp), as a top-down 32-bit
// DIB made in scratch; image null: white.
void DrawPicture(HDC dc, const RECT& client, TImage* image, std::vector<std::uint8_t>& scratch);
// The model's note over the picture, after the picture is painted, kept within its place.
void PaintPictureNote(HDC dc, const TImage& image, const TScreenPlace& place);
// The full-screen view (FullScreen.cpp): a popup over the picture window's monitor, of the
// picture window's class; and its paint, black around the picture.
HWND CreateFullScreenView(HWND picture, const wchar_t* pictureClass);
void DrawFullScreenPicture(HDC dc, const RECT& client, TImage& image,
                           std::vector<std::uint8_t>& scratch, std::vector<std::uint8_t>& scaled);
