#pragma once
// The picture window on Windows' accessibility interfaces (MSAA): a graphic named after its
// control, whose description is what the picture shows, for Narrator and NVDA; and fields named
// as their controls are, where no label stands before them.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

// One text of an accessible object, asked at each request; no answer: the standard object's.
using TAccessibleText = std::function<std::optional<std::wstring>()>;

// Answers WM_GETOBJECT for the picture window with the object for OBJID_CLIENT.
// name and describe give the current texts; describe is asked at each request.
LRESULT AnswerPictureObject(HWND picture, WPARAM wParam, LPARAM lParam, const std::wstring& name,
                            std::function<std::wstring()> describe);
// What an accessible object says of itself where it says more than the standard object.
struct TAccessibleAnswers {
    long role = 0; // 0: the standard object's
    TAccessibleText name{}, value{}, description{};
    std::function<long()> states{}; // states the standard object's states are joined by
};
// The same for any window: the answers given, the rest as the standard object answers;
// otherwise is the window's own procedure (null: DefWindowProc), which answers what is not asked
// of the client.
LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam,
                               TAccessibleAnswers answers, WNDPROC otherwise);
// The same with a name of our own and a description (null: empty), the value the standard
// object's.
LRESULT AnswerNamedObject(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name,
                          std::function<std::wstring()> describe, long role, WNDPROC otherwise);
// The window is going: objects handed out answer with the standard failure from now on.
void DisconnectPictureObjects(HWND picture);
// Tells screen readers that the description has changed.
void AnnounceDescriptionChange(HWND picture);
// Tells screen readers that the name has changed.
void AnnounceNameChange(HWND window);
