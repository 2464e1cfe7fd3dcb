// The common save dialog, asking before it overwrites, with .png added to a bare name.
#include "forms/win32/SystemLibrary.h"
#include "forms/win32/Win32Controls.h"
#include "i18n/Translation.h"

#include <commdlg.h>

std::optional<std::string> AskSavePngPath(HWND owner, const std::string& suggestedName) {
    std::wstring file = Widen(suggestedName);
    file.resize(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // The filter's name and pattern, each ended by a nul, and a nul after the last.
    std::wstring filter = Widen(_("PNG pictures (*.png)"));
    filter += std::wstring(1, L'\0') + L"*.png" + std::wstring(2, L'\0');
    const std::wstring title = Widen(_("Save picture as"));
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"png";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    // comdlg32 is loaded the first time a picture is saved.
    const auto getSaveFileName = LT_SYSTEM_FUNCTION(L"comdlg32.dll", GetSaveFileNameW);
    if (!getSaveFileName || !getSaveFileName(&dialog)) return std::nullopt;
    return Narrow(file.c_str());
}
