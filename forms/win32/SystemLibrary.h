#pragma once
// A function of one of Windows' own DLLs, loaded at its first call rather than at start-up: the
// save dialog and the screen readers' objects cost the program's start nothing until a user
// reaches them. The DLL is looked for in the system folder only, never beside the program or in
// the current folder.
#include <windows.h>

#include <string>

template <class F> F* SystemFunction(const wchar_t* dll, const char* name) {
    HMODULE module = GetModuleHandleW(dll);
    if (!module) {
        // By its full path in the system folder, which every version of Windows takes.
        wchar_t folder[MAX_PATH];
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return nullptr;
        module = LoadLibraryW((std::wstring(folder, length) + L"\\" + dll).c_str());
    }
    if (!module) return nullptr;
    return reinterpret_cast<F*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The function, found once; null where the DLL or the function is missing.
#define LT_SYSTEM_FUNCTION(dll, name)                                                              \
    ([] {                                                                                          \
        static decltype(&name) const found = SystemFunction<decltype(name)>(dll, #name);           \
        return found;                                                                              \
    }())
