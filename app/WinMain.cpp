// linear-transform.exe: the control panel and the drawing window as native Windows windows.
#include "app/LanguageArgument.h"
#include "app/LinearTransform.h"
#include "app/ProgramArguments.h"
#include "forms/win32/Win32Backend.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"
#include "numeric/X87Precision.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Counting with -1 includes the terminating null, so the string is made one shorter and the second
// call's null lands on the string's own terminator: L"hi" gives length 3 and a string of size 2. A
// conversion that fails gives length 0 and an empty string.
std::string Narrow(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

// Sizes its string by the same two calls as Narrow, counting in wchar_t.
std::wstring Wide(const std::string& text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(std::size_t(length > 0 ? length - 1 : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
    return wide;
}

} // namespace

int wmain(int argc, wchar_t** wargv) {
    // The extended arithmetic needs the x87 at 64 bits; a wrong picture is worse than none.
    SystemLanguage = [] { return LanguageOfWindowsId(GetUserDefaultUILanguage()); };
    if (!UseX87ExtendedPrecision()) {
        MessageBoxW(nullptr,
                    Wide(_("This processor's extended precision cannot be set, so the picture "
                           "would be wrong. The program ends."))
                        .c_str(),
                    L"linear-transform", MB_OK | MB_ICONERROR);
        return 1;
    }
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(Narrow(wargv[i]));
    // These pointers aim into the strings of args, so args is complete before the first is taken
    // and must not change afterwards.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Zero or more is an exit code; a negative status lets the program go on to its windows.
    if (const int status = TakeProgramArguments(argc, argv.data()); status >= 0) return status;
    TWin32Backend backend;
    TApplication app(backend);
    return RunLinearTransform(app);
}
