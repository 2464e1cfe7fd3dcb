#pragma once
// A form's client larger than the screen's work area: the window is cut to fit, and its client
// scrolls by the window's own scroll bars, the wheel, and the focus moving by the keyboard. The
// controls are placed less the window's offset.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

// How far the window's controls are moved up and left (device pixels); 0, 0 where it does not
// scroll.
POINT ScrollOffset(HWND form);
bool Scrolls(HWND form);
// The window scrolls over a client of this size (device pixels), or no longer where content is
// empty; its scroll bars follow its client's size. Each returns whether the offset changed, when
// the window's controls are to be placed again.
bool SetScrollContent(HWND form, SIZE content);
bool ScrollByBar(HWND form, int bar, WORD code); // WM_VSCROLL, WM_HSCROLL from the window's own
bool ScrollByWheel(HWND form, int delta);        // WM_MOUSEWHEEL
bool ScrollIntoView(HWND form, HWND child);      // the focused control wholly in view
