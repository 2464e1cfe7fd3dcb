// The common save dialog, asking before it overwrites, with .png added to a bare name.
#include "forms/win32/SystemLibrary.h"
#include "forms/win32/Win32Controls.h"

#include <commdlg.h>

std::optional<std::string> AskSavePngPath(HWND owner, const std::string& suggestedName) {
    std::wstring file = Widen(suggestedName);
    file.resize(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = L"PNG pictures (*.png)\0*.png\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrTitle = L"Save picture as";
    dialog.lpstrDefExt = L"png";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    // comdlg32 is loaded the first time a picture is saved.
    const auto getSaveFileName = LT_SYSTEM_FUNCTION(L"comdlg32.dll", GetSaveFileNameW);
    if (!getSaveFileName || !getSaveFileName(&dialog)) return std::nullopt;
    return Narrow(file.c_str());
}
